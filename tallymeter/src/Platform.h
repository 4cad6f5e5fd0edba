// What the library reads of the system: folders, locale, time zone, system
// version and network interfaces.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tallymeter::platform {

// $XDG_CACHE_HOME/marquetta, else ~/.cache/marquetta.
std::filesystem::path defaultCachesDir();
// Creates a folder with its parents, each new one private (0700).
bool createPrivateDirectories(const std::filesystem::path& dir);

struct SystemVersion {
    long major = 0;
    long minor = 0;
    long patch = 0;
};
// The kernel release's first three numbers; zeros when unreadable.
SystemVersion systemVersion();
// The machine hardware name (x86_64), or nothing when the call fails.
std::optional<std::string> machineName();
// The program's own name, for the application name when none is given.
std::string programName();

// The current locale's identifier (en_US), from LC_ALL, LC_MESSAGES or LANG by
// the message language's rule (qmk::base::messageLocale); en_US_POSIX for C.
std::string localeIdentifier();
// The country code of that locale (ICU's territory), when it has one.
std::optional<std::string> localeRegion();
// The local time zone's name (Asia/Tokyo).
std::string timeZoneName();

// True when an interface other than loopback is up.
bool hasUpNonLoopbackInterface();
// A name of the running thread for log lines.
std::string threadDescription();

} // namespace tallymeter::platform
