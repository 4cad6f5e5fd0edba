// Network addresses: checks of those typed by the user, and opening a web
// address in the user's browser.
#pragma once

#include <functional>
#include <string>

namespace qmk::common {

class WebUtil {
public:
    // Hexadecimal groups of up to four digits separated by colons: eight
    // groups, or fewer with one "::". Dotted IPv4 tails are not accepted.
    static bool isValidIPv6Address(const std::string& text);

    // Hands the address, unchanged and as one argument, to the desktop's
    // opener (xdg-open, found on PATH and started without a shell), which
    // shows it in the default browser; the opener is reaped aside. False
    // when the text is no address (no scheme such as "https:", nothing after
    // it, or a control character in it) or the opener cannot be started.
    static bool open(const std::string& address);
    // The same; once the opener has ended, `ended` is called on the thread
    // that reaped it, with true when the opener reported success (it found
    // a program for the address) and false when it failed. Not called when
    // open answers false.
    static bool open(const std::string& address, std::function<void(bool opened)> ended);
};

} // namespace qmk::common
