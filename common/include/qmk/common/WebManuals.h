// Pages of the on-line manual, opened in the user's browser through the
// manual's redirect endpoint: https://<host>/redirect?FNC=MQT&OSV=M&SFV=<the
// application's version>&LNG=<the text of "IDS_URL_LANG">&CTV=CO&CTN=<page>.
// The host is a setting of the program.
#pragma once

#include <functional>
#include <string>

namespace qmk::common {

class WebManuals {
public:
    enum class Page {
        Instructions,              // MQT/Top.html
        FirstStep,                 // MQT/mqt-firststep.html
        LayoutPlugInHelpMain,      // MQT/mqt-glp-main.html
        LayoutPlugInHelpFrameSize, // MQT/mqt-glp-addsize.html
    };

    // Open the page (WebUtil::open); nothing is reported.
    static void showInstructions();
    // The instructions; `notOpened` runs later on the main thread when no
    // opener could be started or the opener found nothing to show the page
    // with (no browser).
    static void showInstructions(std::function<void()> notOpened);
    static void showFirstStep();
    static void showLayoutPlugInHelpMain();
    static void showLayoutPlugInHelpFrameSize();

    // The page's address.
    static std::string address(Page page);

    // The redirect endpoint's host: a host name or address with an optional
    // port. False, and the host unchanged, for an empty text or one with
    // other characters than letters, digits, ".", "-", ":", "[" and "]".
    static bool setRedirectHost(const std::string& host);
    static std::string redirectHost();
    // The host a program starts with.
    static const char* defaultRedirectHost();
};

} // namespace qmk::common
