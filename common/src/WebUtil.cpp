// WebUtil.
#include "qmk/common/WebUtil.h"

#include <cctype>

namespace qmk::common {

bool WebUtil::isValidIPv6Address(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    int colons = 0;
    bool doubleColon = false;
    int digits = 0;
    int groups = 0;
    bool previousColon = false;
    for (unsigned char c : text) {
        if (c == ':') {
            if (colons == 7) {
                return false;
            }
            ++colons;
            digits = 0;
            if (previousColon) {
                if (doubleColon) {
                    return false;
                }
                doubleColon = true;
            }
            previousColon = true;
        } else if (std::isxdigit(c) != 0) {
            if (digits == 4) {
                return false;
            }
            if (digits == 0) {
                ++groups;
            }
            ++digits;
            previousColon = false;
        } else {
            return false;
        }
    }
    return groups == 8 || doubleColon;
}

} // namespace qmk::common
