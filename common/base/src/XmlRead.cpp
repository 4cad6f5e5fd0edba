// The safe libxml2 read.
#include "qmk/base/XmlRead.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace qmk::base::xml {

namespace {

// No network, no DTD, no entity substitution (neither XML_PARSE_DTDLOAD nor
// XML_PARSE_NOENT); CDATA arrives as text; libxml2's own limits on depth and
// sizes stay on (no XML_PARSE_HUGE).
constexpr int kReadOptions =
    XML_PARSE_NONET | XML_PARSE_NOCDATA | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Takes the place of libxml2's default handler, which prints to stderr.
void silent(void*, const char*, ...) {}

} // namespace

void DocumentDeleter::operator()(_xmlDoc* document) const {
    xmlFreeDoc(document);
}

void prepareThread() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
    // A function has to be given here, since a null one brings the printing default back. The
    // structured handler is cleared too, because libxml2 would prefer it to this one.
    xmlSetGenericErrorFunc(nullptr, silent);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
}

Document readMemory(const void* data, std::size_t size) {
    prepareThread();
    // The cap, 67108864 bytes, is far below the largest int, so once this test has passed the cast
    // of size below can't overflow.
    if (data == nullptr || size == 0 || size > kMaxDocumentBytes) {
        return nullptr;
    }
    return Document(xmlReadMemory(static_cast<const char*>(data), static_cast<int>(size), nullptr,
                                  nullptr, kReadOptions));
}

Document readFile(const std::string& path) {
    std::vector<char> bytes;
    if (!readCappedFile(path, bytes)) {
        return nullptr;
    }
    // An empty file is read successfully as no bytes; it is readMemory that turns it into a null
    // document.
    return readMemory(bytes.data(), bytes.size());
}

bool readCappedFile(const std::string& path, std::vector<char>& bytes) {
    // Non-blocking, so a FIFO in the file's place never holds the reader up.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
              static_cast<unsigned long long>(info.st_size) <= kMaxDocumentBytes;
    if (ok) {
        // One byte more than the size shows a file that grew after fstat.
        bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
        std::size_t filled = 0;
        while (ok && filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got < 0) {
                // An interrupted read is tried again at the same place, as filled has not moved;
                // any other error ends the loop.
                ok = errno == EINTR;
            } else if (got == 0) {
                // The end of the file, normally met with the one extra byte still free.
                break;
            } else {
                filled += static_cast<std::size_t>(got);
            }
        }
        // A file of exactly the cap that has grown fills the extra byte too: 67108865 bytes, one
        // too many, so it is refused.
        ok = ok && filled <= kMaxDocumentBytes;
        // Trimmed to what was read, after a failure as well, so only the returned flag tells
        // whether the content counts.
        bytes.resize(filled);
    }
    ::close(fd);
    return ok;
}

std::string textOf(const unsigned char* value) {
    return value != nullptr ? std::string(reinterpret_cast<const char*>(value)) : std::string();
}

std::string qualifiedName(const unsigned char* name, const _xmlNs* ns) {
    // A default namespace has no prefix, and its elements keep their bare name.
    if (ns != nullptr && ns->prefix != nullptr) {
        return textOf(ns->prefix) + ":" + textOf(name);
    }
    return textOf(name);
}

bool isBlank(const unsigned char* content) {
    // An empty text never enters the loop body and is blank, like null.
    for (const xmlChar* c = content; c != nullptr && *c != 0; ++c) {
        if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') {
            return false;
        }
    }
    return true;
}

bool hasElementChild(const _xmlNode* node) {
    // Looks at direct children only, and stops at the first element.
    for (const xmlNode* child = node->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            return true;
        }
    }
    return false;
}

} // namespace qmk::base::xml
