// The base utilities: conversions, text, GUIDs, time stamps, files and the
// path beside the plug-in. The named locks are in NamedLock.cpp.
#include "dp/plugin/shared/AdmBase.h"

#include "LinuxFolders.h"
#include "qmk/base/PrivateFolders.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <limits>
#include <sys/random.h>
#include <sys/stat.h>

namespace {

// Gives the plug-ins small helpers for text, numbers, GUIDs, time stamps and paths over the C
// library. The string10 and string16 converters funnel into parseNumber, which strips blanks
// through the global trim; that trim returns malloc'ed memory, while its namesake in admbase edits
// the buffer in place. The functions that look up a folder or program name end in copyText, which
// refuses a text that does not fit instead of cutting it. No state is kept between calls.
bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Copies text into buffer; false when it does not fit.
bool copyText(char_t* buffer, size_t size, const std::string& text) {
    // The extra 1 is the terminator: "abc" needs a size of at least 4. On false the buffer is
    // untouched.
    if (buffer == nullptr || text.size() + 1 > size)
        return false;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

// The address dladdr asks about: any function of this library.
void moduleAnchor() {}

} // namespace

// Null has three causes: a null text, nothing to remove, or no memory. A caller must therefore
// fall back to its own text on null, as parseNumber does. A text of blanks alone gives an empty
// copy, not null. The caller frees the copy.
char_t* trim(const char_t* text) {
    if (text == nullptr)
        return nullptr;
    const size_t length = std::strlen(text);
    size_t begin = 0;
    while (begin < length && isBlank(text[begin]))
        ++begin;
    size_t end = length;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    if (begin == 0 && end == length)
        return nullptr;
    char_t* copy = static_cast<char_t*>(std::malloc(end - begin + 1));
    if (copy == nullptr)
        return nullptr;
    std::memcpy(copy, text + begin, end - begin);
    copy[end - begin] = '\0';
    return copy;
}

// Cuts the last component in place: "/usr/lib" becomes "/usr", "/usr" becomes "/", and "name"
// becomes empty. The result tells whether the path got shorter, so "/" stays as it is and gives
// false.
bool PathRemoveFileSpec(char_t* path) {
    if (path == nullptr || *path == '\0')
        return false;
    const size_t before = std::strlen(path);
    char_t* slash = std::strrchr(path, '/');
    if (slash == nullptr)
        path[0] = '\0';
    else if (slash == path)
        path[1] = '\0'; // the root stays
    else
        *slash = '\0';
    return std::strlen(path) < before;
}

// Unlike snprintf, a cut result counts as failure: with size 4, "abcd" returns -1, and the buffer
// then holds "abc". A result of 0 or more is the full length written.
int snprintfMac(char_t* buffer, size_t size, const char_t* format, ...) {
    if (buffer == nullptr || format == nullptr)
        return -1;
    va_list arguments;
    va_start(arguments, format);
    const int written = std::vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    if (written < 0 || static_cast<size_t>(written) >= size)
        return -1;
    return written;
}

namespace admbase {

namespace {

// Parses text (blanks around it removed) with strtoull / strtoll in base;
// false unless the whole text is one number in range.
template <typename Unsigned, typename Signed>
bool parseNumber(const char_t* text, int base, Unsigned* unsignedOut, Signed* signedOut) {
    // Exactly one of the two outputs must be given; both or neither is refused. The choice also
    // selects the unsigned or the signed branch below.
    if (text == nullptr || (unsignedOut == nullptr) == (signedOut == nullptr))
        return false;
    char_t* trimmed = ::trim(text);
    const char_t* source = trimmed != nullptr ? trimmed : text;
    bool ok = false;
    char* end = nullptr;
    // strtoull and strtoll set errno on overflow but do not clear it on success, so an old value
    // would look like a failure.
    errno = 0;
    if (unsignedOut != nullptr) {
        // strtoull accepts a minus sign and wraps the value, so "-1" would pass as the largest
        // 64-bit number without this test.
        if (source[0] != '-') {
            const unsigned long long value = std::strtoull(source, &end, base);
            // end == source means no digits were read, and a character left at end means trailing
            // text such as "12x". The last test narrows to the target type: "4294967296" fits 64
            // bits but is refused for uint32_t.
            ok = errno == 0 && end != source && *end == '\0' &&
                 value <= static_cast<unsigned long long>(static_cast<Unsigned>(-1));
            if (ok)
                *unsignedOut = static_cast<Unsigned>(value);
        }
    } else {
        const long long value = std::strtoll(source, &end, base);
        constexpr long long low = std::numeric_limits<Signed>::min();
        constexpr long long high = std::numeric_limits<Signed>::max();
        ok = errno == 0 && end != source && *end == '\0' && value >= low && value <= high;
        if (ok)
            *signedOut = static_cast<Signed>(value);
    }
    std::free(trimmed);
    return ok;
}

} // namespace

bool string_to_any32(const char_t* text, int base, uint32_t* unsignedOut, int32_t* signedOut) {
    return parseNumber(text, base, unsignedOut, signedOut);
}

bool string_to_any64(const char_t* text, int base, uint64_t* unsignedOut, int64_t* signedOut) {
    return parseNumber(text, base, unsignedOut, signedOut);
}

// The null test matters here: with out null, both outputs would be null further down. On any
// failure *out keeps its old value, so a caller may preset a default.
bool string10_to_uint32(const char_t* text, uint32_t* out) {
    return out != nullptr && string_to_any32(text, 10, out, nullptr);
}
bool string10_to_int32(const char_t* text, int32_t* out) {
    return out != nullptr && string_to_any32(text, 10, nullptr, out);
}
bool string10_to_uint64(const char_t* text, uint64_t* out) {
    return out != nullptr && string_to_any64(text, 10, out, nullptr);
}
bool string10_to_int64(const char_t* text, int64_t* out) {
    return out != nullptr && string_to_any64(text, 10, nullptr, out);
}
// Base 16 lets strtoull accept an optional "0x" prefix, so "1F" and "0x1F" both give 31.
bool string16_to_uint32(const char_t* text, uint32_t* out) {
    return out != nullptr && string_to_any32(text, 16, out, nullptr);
}
bool string16_to_int32(const char_t* text, int32_t* out) {
    return out != nullptr && string_to_any32(text, 16, nullptr, out);
}
bool string16_to_uint64(const char_t* text, uint64_t* out) {
    return out != nullptr && string_to_any64(text, 16, out, nullptr);
}
bool string16_to_int64(const char_t* text, int64_t* out) {
    return out != nullptr && string_to_any64(text, 16, nullptr, out);
}

// Works in place and allocates nothing. The tail is cut first, so the move to the front carries
// only the kept text.
void trim(char_t* buffer) {
    if (buffer == nullptr)
        return;
    size_t length = std::strlen(buffer);
    while (length > 0 && isBlank(buffer[length - 1]))
        buffer[--length] = '\0';
    size_t begin = 0;
    while (begin < length && isBlank(buffer[begin]))
        ++begin;
    // The +1 moves the terminator too. The ranges can overlap, hence memmove rather than memcpy.
    if (begin > 0)
        std::memmove(buffer, buffer + begin, length - begin + 1);
}

// Appends to the list without clearing it. Empty pieces are kept: "a,,b" adds three, "a," adds "a"
// and an empty one, and an empty text adds one empty piece.
void split(const char_t* text, char_t separator, std::vector<std::string>* list) {
    if (text == nullptr || list == nullptr)
        return;
    const char_t* piece = text;
    for (const char_t* c = text;; ++c) {
        if (*c == separator || *c == '\0') {
            list->emplace_back(piece, static_cast<size_t>(c - piece));
            if (*c == '\0')
                break;
            piece = c + 1;
        }
    }
}

// Copies as much as fits and always terminates. With size 4, "abcdef" leaves "abc" and returns -1,
// so -1 can still come with usable text. A null source counts as empty and succeeds.
int widecharcpy(char_t* destination, size_t size, const char_t* source) {
    if (destination == nullptr || size == 0)
        return -1;
    if (source == nullptr) {
        destination[0] = '\0';
        return 0;
    }
    const size_t length = std::strlen(source);
    const size_t copied = length < size ? length : size - 1;
    std::memcpy(destination, source, copied);
    destination[copied] = '\0';
    return copied == length ? 0 : -1;
}

bool generateGUID(char_t* buffer, size_t size) {
    // The text is 36 characters plus the terminator, so 37 is the smallest size accepted. A
    // smaller buffer is left untouched.
    if (buffer == nullptr || size <= 36)
        return false;
    uint8_t bytes[16];
    size_t got = 0;
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop
    // continues until all 16 are there. Any other failure leaves the all-zero text and returns
    // false.
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            std::strcpy(buffer, "00000000-0000-0000-0000-000000000000");
            return false;
        }
        got += static_cast<size_t>(n);
    }
    // The high four bits become 4, so 0xAB turns into 0x4B; in byte 8 the top two bits become 10,
    // so 0xFF turns into 0xBF.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::snprintf(buffer, size,
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return true;
}

// An empty pattern matches at the start of the text, even an empty text. The result points into
// text and lives only as long as it does.
const char_t* findStringIgnoreCase(const char_t* text, const char_t* pattern) {
    if (text == nullptr || pattern == nullptr)
        return nullptr;
    const size_t length = std::strlen(pattern);
    if (length == 0)
        return text;
    for (const char_t* c = text; *c != '\0'; ++c)
        if (::strncasecmp(c, pattern, length) == 0)
            return c;
    return nullptr;
}

char_t* getRavoLocalTimeString(char_t* buffer, size_t size) {
    if (buffer == nullptr || size == 0)
        return buffer;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // strftime returns 0 when the 14 digits and terminator do not fit and leaves the buffer
    // undefined, so it is emptied. A caller sees either the full stamp or an empty text.
    if (::localtime_r(&now, &local) == nullptr ||
        std::strftime(buffer, size, "%Y%m%d%H%M%S", &local) == 0)
        buffer[0] = '\0';
    return buffer;
}

// Returns the low 32 bits of the size, and 0 both for an empty file and for a path that cannot be
// examined.
uint32_t getFileSize(const char_t* path) {
    struct stat info {};
    if (path == nullptr || ::stat(path, &info) != 0)
        return 0;
    return static_cast<uint32_t>(static_cast<uint64_t>(info.st_size) & 0xFFFFFFFFu);
}

// lstat looks at the link itself, so a dangling symbolic link exists here, while directoryExists
// follows links to their target.
bool pathExists(const char_t* path) {
    struct stat info {};
    return path != nullptr && ::lstat(path, &info) == 0;
}

bool directoryExists(const char_t* path) {
    struct stat info {};
    return path != nullptr && ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Differs from PathRemoveFileSpec for a bare name: "name" becomes "." rather than empty, and "/"
// counts as success. The "." always fits, as a non-empty path has two bytes.
bool extractDirectory(char_t* path) {
    if (path == nullptr || *path == '\0')
        return false;
    char_t* slash = std::strrchr(path, '/');
    if (slash == nullptr)
        std::strcpy(path, ".");
    else if (slash == path)
        path[1] = '\0';
    else
        *slash = '\0';
    return true;
}

// The path's buffer must hold 1024 bytes, since no size is passed. Everything is measured before
// the first strcat, so a refused call changes nothing: "/a" and "b" need 2 + 1 + 1 + 1 = 5 bytes.
bool PathAppend(char_t* path, const char_t* component) {
    constexpr size_t kPathSize = 1024;
    if (path == nullptr || component == nullptr)
        return false;
    const size_t length = strnlen(path, kPathSize);
    const bool slash = length > 0 && path[length - 1] == '/';
    const size_t needed = length + (slash ? 0 : 1) + std::strlen(component) + 1;
    if (length == kPathSize || needed > kPathSize)
        return false;
    if (!slash)
        std::strcat(path, "/");
    std::strcat(path, component);
    return true;
}

bool createFilePathFromModulePath(const char_t* name, char_t* buffer, size_t size) {
    if (name == nullptr || buffer == nullptr || size < 1024)
        return false;
    std::string folder;
    // A non-empty variable takes the place of the library's own folder and is used as given, with
    // no check that it exists.
    if (const char* override = std::getenv("MQT_PLUGIN_DIR");
        override != nullptr && *override != '\0') {
        folder = override;
    } else {
        Dl_info info{};
        // dladdr reports the file that contains moduleAnchor, so the folder is that of the module
        // this code is linked into, not the working directory.
        if (::dladdr(reinterpret_cast<void*>(&moduleAnchor), &info) == 0 ||
            info.dli_fname == nullptr)
            return false;
        folder = info.dli_fname;
        const size_t slash = folder.find_last_of('/');
        if (slash == std::string::npos)
            return false;
        folder.resize(slash);
    }
    return copyText(buffer, size, folder + "/" + name);
}

bool getLibPath(const char_t* name, char_t* buffer, size_t size) {
    return createFilePathFromModulePath(name, buffer, size);
}

// Returns the buffer itself, or null when there is no such folder or it does not fit.
char_t* getTemporaryDirectoryPath(char_t* buffer, size_t size) {
    const std::string folder = qmk::base::privateTemporaryFolder();
    return !folder.empty() && copyText(buffer, size, folder) ? buffer : nullptr;
}

char_t* getBundleId(char_t* buffer, size_t size) {
    const std::string name = linux_folders::programName();
    return !name.empty() && copyText(buffer, size, name) ? buffer : nullptr;
}

} // namespace admbase
