// WebManuals: the redirect address of each manual page.
#include "qmk/common/WebManuals.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/common/ThreadUtil.h"
#include "qmk/common/WebUtil.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <utility>

#ifndef MQT_APP_VERSION
#error "MQT_APP_VERSION names the application's version"
#endif

namespace qmk::common {

namespace {

// Main thread only, like the menu commands that open the pages.
std::string& host() {
    // Starts as the default host on first use; setRedirectHost replaces it for every address built
    // afterwards.
    static std::string value = WebManuals::defaultRedirectHost();
    return value;
}

// A field value with every byte outside the unreserved set written as %XX,
// so a localised text cannot add fields of its own.
std::string encoded(const std::string& value) {
    std::string out;
    for (const char c : value) {
        // The unsigned value is needed twice: isalnum is undefined for negative arguments, and
        // %02X must print two digits. A UTF-8 é becomes %C3%A9, a space %20.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            // Room for the percent sign, two digits and the terminating NUL.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            out += escape;
        }
    }
    return out;
}

// These fields are already escaped and are appended as they stand; passing them through encoded()
// would turn %2F into %252F.
const char* pageField(WebManuals::Page page) {
    switch (page) {
    case WebManuals::Page::Instructions:
        return "CTN=MQT%2FTop.html";
    case WebManuals::Page::FirstStep:
        return "CTN=MQT%2Fmqt-firststep.html";
    case WebManuals::Page::LayoutPlugInHelpMain:
        return "CTN=MQT%2Fmqt-glp-main.html";
    case WebManuals::Page::LayoutPlugInHelpFrameSize:
        return "CTN=MQT%2Fmqt-glp-addsize.html";
    }
    return "";
}

} // namespace

// The host is inserted unescaped, which relies on the character check in setRedirectHost. The
// version and language values go through encoded().
std::string WebManuals::address(Page page) {
    return "https://" + host() + "/redirect?FNC=MQT&OSV=" + encoded("M") +
           "&SFV=" + encoded(MQT_APP_VERSION) +
           "&LNG=" + encoded(model::ResourceManager::getString("IDS_URL_LANG")) + "&CTV=CO&" +
           pageField(page);
}

void WebManuals::showInstructions() {
    WebUtil::open(address(Page::Instructions));
}

void WebManuals::showInstructions(std::function<void()> notOpened) {
    // A report that finds the program ending (no main loop any more) is
    // dropped.
    auto report = [notOpened = std::move(notOpened)](bool opened) {
        // An empty notOpened must stop here: runAsyncOnMainThread would throw
        // std::bad_function_call, which is not a std::logic_error and would pass the handler
        // below.
        if (opened || !notOpened) {
            return;
        }
        try {
            ThreadUtil::runAsyncOnMainThread(notOpened);
        } catch (const std::logic_error&) {
        }
    };
    // A false return takes the same path as a later failure report, so notOpened is posted to the
    // main thread instead of being called from inside this method.
    if (!WebUtil::open(address(Page::Instructions), report)) {
        report(false);
    }
}

void WebManuals::showFirstStep() {
    WebUtil::open(address(Page::FirstStep));
}

void WebManuals::showLayoutPlugInHelpMain() {
    WebUtil::open(address(Page::LayoutPlugInHelpMain));
}

void WebManuals::showLayoutPlugInHelpFrameSize() {
    WebUtil::open(address(Page::LayoutPlugInHelpFrameSize));
}

// Accepts only characters of a host name, a port or a bracketed IPv6 address. "localhost:8080"
// passes, while "a/b" is refused because a slash would start the path early. On false the previous
// host stays in use.
bool WebManuals::setRedirectHost(const std::string& value) {
    if (value.empty()) {
        return false;
    }
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) == 0 && c != '.' && c != '-' && c != ':' && c != '[' && c != ']') {
            return false;
        }
    }
    host() = value;
    return true;
}

std::string WebManuals::redirectHost() {
    return host();
}

const char* WebManuals::defaultRedirectHost() {
    return "manual.marquetta.example";
}

} // namespace qmk::common
