/*
 * Reads VERSION_ID from an os-release file into three numbers, which text() prints in full and
 * majorNumber() reduces to one float that can be compared with a rule's version. A missing file,
 * or a value that does not begin with a digit, gives 0.0.0. If the key occurs more than once, the
 * last line counts.
 */
#include "qmk/analyticsclient/GASystemVersion.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace qmk::common {

GASystemVersion GASystemVersion::fromOsRelease(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::string value;
    while (std::getline(file, line)) {
        if (line.rfind("VERSION_ID=", 0) == 0) {
            value = line.substr(11);
        }
    }
    // The value may be quoted: VERSION_ID="12".
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    long parts[3] = {0, 0, 0};
    const char* p = value.c_str();
    // Parts that are not there stay 0, and leading zeros are lost: "12" gives 12.0.0 and "24.04"
    // gives 24.4.0.
    for (long& part : parts) {
        if (*p < '0' || *p > '9') {
            break;
        }
        char* end = nullptr;
        part = std::strtol(p, &end, 10);
        p = end;
        if (*p != '.') {
            break;
        }
        ++p;
    }
    return GASystemVersion(parts[0], parts[1], parts[2]);
}

GASystemVersion::GASystemVersion(long major, long minor, long patch)
    : major_(major)
    , minor_(minor)
    , patch_(patch) {}

std::string GASystemVersion::text() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%ld.%ld.%ld", major_, minor_, patch_);
    return buffer;
}

float GASystemVersion::majorNumber() const {
    // Only major version 10 keeps its minor number: 10.15.7 gives 10.15, while 13.2.0 gives 13.
    if (major_ == 10) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%ld.%ld", major_, minor_);
        return std::strtof(buffer, nullptr);
    }
    return static_cast<float>(major_);
}

} // namespace qmk::common
