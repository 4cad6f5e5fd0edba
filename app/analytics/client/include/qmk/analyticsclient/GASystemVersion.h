// The operating system's version as the usage reports give it: the numbers
// of VERSION_ID in os-release, padded to three.
#pragma once

#include <string>

namespace qmk::common {

class GASystemVersion {
public:
    // Reads VERSION_ID of the os-release file at `path`; a missing file, or
    // no number in it, gives 0.0.0.
    static GASystemVersion fromOsRelease(const std::string& path = "/etc/os-release");
    GASystemVersion() = default;
    GASystemVersion(long major, long minor, long patch);

    long majorVersion() const { return major_; }
    long minorVersion() const { return minor_; }
    long patchVersion() const { return patch_; }
    // "major.minor.patch" (13.0.0).
    std::string text() const;
    // The major version for the server's rules: with major 10, 10.minor read
    // as a number (10.15); otherwise the major version (13.0).
    float majorNumber() const;

private:
    long major_ = 0;
    long minor_ = 0;
    long patch_ = 0;
};

} // namespace qmk::common
