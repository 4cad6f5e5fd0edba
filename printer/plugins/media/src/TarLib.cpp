/*
 * Builds ustar archives from files and folders, and lists, unpacks and reorders existing ones. For
 * building, the tree is first collected into records, then the names are checked and the headers
 * made, and only then is the output file opened, so that refused input leaves an old archive as it
 * was. For reading, one walk over the header blocks gives records with the position of each
 * header, and the later steps fetch file data by that position. Unpacking creates the entries in
 * archive order and sets dates and permissions afterwards in reverse order. Reordering moves the
 * records, rewrites the first header and copies the data blocks. Results travel as codes with 0
 * for success, and the calls share no state.
 */
#include "TarLib.h"
#include "FileIO.h"

#include "dp/plugin/shared/Logging.h"

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace media::tarlib {

namespace {

// Deleter for the unique_ptr in SearchPath, so that the directory is also closed when collecting
// the names ends early.
struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

constexpr char kTarLibUnit[] = "tarLib";
// Has to be a macro: __LINE__ must expand at the place of the call, and a function would log its
// own line instead.
#define LOG(level, code, ...) logging(kTarLibUnit, __LINE__, level, code, __VA_ARGS__)

// Buffer size for copying file data, so that memory use doesn't grow with the size of an entry.
constexpr size_t kChunk = 64 * 1024;

// The one character set for entry names and type texts. Letters and digits are ASCII only, so a
// name with an umlaut in UTF-8 or with a backslash is refused.
bool allowedCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::strchr(" ()-./:_", c) != nullptr;
}

// Rounds up to whole blocks by integer division. With a block of 512, 0 stays 0, 1 becomes 512 and
// 513 becomes 1024.
uint64_t padded(uint64_t size) {
    return (size + kBlock - 1) / kBlock * kBlock;
}

// A path with "." and ".." folded and no trailing "/".
std::string standardized(const std::string& path) {
    // Works on the text alone and resolves no links: "a/./b/../c/" becomes "a/c/" here and "a/c"
    // after the loop.
    std::string out = std::filesystem::path(path).lexically_normal().string();
    // The length test keeps the root "/" from becoming an empty string.
    while (out.size() > 1 && out.back() == '/')
        out.pop_back();
    return out;
}

std::string lastComponent(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Owns one descriptor and closes it on each way out of a scope. It may hold -1 after a failed
// open, so users test fd before they go on. Copying is deleted because two owners would close the
// same number twice.
struct Fd {
    int fd = -1;
    explicit Fd(int f)
        : fd(f) {}
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
};

bool writeAll(int fd, const uint8_t* data, size_t size) {
    // done is the number of bytes already moved, so a short write goes on behind them instead of
    // starting again.
    return transferAll(size, [&](uint64_t done) { return ::write(fd, data + done, size - done); });
}

// Reads exactly size bytes at offset; false on a short read.
bool readAt(int fd, uint8_t* data, size_t size, uint64_t offset) {
    // pread takes its own offset and leaves the file position alone, so one archive descriptor
    // serves the entries in whatever order they are copied.
    return transferAll(size, [&](uint64_t done) {
        return ::pread(fd, data + done, size - done, static_cast<off_t>(offset + done));
    });
}

// Tests only that the path can be examined; a folder passes too, which checkDirectoryPath relies
// on. ENOTDIR means that a part of the path is no folder, and counts as not found like ENOENT.
uint32_t checkTarFile(const char* path) {
    struct stat status {};
    if (::stat(path, &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            LOG(kLogError, kTarNotFound, "[%s] is not found.", path);
            return kTarNotFound;
        }
        return kTarNotReadable;
    }
    return 0;
}

uint32_t checkDirectoryPath(const char* path) {
    if (const uint32_t result = checkTarFile(path); result != 0)
        return result;
    // A second stat, since checkTarFile hands back only a code. Should it fail, the zeroed status
    // isn't a folder and the path is refused below.
    struct stat status {};
    ::stat(path, &status);
    if (!S_ISDIR(status.st_mode)) {
        LOG(kLogError, kTarNotFolder, "[%s] is not directory.", path);
        return kTarNotFolder;
    }
    return 0;
}

// Adds the path and, for a folder, its whole content, depth first and with the folder ahead of its
// children. That order matters: unpacking creates only the last component of a name and needs the
// parent to exist already. Children come in the order of readdir, unsorted. One unreadable item or
// empty folder at any depth ends the search with its code.
uint32_t SearchPath(const std::string& fullPath, const std::string& pathForHeader,
                    std::vector<ARCHIVEINFO>* entries) {
    struct stat status {};
    if (::stat(fullPath.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            LOG(kLogError, kTarNotFound, "[%s] is not found.", fullPath.c_str());
            return kTarNotFound;
        }
        LOG(kLogError, kTarNotReadable, "[%s] is not readable file.", fullPath.c_str());
        return kTarNotReadable;
    }
    // stat has followed links, so a link counts as its target. What is neither folder nor regular
    // file, such as a socket or a device, can't be archived.
    if (::access(fullPath.c_str(), R_OK) != 0 ||
        (!S_ISDIR(status.st_mode) && !S_ISREG(status.st_mode))) {
        LOG(kLogError, kTarNotReadable, "[%s] is not readable file.", fullPath.c_str());
        return kTarNotReadable;
    }
    ARCHIVEINFO info;
    info.fullPath = fullPath;
    info.pathForHeader = pathForHeader;
    while (info.pathForHeader.size() > 1 && info.pathForHeader.back() == '/')
        info.pathForHeader.pop_back();
    info.lastWriteTime = static_cast<int64_t>(status.st_mtim.tv_sec);
    info.folder = S_ISDIR(status.st_mode);
    if (!info.folder) {
        entries->push_back(std::move(info));
        return 0;
    }
    // The names are collected first and the directory is closed at the end of the block, so the
    // recursion below holds no directory open per level.
    std::vector<std::string> children;
    {
        std::unique_ptr<DIR, DirCloser> dir(::opendir(fullPath.c_str()));
        if (!dir) {
            LOG(kLogError, kTarNotReadable, "[%s] is not readable file.", fullPath.c_str());
            return kTarNotReadable;
        }
        while (const dirent* child = ::readdir(dir.get()))
            if (std::strcmp(child->d_name, ".") != 0 && std::strcmp(child->d_name, "..") != 0)
                children.emplace_back(child->d_name);
    }
    if (children.empty()) {
        LOG(kLogError, kTarEmptyFolder, "[%s] is an empty directory.", fullPath.c_str());
        return kTarEmptyFolder;
    }
    // Copied before the slash is added and info is moved away; the children need the path without
    // the slash, or their names would contain "//".
    const std::string headerPath = info.pathForHeader;
    // The trailing slash is what marks a folder in the archive: getTarHeader recognises folders by
    // it alone.
    info.pathForHeader += "/";
    entries->push_back(std::move(info));
    for (const std::string& child : children)
        if (const uint32_t result =
                SearchPath(fullPath + "/" + child, headerPath + "/" + child, entries);
            result != 0)
            return result;
    return 0;
}

// Only the last component of the target goes into the archive. "/data/media/" gives the entries
// "media/", "media/a" and so on, without "/data".
uint32_t createArchiveInfo(const std::string& path, std::vector<ARCHIVEINFO>* entries) {
    const std::string full = standardized(path);
    return SearchPath(full, lastComponent(full), entries);
}

// Writes exactly width zero-filled digits and no terminator; the byte behind them must already be
// zero. The value has to fit into width digits. 1000 with width 11 becomes "00000001750".
void putOctal(uint8_t* field, size_t width, uint64_t value) {
    char text[32];
    std::snprintf(text, sizeof text, "%0*" PRIo64, static_cast<int>(width), value);
    std::memcpy(field, text, width);
}

// Fills the header block of one entry. The path must have passed checkPath, because its copy isn't
// bounded here: up to 99 characters leave a zero at the end of the 100-byte name field. The size
// is read from the disk now and kept in out->size, so that header and copied data agree.
uint32_t setTarHeader(const ARCHIVEINFO& info, const std::string& minipopType,
                      TARGETFILEINFO* out) {
    out->archiveInfo = info;
    HEADERINFO& h = out->headerInfo;
    h.fill(0);
    std::memcpy(h.data(), info.pathForHeader.data(), info.pathForHeader.size());
    // Fixed modes, whatever the source has on disk. The last three digits, at 104 to 106, are
    // those that setFileConfig applies when unpacking.
    std::memcpy(h.data() + 100, info.folder ? "0040777" : "0100666", 7);
    uint64_t size = 0;
    if (!info.folder) {
        struct stat status {};
        if (::stat(info.fullPath.c_str(), &status) != 0)
            return kTarNotFound;
        size = static_cast<uint64_t>(status.st_size);
        if (size > kMaxFileSize) {
            LOG(kLogError, kTarFileTooLarge, "targetFileSize is over maximum size.");
            return kTarFileTooLarge;
        }
    }
    out->size = size;
    putOctal(h.data() + 124, 11, size);
    char mtime[24]; // room for any 64-bit value in octal
    // Times before 1970 are stored as 0. At most 11 digits are copied, which leaves the last byte
    // of the 12-byte field as terminator.
    std::snprintf(mtime, sizeof mtime, "%" PRIo64,
                  static_cast<uint64_t>(std::max<int64_t>(info.lastWriteTime, 0)));
    std::memcpy(h.data() + 136, mtime, std::min<size_t>(std::strlen(mtime), 11));
    // The same type flag for files and folders, as the slash at the end of the name tells them
    // apart.
    h[156] = '0';
    // Six bytes, so the zero behind "ustar" is copied as well; the version "00" that follows has
    // no terminator.
    std::memcpy(h.data() + 257, "ustar", 6);
    std::memcpy(h.data() + 263, "00", 2);
    std::memcpy(h.data() + kTypeOffset, minipopType.data(),
                std::min<size_t>(minipopType.size(), 154));
    // Must come after the other fields are set, since the sum covers them, the type text included.
    // A later change to the header needs a new sum, as in setRemakeInfo.
    putOctal(h.data() + 148, 7, chksumOf(h));
    h[155] = 0;
    return 0;
}

// Writes each header, then the file's data filled up to a whole block, then the end marker. It
// copies exactly the size in the header: a file that has grown since is cut there, and one that
// has shrunk gives kTarIoError. After an error the partly written archive stays on disk.
uint32_t createTarFile(const char* tarPath, const std::vector<TARGETFILEINFO>& entries) {
    const Fd out(::open(tarPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (out.fd < 0)
        return kTarIoError;
    std::vector<uint8_t> chunk(kChunk);
    for (const TARGETFILEINFO& entry : entries) {
        if (!writeAll(out.fd, entry.headerInfo.data(), kBlock))
            return kTarIoError;
        // A folder consists of its header alone. An empty file also adds no data, because its loop
        // below doesn't run.
        if (entry.archiveInfo.folder)
            continue;
        const Fd in(::open(entry.archiveInfo.fullPath.c_str(), O_RDONLY | O_CLOEXEC));
        if (in.fd < 0)
            return kTarIoError;
        uint64_t left = entry.size;
        uint64_t offset = 0;
        while (left > 0) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(left, kChunk));
            if (!readAt(in.fd, chunk.data(), n, offset))
                return kTarIoError;
            size_t total = n;
            if (n == left) { // the last chunk carries the padding
                // With a block of 512, a file of 1000 bytes gets 24 zero bytes, so that the next
                // header starts on a block boundary.
                const size_t pad = static_cast<size_t>(padded(entry.size) - entry.size);
                // Needed only if kChunk is no multiple of kBlock; otherwise the last piece and its
                // padding fit.
                if (total + pad > chunk.size())
                    chunk.resize(total + pad);
                std::memset(chunk.data() + total, 0, pad);
                total += pad;
            }
            if (!writeAll(out.fd, chunk.data(), total))
                return kTarIoError;
            left -= n;
            offset += n;
        }
    }
    // Two zero blocks mark the end; getTarHeader reports an archive without them as an error.
    const std::vector<uint8_t> end(2 * kBlock, 0);
    if (!writeAll(out.fd, end.data(), end.size()))
        return kTarIoError;
    // EINVAL means that the target can't be synced at all, as with some special files, and isn't
    // treated as a lost write.
    return ::fsync(out.fd) == 0 || errno == EINVAL ? 0 : kTarIoError;
}

// Accepts relative names without a ".." component. Whole components are compared, so "a/../b" is
// refused while "a/..b" passes. A trailing slash only yields an empty last part.
bool entryNameSafe(const std::string& name) {
    if (name.empty() || name.front() == '/')
        return false;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string part =
            name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..")
            return false;
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return true;
}

// The components of a relative entry name, empty and "." ones dropped.
std::vector<std::string> componentsOf(const std::string& name) {
    // "a//./b/" gives "a" and "b". A name such as "./" gives an empty list, which the callers take
    // as the target folder itself.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos)
            slash = name.size();
        std::string part = name.substr(start, slash - start);
        if (!part.empty() && part != ".")
            parts.push_back(std::move(part));
        start = slash + 1;
    }
    return parts;
}

// The folder holding the entry's last component, opened from the target
// folder one component at a time without following any link; -1 with the
// code when a component is missing (11) or is no folder.
int openParent(int root, const std::vector<std::string>& parts, uint32_t* code) {
    // A duplicate, because the loop closes each folder as it descends and the caller's root must
    // stay open. The result belongs to the caller; for a name of one component it is just this
    // duplicate.
    int current = ::dup(root);
    for (size_t i = 0; current >= 0 && i + 1 < parts.size(); ++i) {
        const int next =
            ::openat(current, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(current);
        current = next;
        if (current < 0) {
            *code = error == ENOENT ? kTarCannotCreate : kTarIoError;
            return -1;
        }
    }
    // Reached with a negative value only when dup failed, as a failed openat has already returned.
    if (current < 0)
        *code = kTarIoError;
    return current;
}

// Creates one entry below root. Missing parent folders aren't made here, so they must exist or
// come earlier in the archive. shown serves the log alone; the file system is reached through the
// parent descriptor.
uint32_t createOutFile(int root, int archive, const TARGETFILEINFO& entry,
                       const std::string& shown) {
    const std::vector<std::string> parts = componentsOf(entry.archiveInfo.pathForHeader);
    if (parts.empty())
        return entry.archiveInfo.folder ? 0 : kTarIoError;
    uint32_t code = 0;
    const Fd parent(openParent(root, parts, &code));
    if (parent.fd < 0) {
        LOG(kLogError, code, "[%s] cannot be created.", shown.c_str());
        return code;
    }
    const char* last = parts.back().c_str();
    if (entry.archiveInfo.folder) {
        if (::mkdirat(parent.fd, last, 0777) == 0)
            return 0;
        struct stat status {};
        // A folder that is already there is fine, so an archive can be unpacked again over an
        // older result. The link itself is examined, so a link to a folder doesn't count as one.
        if (errno == EEXIST && ::fstatat(parent.fd, last, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(status.st_mode)) {
            LOG(kLogInfo, 0, "[%s] is already made.", shown.c_str());
            return 0;
        }
        return errno == ENOENT ? kTarCannotCreate : kTarIoError;
    }
    // An existing file is emptied and rewritten. O_NOFOLLOW makes the open fail if the last
    // component is a link, instead of writing to its target.
    const Fd out(
        ::openat(parent.fd, last, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (out.fd < 0) {
        LOG(kLogError, kTarIoError, "[%s] cannot be opened.", shown.c_str());
        return kTarIoError;
    }
    // writeTarData: the data right after the header.
    std::vector<uint8_t> chunk(kChunk);
    uint64_t left = entry.size;
    // offset is the position of the entry's header, so the data starts one block later. Only size
    // bytes are copied, without the padding.
    uint64_t offset = entry.offset + kBlock;
    while (left > 0) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(left, kChunk));
        if (!readAt(archive, chunk.data(), n, offset) || !writeAll(out.fd, chunk.data(), n))
            return kTarIoError;
        left -= n;
        offset += n;
    }
    return 0;
}

// Sets the date of an entry and, if bit 0 of option is set, its permissions. It must run after the
// contents are written, since writing would change the date again. The caller goes through the
// entries backwards, so a folder listed ahead of its contents loses read permission only after
// openParent has needed it for them.
uint32_t setFileConfig(int root, const TARGETFILEINFO& entry, uint32_t option) {
    const std::vector<std::string> parts = componentsOf(entry.archiveInfo.pathForHeader);
    if (parts.empty())
        return 0;
    uint32_t code = 0;
    const Fd parent(openParent(root, parts, &code));
    if (parent.fd < 0)
        return kTarIoError;
    const char* last = parts.back().c_str();
    // SetLastWriteTime: the mtime field, octal seconds since 1970.
    char text[13] = {};
    // The 13th byte stays zero and ends the text even if the 12-byte field has no terminator.
    std::memcpy(text, entry.headerInfo.data() + 136, 12);
    char* end = nullptr;
    errno = 0;
    const unsigned long long seconds = std::strtoull(text, &end, 8);
    // A field without a digit leaves end at the start; that is a bad date and not the year 1970,
    // which a written "0" gives.
    if (end == text || errno != 0 || seconds > static_cast<unsigned long long>(INT64_MAX))
        return kTarBadDate;
    // Access time and modification time both get the archived value.
    struct timespec times[2] = {{static_cast<time_t>(seconds), 0},
                                {static_cast<time_t>(seconds), 0}};
    if (::utimensat(parent.fd, last, times, AT_SYMLINK_NOFOLLOW) != 0)
        return kTarIoError;
    if ((option & 1) == 0)
        return 0;
    // SetAccessRight: the three permission digits of the mode.
    mode_t mode = 0;
    // Reads offsets 104 to 106. "0100644" gives 6, 4, 4, and (6 * 8 + 4) * 8 + 4 = 420, which is
    // octal 644. The digit before them, with the set-id and sticky bits, isn't applied.
    for (int i = 0; i < 3; ++i) {
        const char digit = static_cast<char>(entry.headerInfo[104 + i]);
        if (digit < '0' || digit > '7') {
            LOG(kLogError, kTarBadMode, "targetFileInfo.headerInfo.mode[%d] is invalid. [%u]",
                4 + i, static_cast<unsigned>(static_cast<uint8_t>(digit)));
            return kTarBadMode;
        }
        mode = static_cast<mode_t>(mode * 8 + static_cast<mode_t>(digit - '0'));
    }
    // fchmodat with flags 0 follows links, so a link is refused before the call.
    struct stat status {};
    if (::fstatat(parent.fd, last, &status, AT_SYMLINK_NOFOLLOW) != 0 || S_ISLNK(status.st_mode) ||
        ::fchmodat(parent.fd, last, mode, 0) != 0)
        return kTarIoError;
    return 0;
}

// The type text can fill its field without a terminator, hence the bounded length. most can lower
// the limit of 154 but not raise it.
std::string typeText(const HEADERINFO& header, size_t most) {
    const char* text = reinterpret_cast<const char*>(header.data() + kTypeOffset);
    return std::string(text, ::strnlen(text, std::min<size_t>(most, 154)));
}

} // namespace

// Judges the name as stored in the header, including the slash of a folder, and not the path on
// disk. The limit of 99 leaves room for a terminator in the 100-byte name field, which
// setTarHeader depends on.
uint32_t checkPath(const std::string& path) {
    if (path.empty()) {
        LOG(kLogError, kTarEmptyParameter, "parameter is empty.");
        return kTarEmptyParameter;
    }
    if (path.size() > 99) {
        LOG(kLogError, kTarPathLength, "filename exceeded range. Path[%s]", path.c_str());
        return kTarPathLength;
    }
    if (!std::all_of(path.begin(), path.end(), allowedCharacter)) {
        LOG(kLogError, kTarPathCharacter, "Path has invalid characters for tarLib. MinipopType[%s]",
            path.c_str());
        return kTarPathCharacter;
    }
    return 0;
}

// An empty type passes. The limit of 154 is the same as for the copy in setTarHeader, so an
// accepted type isn't cut.
uint32_t checkMinipopType(const std::string& type) {
    if (type.size() > 154) {
        LOG(kLogError, kTarTypeLength, "MinipopType exceeded range. length of MinipopType[%u]",
            static_cast<unsigned>(type.size()));
        return kTarTypeLength;
    }
    if (!std::all_of(type.begin(), type.end(), allowedCharacter)) {
        LOG(kLogError, kTarTypeCharacter,
            "MinipopType has invalid characters for tarLib. MinipopType[%s]", type.c_str());
        return kTarTypeCharacter;
    }
    return 0;
}

// The 8 bytes of the checksum field count as spaces, 8 * 32 = 256, so the result doesn't depend on
// a sum already stored there. The other bytes are added as signed values: 0xE9 counts as -23.
// Writing and checking both use this function and must keep the same rule.
uint32_t chksumOf(const HEADERINFO& header) {
    int64_t sum = 256;
    for (size_t i = 0; i < kBlock; ++i)
        if (i < 148 || i >= 156)
            sum += static_cast<int8_t>(header[i]);
    return static_cast<uint32_t>(sum);
}

// strtoul skips leading spaces and stops at the first character that is no octal digit, so
// differently terminated fields are read alike. A field of 0 counts as unreadable, so zero blocks
// have to be sorted out before this call, as getTarHeader does.
uint32_t checkTarFormat(const HEADERINFO& header) {
    char text[9] = {};
    std::memcpy(text, header.data() + 148, 8);
    const unsigned long expected = std::strtoul(text, nullptr, 8);
    if (expected == 0) {
        LOG(kLogError, kTarIoError, "strtoul() failed. returned 0");
        return kTarIoError;
    }
    const uint32_t actual = chksumOf(header);
    if (actual != expected) {
        LOG(kLogError, kTarChecksum, "chksumActual[%lu] is not equal to chksumExpected[%lu]. ",
            static_cast<unsigned long>(actual), expected);
        return kTarChecksum;
    }
    return 0;
}

// Takes optional spaces, at least one octal digit and then a zero or space within the 12 bytes.
// "00000001750" with its zero gives 1000. At most 11 digits can pass, so the value stays below
// 2^33 and can't overflow. On false, *size is left as it was.
bool readSizeField(const HEADERINFO& header, uint64_t* size) {
    const uint8_t* field = header.data() + 124;
    uint64_t value = 0;
    size_t i = 0;
    while (i < 12 && field[i] == ' ')
        ++i;
    const size_t first = i;
    for (; i < 12 && field[i] >= '0' && field[i] <= '7'; ++i)
        value = value * 8 + static_cast<uint64_t>(field[i] - '0');
    // The test for i == 12 has to come before field[i], which would then lie behind the size
    // field.
    if (i == first || i == 12 || (field[i] != 0 && field[i] != ' '))
        return false;
    *size = value;
    return true;
}

// Collects, checks and prepares everything before createTarFile empties the output path. A null
// type is treated like an empty one. Several targets end up in one list, in the order given.
uint32_t archiveTarFile(const std::vector<std::string>& targets, const char* tarPath,
                        const char* minipopType) {
    LOG(kLogDebug, 0, "archiveTarFile() start.");
    if (targets.empty()) {
        LOG(kLogError, kTarEmptyParameter, "parameter targetPaths is empty.");
        return kTarEmptyParameter;
    }
    if (tarPath == nullptr || *tarPath == '\0') {
        LOG(kLogError, kTarEmptyParameter, "parameter tarFilePath is empty.");
        return kTarEmptyParameter;
    }
    const std::string type = minipopType != nullptr ? minipopType : "";
    if (!type.empty())
        if (const uint32_t result = checkMinipopType(type); result != 0) {
            LOG(kLogError, result, "checkMinipopType() failed. minipopType[%s]", type.c_str());
            return result;
        }
    std::vector<ARCHIVEINFO> infos;
    for (size_t i = 0; i < targets.size(); ++i)
        if (const uint32_t result = createArchiveInfo(targets[i], &infos); result != 0) {
            LOG(kLogError, result, "createArchiveInfo() failed. targetPaths[%u]:[%s]",
                static_cast<unsigned>(i), targets[i].c_str());
            return result;
        }
    // Must come before setTarHeader, which copies the names without a length check of its own.
    for (size_t i = 0; i < infos.size(); ++i)
        if (const uint32_t result = checkPath(infos[i].pathForHeader); result != 0) {
            LOG(kLogError, result, "checkPath() failed. archiveInfoList[%u].pathForHeader:[%s]",
                static_cast<unsigned>(i), infos[i].pathForHeader.c_str());
            return result;
        }
    std::vector<TARGETFILEINFO> entries(infos.size());
    // Only the first header carries the type, and that is the one getMinipopType reads.
    for (size_t i = 0; i < infos.size(); ++i)
        if (const uint32_t result =
                setTarHeader(infos[i], i == 0 ? type : std::string(), &entries[i]);
            result != 0) {
            LOG(kLogError, result, "setTarHeader() failed.");
            return result;
        }
    const uint32_t result = createTarFile(tarPath, entries);
    LOG(kLogDebug, result, "archiveTarFile() end.");
    return result;
}

// Walks from header to header without reading the data between them. With a block of 512, an entry
// of 1000 bytes at 0 puts the next header at 512 + 1024 = 1536. Success needs two zero blocks in a
// row; what follows them isn't looked at. On an error, entries may hold the part read so far.
uint32_t getTarHeader(const char* tarPath, std::vector<TARGETFILEINFO>* entries) {
    entries->clear();
    const Fd in(::open(tarPath, O_RDONLY | O_CLOEXEC));
    if (in.fd < 0)
        return kTarIoError;
    struct stat status {};
    if (::fstat(in.fd, &status) != 0)
        return kTarIoError;
    const auto length = static_cast<uint64_t>(status.st_size);
    uint64_t offset = 0;
    int zeros = 0;
    while (true) {
        HEADERINFO header{};
        if (offset + kBlock > length || !readAt(in.fd, header.data(), kBlock, offset)) {
            LOG(kLogError, kTarIoError, "fread_s() failed. returned %u",
                static_cast<unsigned>(length > offset ? length - offset : 0));
            return kTarIoError;
        }
        // A single zero block is skipped, and a header after it starts the count again.
        if (std::all_of(header.begin(), header.end(), [](uint8_t b) { return b == 0; })) {
            offset += kBlock;
            if (++zeros == 2)
                return 0;
            continue;
        }
        zeros = 0;
        if (const uint32_t result = checkTarFormat(header); result != 0)
            return result;
        TARGETFILEINFO entry;
        const char* name = reinterpret_cast<const char*>(header.data());
        // A name may fill its 100 bytes without a terminator, so the length is bounded.
        entry.archiveInfo.pathForHeader.assign(name, ::strnlen(name, 100));
        entry.archiveInfo.folder = !entry.archiveInfo.pathForHeader.empty() &&
                                   entry.archiveInfo.pathForHeader.back() == '/';
        if (!readSizeField(header, &entry.size)) {
            LOG(kLogError, kTarIoError, "strtoul() failed. returned %lu", 0ul);
            return kTarIoError;
        }
        // The size field of a folder must be readable but isn't used: no data follows its header.
        if (entry.archiveInfo.folder)
            entry.size = 0;
        entry.headerInfo = header;
        entry.offset = offset;
        offset += kBlock + padded(entry.size);
        // Refuses an entry whose data or padding would run past the end of the file, so the listed
        // positions lie within the length seen here.
        if (offset > length) {
            LOG(kLogError, kTarIoError, "fread_s() failed. returned %u", 0u);
            return kTarIoError;
        }
        entries->push_back(std::move(entry));
    }
}

// Checks the names of the whole archive before the first entry is created. A later error stops the
// work and leaves what was unpacked until then. list may be null; it is replaced only on success.
uint32_t expandTarFile(const char* tarPath, const char* folder, uint32_t option,
                       std::vector<std::pair<std::string, std::string>>* list) {
    LOG(kLogDebug, 0, "expandTarFile() start.");
    if (tarPath == nullptr || *tarPath == '\0' || folder == nullptr || *folder == '\0')
        return kTarEmptyParameter;
    if (const uint32_t result = checkDirectoryPath(folder); result != 0)
        return result;
    if (const uint32_t result = checkTarFile(tarPath); result != 0)
        return result;
    std::vector<TARGETFILEINFO> entries;
    if (const uint32_t result = getTarHeader(tarPath, &entries); result != 0)
        return result;
    // Names that would leave the folder are refused before anything is written.
    for (const TARGETFILEINFO& entry : entries)
        if (!entryNameSafe(entry.archiveInfo.pathForHeader)) {
            LOG(kLogError, kTarIoError, "entry [%s] leaves the target folder.",
                entry.archiveInfo.pathForHeader.c_str());
            return kTarIoError;
        }
    // The base for the creating and setting calls below, which open names relative to this
    // descriptor and not by a joined path.
    const Fd root(::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const Fd archive(::open(tarPath, O_RDONLY | O_CLOEXEC));
    if (root.fd < 0 || archive.fd < 0)
        return kTarIoError;
    std::string base = folder;
    if (base.back() != '/')
        base += '/';
    for (const TARGETFILEINFO& entry : entries)
        if (const uint32_t result =
                createOutFile(root.fd, archive.fd, entry, base + entry.archiveInfo.pathForHeader);
            result != 0)
            return result;
    // Children first, so that a folder's date is not changed again by them.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        if (const uint32_t result = setFileConfig(root.fd, *entry, option); result != 0)
            return result;
    if (list != nullptr) {
        list->clear();
        for (const TARGETFILEINFO& entry : entries)
            list->emplace_back(entry.archiveInfo.pathForHeader, typeText(entry.headerInfo, 154));
    }
    LOG(kLogDebug, 0, "expandTarFile() end.");
    return 0;
}

// Reads and checks the first header block only, so damage further back in the archive goes
// unnoticed here. *type changes only on success.
uint32_t getMinipopType(const char* tarPath, std::string* type) {
    if (tarPath == nullptr || type == nullptr)
        return kTarEmptyParameter;
    if (const uint32_t result = checkTarFile(tarPath); result != 0)
        return result;
    const Fd in(::open(tarPath, O_RDONLY | O_CLOEXEC));
    HEADERINFO header{};
    if (in.fd < 0 || !readAt(in.fd, header.data(), kBlock, 0))
        return kTarIoError;
    if (const uint32_t result = checkTarFormat(header); result != 0)
        return result;
    *type = typeText(header, 153);
    return 0;
}

// Gives the names as stored, folders with their trailing slash. The caller's list is replaced only
// after the whole archive has been read.
uint32_t getArchivedPathList(const char* tarPath, std::vector<std::string>* names) {
    LOG(kLogDebug, 0, "getArchivedPathList() start.");
    if (tarPath == nullptr || names == nullptr)
        return kTarEmptyParameter;
    if (const uint32_t result = checkTarFile(tarPath); result != 0)
        return result;
    std::vector<TARGETFILEINFO> entries;
    if (const uint32_t result = getTarHeader(tarPath, &entries); result != 0)
        return result;
    names->clear();
    for (const TARGETFILEINFO& entry : entries)
        names->push_back(entry.archiveInfo.pathForHeader);
    LOG(kLogDebug, 0, "getArchivedPathList() end.");
    return 0;
}

namespace {

// Drops trailing slashes first, or a folder would give an empty name: "a/b/" and "a/b" both give
// "b".
std::string GetLastDirectoryName(const std::string& name) {
    std::string trimmed = name;
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.pop_back();
    return lastComponent(trimmed);
}

// Moves matching entries to the front, one name of order after the other. For each name, pass 0
// takes folders with the name anywhere in their path, and pass 1 takes what remains with the name
// in its last component. Both look for a substring. For "b", the entries "a", "xb/", "b1" become
// "xb/", "b1", "a" with a count of 2. An entry goes to the first name that matches, and within a
// pass the archive order is kept.
void sortArchivedFileInfoList(std::vector<TARGETFILEINFO>* entries,
                              const std::vector<std::string>& order, size_t* sortedCount) {
    std::vector<TARGETFILEINFO> rest = std::move(*entries);
    std::vector<TARGETFILEINFO> sorted;
    for (const std::string& name : order) {
        for (int pass = 0; pass < 2; ++pass) {
            for (auto it = rest.begin(); it != rest.end();) {
                const bool hit =
                    pass == 0 ? it->archiveInfo.folder &&
                                    it->archiveInfo.pathForHeader.find(name) != std::string::npos
                              : GetLastDirectoryName(it->archiveInfo.pathForHeader).find(name) !=
                                    std::string::npos;
                if (hit) {
                    sorted.push_back(std::move(*it));
                    it = rest.erase(it);
                } else {
                    ++it;
                }
            }
        }
    }
    *sortedCount = sorted.size();
    // Entries that matched no name follow in their old order, so none is lost.
    for (TARGETFILEINFO& entry : rest)
        sorted.push_back(std::move(entry));
    *entries = std::move(sorted);
}

// Writes into the type field: 12 bytes of type, 8 of size and 2 of version. Longer types are cut
// at 12 and shorter ones are filled with zeros. The size digits are stored in reverse: 1536
// becomes "6351" and then zeros, and version 7 becomes "07". A size above 99999999 leaves its
// bytes zero, and a version above 99 leaves its two bytes unchanged.
void setRemakeInfo(HEADERINFO* header, const std::string& type, uint64_t sortedSize,
                   uint32_t version) {
    uint8_t* field = header->data() + kTypeOffset;
    std::memset(field, 0, 12);
    std::memcpy(field, type.data(), std::min<size_t>(type.size(), 12));
    std::memset(field + 12, 0, 8);
    if (sortedSize <= 99999999) {
        std::string digits = std::to_string(sortedSize);
        std::reverse(digits.begin(), digits.end());
        std::memcpy(field + 12, digits.data(), digits.size());
    }
    if (version <= 99) {
        field[20] = static_cast<uint8_t>('0' + version / 10);
        field[21] = static_cast<uint8_t>('0' + version % 10);
    }
    char sum[8];
    // Computed last, over the changed field. The mask keeps it to 7 octal digits, which with the
    // terminator fill sum exactly.
    std::snprintf(sum, sizeof sum, "%07o", chksumOf(*header) & 07777777u);
    std::memcpy(header->data() + 148, sum, 7);
    (*header)[155] = 0;
}

// Writes the headers from sorted but finds the data through original, by name. Each name in sorted
// must therefore also be in original, since the search result is used without a test. Opening the
// destination empties it, so it must be a different file from the source.
uint32_t copySortedTarFile(const char* source, const char* destination,
                           const std::vector<TARGETFILEINFO>& sorted,
                           const std::vector<TARGETFILEINFO>& original) {
    const Fd in(::open(source, O_RDONLY | O_CLOEXEC));
    const Fd out(::open(destination, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (in.fd < 0 || out.fd < 0)
        return kTarIoError;
    std::vector<uint8_t> chunk(kChunk);
    for (const TARGETFILEINFO& entry : sorted) {
        if (!writeAll(out.fd, entry.headerInfo.data(), kBlock))
            return kTarIoError;
        if (entry.archiveInfo.folder || entry.size == 0)
            continue;
        const auto first =
            std::find_if(original.begin(), original.end(), [&](const TARGETFILEINFO& o) {
                return o.archiveInfo.pathForHeader == entry.archiveInfo.pathForHeader;
            });
        uint64_t offset = first->offset + kBlock;
        // Copies the old padding along with the data, so none has to be made here; getTarHeader
        // has checked that it lies within the file.
        uint64_t left = padded(first->size);
        while (left > 0) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(left, kChunk));
            if (!readAt(in.fd, chunk.data(), n, offset) || !writeAll(out.fd, chunk.data(), n))
                return kTarIoError;
            left -= n;
            offset += n;
        }
    }
    const std::vector<uint8_t> end(2 * kBlock, 0);
    return writeAll(out.fd, end.data(), end.size()) ? 0 : kTarIoError;
}

} // namespace

// Reads the headers, sorts them, marks the new first header and writes a new archive. If both
// paths are the same text, the result is built next to the source under the name with "_" added
// and then takes its place.
uint32_t remakeTarFile(const char* source, const char* destination,
                       const std::vector<std::string>& order, uint32_t tarFormatVersion) {
    LOG(kLogDebug, 0, "remakeTarFile() start.");
    if (source == nullptr || destination == nullptr)
        return kTarEmptyParameter;
    if (const uint32_t result = checkTarFile(source); result != 0) {
        LOG(kLogError, result, "checkTarFile() failed. sourcePath[%s]", source);
        return result;
    }
    std::vector<TARGETFILEINFO> original;
    if (const uint32_t result = getTarHeader(source, &original); result != 0) {
        LOG(kLogError, result, "getTarHeader() failed. sourcePath[%s]", source);
        return result;
    }
    // An archive of nothing but the end marker stops here, because front() below needs an entry.
    if (original.empty()) {
        LOG(kLogError, kTarIoError, "sortArchivedFileInfoList() failed.");
        return kTarIoError;
    }
    // Taken before sorting, since another entry, without the type, may then come first.
    const std::string type = typeText(original.front().headerInfo, 154);
    std::vector<TARGETFILEINFO> sorted = original;
    size_t sortedCount = 0;
    sortArchivedFileInfoList(&sorted, order, &sortedCount);
    uint64_t sortedSize = 0;
    // Counts the sorted part as it lies in the file, headers and padding included: with a block of
    // 512, a file of 1000 bytes adds 512 + 1024 = 1536. With no match the sum is 0.
    for (size_t i = 0; i < sortedCount; ++i)
        sortedSize += kBlock + padded(sorted[i].size);
    setRemakeInfo(&sorted.front().headerInfo, type, sortedSize, tarFormatVersion);
    const bool inPlace = std::string(source) == destination;
    const std::string target = inPlace ? std::string(destination) + "_" : std::string(destination);
    if (copySortedTarFile(source, target.c_str(), sorted, original) != 0) {
        LOG(kLogError, kTarIoError, "copySortedTarFile() failed. destPath[%s]", target.c_str());
        return kTarIoError;
    }
    // The source is removed only after the copy is complete, so a failed copy leaves it in place.
    if (inPlace) {
        if (::unlink(source) != 0) {
            LOG(kLogError, kTarIoError, "_wremove() failed. sourcePath[%s]", source);
            return kTarIoError;
        }
        if (::rename(target.c_str(), destination) != 0) {
            LOG(kLogError, kTarIoError, "_wrename() failed. old name is [%s]. new name is [%s]",
                target.c_str(), destination);
            return kTarIoError;
        }
    }
    LOG(kLogDebug, 0, "remakeTarFile() end.");
    return 0;
}

} // namespace media::tarlib

// The next source of a unity compile defines its own.
#undef LOG
