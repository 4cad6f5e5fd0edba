// WebUtil.
#include "qmk/common/WebUtil.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <thread>
#include <utility>

extern char** environ;

namespace qmk::common {

bool WebUtil::isValidIPv6Address(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    // A colon at either end belongs to a double colon: "fe80::1:" and
    // ":1::2" name no address.
    const size_t last = text.size() - 1;
    if ((text[0] == ':' && (last == 0 || text[1] != ':')) ||
        (text[last] == ':' && (last == 0 || text[last - 1] != ':'))) {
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

namespace {

// A scheme (a letter, then letters, digits, "+", "-" or "."), a colon and
// something after it, without control characters. So the opener never takes
// the text for one of its options.
bool isAddress(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == text.size() ||
        std::isalpha(static_cast<unsigned char>(text[0])) == 0) {
        return false;
    }
    for (size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (std::isalnum(c) == 0 && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace

bool WebUtil::open(const std::string& address) {
    return open(address, nullptr);
}

bool WebUtil::open(const std::string& address, std::function<void(bool opened)> ended) {
    if (!isAddress(address)) {
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = -1;
    if (::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // The opener hands the address to the browser and ends; its status
    // says whether anything took the address.
    std::thread([pid, ended = std::move(ended)] {
        int status = 0;
        pid_t reaped = -1;
        do {
            reaped = ::waitpid(pid, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        if (ended) {
            ended(reaped == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }).detach();
    return true;
}

} // namespace qmk::common
