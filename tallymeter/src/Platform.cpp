// What the library reads of the system on Linux.
#include "Platform.h"

#include "qmk/base/StringTable.h"

#include <cstdlib>
#include <fstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/utsname.h>
#include <unicode/uloc.h>
#include <unistd.h>

namespace tallymeter::platform {

namespace {

// Answers questions about the system from environment variables, system calls and a few well-known
// paths. Most lookups have a fallback or an empty result, so a failed call seldom reaches the
// caller as an error. Variables that are unset and variables that are empty look the same here.
// Values are read anew on each call and nothing is cached.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

std::filesystem::path defaultCachesDir() {
    std::string base = env("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored, as the XDG rules ask. Without HOME the result is
    // relative to the working directory.
    if (base.empty() || base[0] != '/') {
        const std::string home = env("HOME");
        base = home.empty() ? std::string(".cache") : home + "/.cache";
    }
    return std::filesystem::path(base) / "marquetta";
}

bool createPrivateDirectories(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec))
        return true;
    // Creates missing parents first by calling itself. The comparison with the parent ends the
    // recursion at the root, which is its own parent.
    if (dir.has_parent_path() && dir.parent_path() != dir &&
        !createPrivateDirectories(dir.parent_path()))
        return false;
    if (::mkdir(dir.c_str(), 0700) == 0)
        return true;
    // mkdir also fails when another thread or process has just created the folder, which still
    // counts as success.
    return std::filesystem::is_directory(dir, ec);
}

SystemVersion systemVersion() {
    SystemVersion version;
    struct utsname names {};
    if (::uname(&names) != 0)
        return version;
    long* parts[] = {&version.major, &version.minor, &version.patch};
    const char* p = names.release;
    // Reads up to three numbers joined by dots and stops at other text: "1.2.3-abc" gives 1, 2 and
    // 3, while "1.2-abc" gives 1 and 2 and leaves patch at 0.
    for (long* part : parts) {
        if (*p < '0' || *p > '9')
            break;
        char* end = nullptr;
        *part = std::strtol(p, &end, 10);
        p = end;
        if (*p != '.')
            break;
        ++p;
    }
    return version;
}

std::optional<std::string> machineName() {
    struct utsname names {};
    if (::uname(&names) != 0 || names.machine[0] == '\0')
        return std::nullopt;
    return std::string(names.machine);
}

std::string programName() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && !exe.filename().empty())
        return exe.filename().string();
    return "unknown";
}

std::string localeIdentifier() {
    // The message language's rule (en_US.UTF-8@euro becomes en_US); none, C
    // or POSIX is the POSIX locale.
    const std::string name = qmk::base::messageLocale();
    return name.empty() ? "en_US_POSIX" : name;
}

std::optional<std::string> localeRegion() {
    // ICU's territory of the locale: "sr_Latn_RS" is RS, "de" has none.
    char country[ULOC_COUNTRY_CAPACITY] = {};
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length =
        uloc_getCountry(localeIdentifier().c_str(), country, sizeof country, &status);
    // The warning needs its own test, since U_FAILURE covers errors only; it means that the code
    // filled the buffer without a terminator.
    if (U_FAILURE(status) || length <= 0 || status == U_STRING_NOT_TERMINATED_WARNING)
        return std::nullopt;
    return std::string(country, static_cast<std::size_t>(length));
}

std::string timeZoneName() {
    std::string tz = env("TZ");
    // TZ may begin with a colon, so ":Asia/Tokyo" is read as Asia/Tokyo. An absolute path is not a
    // zone name and falls through to the system's files.
    if (!tz.empty() && tz[0] == ':')
        tz.erase(0, 1);
    if (!tz.empty() && tz[0] != '/')
        return tz;
    std::ifstream file("/etc/timezone");
    std::string line;
    if (file && std::getline(file, line) && !line.empty())
        return line;
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink("/etc/localtime", ec).string();
    const auto at = target.find("zoneinfo/");
    // Skips the 9 characters of "zoneinfo/": a link to /usr/share/zoneinfo/Asia/Tokyo gives
    // Asia/Tokyo.
    if (!ec && at != std::string::npos)
        return target.substr(at + 9);
    return "UTC";
}

bool hasUpNonLoopbackInterface() {
    struct ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (struct ifaddrs* it = list; it && !found; it = it->ifa_next) {
        // getifaddrs can list an interface without an address, so the pointer is tested before the
        // family is read. Only an IPv4 or IPv6 address counts.
        if (!it->ifa_addr || (it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        found = it->ifa_addr->sa_family == AF_INET || it->ifa_addr->sa_family == AF_INET6;
    }
    ::freeifaddrs(list);
    return found;
}

std::string threadDescription() {
    // Zeroed, so the name is an empty string if the call below fails.
    char name[32] = {};
    ::pthread_getname_np(::pthread_self(), name, sizeof name);
    return "{number = " + std::to_string(static_cast<long>(::syscall(SYS_gettid))) +
           ", name = " + name + "}";
}

} // namespace tallymeter::platform
