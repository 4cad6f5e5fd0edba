// Finding profile files in a folder: every regular file whose header says it
// is an ICC profile, with a path short enough for a descriptor.
#include "ProfileEnumerator.h"

#include "Profile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace cmm {

namespace {

// Reads the header alone: one read, no stream buffer.
bool looksLikeProfile(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    uint8_t header[Profile::kHeaderSize];
    ssize_t n;
    do {
        // A file shorter than the header gives a short count and is refused below; only a read
        // interrupted by a signal is repeated.
        n = ::pread(fd, header, sizeof header, 0);
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n != ssize_t(sizeof header))
        return false;
    // The declared size is tested for range alone, not against the file's real length: 131 is
    // refused, 132 (the header and the four-byte tag count) is the least accepted.
    const uint32_t size = Profile::declaredSize(header);
    return size >= Profile::kHeaderSize + 4 && size <= Profile::kMaxSize &&
           std::memcmp(header + 36, "acsp", 4) == 0;
}

} // namespace

std::shared_ptr<ProfileEnumerator> ProfileEnumerator::scan(const char* folder, Status& status) {
    namespace fs = std::filesystem;
    if (folder == nullptr || folder[0] == '\0') {
        status = kBadParameter;
        return nullptr;
    }
    auto e = std::make_shared<ProfileEnumerator>();
    std::error_code ec;
    // A folder that cannot be opened sets ec, so the loop never runs and the empty list gives
    // kNoProfilesInFolder. An error in a later step ends the walk but keeps the paths found so
    // far.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Entries directly in the folder have depth 0, so files at depth 8 are still listed but
        // folders there are not entered. This must come before the checks that skip an entry.
        if (it.depth() >= kMaxDepth)
            it.disable_recursion_pending();
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string path = it->path().string();
        // The strict limit leaves room for the terminating null that descriptor() copies along
        // with the path.
        if (path.size() >= kHcsPathCapacity || !looksLikeProfile(path.c_str()))
            continue;
        e->paths_.push_back(path);
    }
    if (e->paths_.empty()) {
        status = kNoProfilesInFolder;
        return nullptr;
    }
    // Directory order is unspecified; sorting gives the same files the same numbers in each scan.
    std::sort(e->paths_.begin(), e->paths_.end());
    status = kOk;
    return e;
}

Status ProfileEnumerator::descriptor(uint32_t index, hcsProfileDescriptor& d) const {
    // A refused index leaves d untouched.
    if (index < 1 || index > paths_.size())
        return kBadParameter;
    std::memset(&d, 0, sizeof d);
    d.descriptorVersion = kHcsDescriptorVersion;
    d.locationKind = kHcsLocationFile;
    d.locationOffset = 0;
    d.profileCount = 1;
    const std::string& path = paths_[index - 1];
    std::memcpy(d.location.path, path.c_str(), path.size() + 1);
    d.interfaceVersion = kHcsInterfaceVersion;
    return kOk;
}

} // namespace cmm
