// Version texts "major.minor.build" and their numeric comparison.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::common {

class ApplicationVersion {
public:
    static constexpr const char* DEFAULT_VERSION = "0.0.0";

    // An empty text is 1.0.0. Otherwise exactly three dot-separated parts of
    // 1 to 9 ASCII digits each; anything else is invalid (numbers -1).
    explicit ApplicationVersion(const std::string& text);

    int32_t majorVersion() const { return major_; }
    int32_t minorVersion() const { return minor_; }
    int32_t buildVersion() const { return build_; }
    bool isValid() const { return valid_; }

    // False when either version is invalid. Numbers are compared, not texts:
    // 1.6.0 is older than 1.10.0.
    bool isOlderVersion(const std::string& text) const;
    bool isCurrentVersion(const std::string& text) const;
    bool isNewerVersion(const std::string& text) const;

private:
    // -1, 0 or 1; 2 when either side is invalid.
    int compare(const std::string& text) const;

    bool valid_ = false;
    int32_t major_ = -1;
    int32_t minor_ = -1;
    int32_t build_ = -1;
};

} // namespace qmk::common
