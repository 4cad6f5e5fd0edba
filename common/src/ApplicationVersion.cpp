// ApplicationVersion: parsing and comparing version texts.
#include "qmk/common/ApplicationVersion.h"

#include <tuple>
#include <vector>

namespace qmk::common {

// Parses a three-part dotted version into numbers and compares versions by them. compare parses
// its argument with this same constructor, and the three yes-or-no methods test its result, so
// when either side is invalid they all answer false.
ApplicationVersion::ApplicationVersion(const std::string& text) {
    // Empty text counts as the valid version 1.0.0.
    if (text.empty()) {
        valid_ = true;
        major_ = 1;
        minor_ = 0;
        build_ = 0;
        return;
    }
    if (text.find('.') == std::string::npos) {
        return;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() != 3) {
        return;
    }
    int32_t numbers[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
        const std::string& part = parts[i];
        // At most nine digits keep the value within 999999999, so the int32_t arithmetic below
        // cannot overflow.
        if (part.empty() || part.size() > 9) {
            return;
        }
        int32_t value = 0;
        for (char c : part) {
            if (c < '0' || c > '9') {
                return;
            }
            value = value * 10 + (c - '0');
        }
        numbers[i] = value;
    }
    // Stored only after all three parts passed, so a bad last part leaves no half-read version.
    major_ = numbers[0];
    minor_ = numbers[1];
    build_ = numbers[2];
    valid_ = true;
}

int ApplicationVersion::compare(const std::string& text) const {
    const ApplicationVersion other(text);
    if (!valid_ || !other.valid_) {
        return 2;
    }
    // Compared as numbers, major first, then minor, then build: 1.10.0 against 1.9.5 gives 1.
    const auto mine = std::tie(major_, minor_, build_);
    const auto theirs = std::tie(other.major_, other.minor_, other.build_);
    return mine < theirs ? -1 : (theirs < mine ? 1 : 0);
}

bool ApplicationVersion::isOlderVersion(const std::string& text) const {
    return compare(text) == -1;
}

bool ApplicationVersion::isCurrentVersion(const std::string& text) const {
    return compare(text) == 0;
}

bool ApplicationVersion::isNewerVersion(const std::string& text) const {
    return compare(text) == 1;
}

} // namespace qmk::common
