// Checks of network addresses typed by the user.
#pragma once

#include <string>

namespace qmk::common {

class WebUtil {
public:
    // Hexadecimal groups of up to four digits separated by colons: eight
    // groups, or fewer with one "::". Dotted IPv4 tails are not accepted.
    static bool isValidIPv6Address(const std::string& text);
};

} // namespace qmk::common
