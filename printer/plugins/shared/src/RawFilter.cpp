// A response kept as its raw XML and written to a new file.
#include "dp/plugin/shared/RawFilter.h"

#include "dp/RavoNamespace.h"
#include "dp/plugin/shared/AdmBase.h"
#include "dp/plugin/shared/Logging.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <new>
#include <unistd.h>

namespace {

constexpr char kRawFilterUnit[] = "RawFilter";

} // namespace

// The buffer comes from new char[] in setup(), hence the array form. Null is fine when setup()
// never succeeded.
CRawFilter::~CRawFilter() {
    delete[] serialized_;
}

// Turns the first of the filter's own responses into XML text in two passes: a call without a
// buffer yields the size, a second one fills the buffer. The old text is dropped first, so after a
// failed setup() there is none and write() returns 6.
uint32_t CRawFilter::setup() {
    delete[] serialized_;
    serialized_ = nullptr;
    serializedSize_ = 0;
    if (responses_ == nullptr || responseCount_ == 0) {
        logging(kRawFilterUnit, __LINE__, kLogError, 0,
                "CRawFilter::setup() called while response is not retrieved.");
        return 1;
    }
    char* prefix = ::strdup(dp::kRavoVendorPrefix);
    char* uri = ::strdup(dp::kRavoVendorNamespace);
    // free() accepts null, so one branch covers the failure of either copy.
    if (prefix == nullptr || uri == nullptr) {
        std::free(prefix);
        std::free(uri);
        logging(kRawFilterUnit, __LINE__, kLogError, 0, "memory shortage in CRawFilter::setup.");
        return 7;
    }
    const _tagXmlNameSpace nameSpace{prefix, uri};
    // A filter without a stored manager gets one for this call. The unique_ptr stands outside the
    // if block so that it outlives both conversions.
    std::unique_ptr<CPicottMng> temporary;
    CPicottMng* transport = manager_;
    if (transport == nullptr) {
        temporary = std::make_unique<CPicottMng>();
        transport = temporary.get();
    }
    uint32_t result = 0;
    uint32_t needed = 0;
    uint32_t code =
        transport->CreateXMLfromCmdSpec(&responses_[0], nullptr, 0, &needed, &nameSpace, 1);
    if (code != 0) {
        logging(kRawFilterUnit, __LINE__, kLogError, code,
                "CreateXMLfromCmdSpec for size query failed.");
        result = pipico::errorCodeConvertPicott2Pips(code, nullptr);
    } else {
        // A reported size of 0 still allocates one byte, so the second pass gets a real buffer.
        char* buffer = new (std::nothrow) char[needed > 0 ? needed : 1];
        if (buffer == nullptr) {
            logging(kRawFilterUnit, __LINE__, kLogError, 0,
                    "memory shortage in CRawFilter::setup [%d bytes].", static_cast<int>(needed));
            result = 7;
        } else if ((code = transport->CreateXMLfromCmdSpec(&responses_[0], buffer, needed, &needed,
                                                           &nameSpace, 1)) != 0) {
            delete[] buffer;
            logging(kRawFilterUnit, __LINE__, kLogError, code, "CreateXMLfromCmdSpec failed.");
            result = pipico::errorCodeConvertPicott2Pips(code, nullptr);
        } else {
            // The object takes over the buffer only here, after both passes succeeded. The second
            // pass may rewrite needed, and that last value is the size kept.
            serialized_ = buffer;
            serializedSize_ = needed;
        }
    }
    std::free(prefix);
    std::free(uri);
    return result;
}

uint32_t CRawFilter::write(const char* path) {
    return CResponseWriter::write(path, reinterpret_cast<const uint8_t*>(serialized_),
                                  serializedSize_);
}

// Returns 0, 6 for a null argument, 7 for no memory, 31 for a missing folder, 33 for an existing
// path, 34 for denied access, 35 for a full disk and 1 for the rest. A count of 0 with non-null
// bytes creates an empty file.
uint32_t CResponseWriter::write(const char* path, const uint8_t* bytes, size_t count) {
    if (path == nullptr) {
        logging(kRawFilterUnit, __LINE__, kLogError, 0, "path is null in CResponseWriter::write.");
        return 6;
    }
    if (bytes == nullptr) {
        logging(kRawFilterUnit, __LINE__, kLogError, 0, "data is null in CResponseWriter::write.");
        return 6;
    }
    if (admbase::pathExists(path))
        return 33;
    // extractDirectory() works in place, so it gets a copy and the path stays whole for open().
    char* folder = ::strdup(path);
    if (folder == nullptr) {
        logging(kRawFilterUnit, __LINE__, kLogError, 0,
                "memory shortage in CResponseWriter::write.");
        return 7;
    }
    if (!admbase::extractDirectory(folder)) {
        logging(kRawFilterUnit, __LINE__, kLogError, 0, "admbase::extractDirectory(%s) failed.",
                folder);
        std::free(folder);
        return 1;
    }
    const bool folderExists = admbase::directoryExists(folder);
    std::free(folder);
    if (!folderExists)
        return 31;

    // A new file only, never through a link: a file that appeared since the
    // check is left alone.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved at once, because the log calls may change errno.
        const int error = errno;
        if (error == EEXIST)
            return 33;
        logging(kRawFilterUnit, __LINE__, kLogError, static_cast<uint32_t>(-1),
                "fopen error in CResponseWriter::write.");
        logging(kRawFilterUnit, __LINE__, kLogError, 0,
                "unexpected error in CResponseWriter::write.");
        return 1;
    }
    int error = 0;
    size_t written = 0;
    // write() may take less than it is given: if 4096 of 10000 bytes go through, the next round
    // starts at byte 4096 with 5904 left.
    while (written < count) {
        const ssize_t n = ::write(fd, bytes + written, count - written);
        // Interrupted by a signal before any byte was taken, so the same range is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing without an error number is reported
            // as an unexpected error.
            error = n < 0 ? errno : EIO;
            logging(kRawFilterUnit, __LINE__, kLogError, static_cast<uint32_t>(error),
                    "fwrite error in CResponseWriter::write.");
            break;
        }
        written += static_cast<size_t>(n);
    }
    // close() comes first in the condition so that it runs in every case. Its error counts too,
    // since a file system can report a failed write this late, but an earlier error is kept.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
        logging(kRawFilterUnit, __LINE__, kLogError, static_cast<uint32_t>(error),
                "fclose error in CResponseWriter::write.");
    }
    // Past this point the file is incomplete. It is removed so that a later try is not turned away
    // with 33.
    if (error == 0)
        return 0;
    ::unlink(path);
    switch (error) {
    case ENOSPC:
        return 35;
    case EACCES:
        return 34;
    case ENOMEM:
        return 7;
    default:
        logging(kRawFilterUnit, __LINE__, kLogError, 0,
                "unexpected error in CResponseWriter::write.");
        return 1;
    }
}
