// The automation plug-in's interface.
#include "PSAutomationInterface.h"

#include "ApplicationLauncher.h"
#include "HostSuites.h"
#include "qmk/base/StringTable.h"

#include <cstdlib>
#include <unistd.h>

#ifndef MQT_APP_VERSION
// Runs the hand-off service for the host and builds the about box. start() creates the service on
// first use and returns when the service's session has ended; the object then stays until stop()
// destroys it. showAboutBox() works without a service: it needs the application suite and the text
// that aboutText() reads from stringsFolder().
#define MQT_APP_VERSION ""
#endif
#ifndef MQT_APP_COPYRIGHT
#define MQT_APP_COPYRIGHT ""
#endif

namespace qmk::hostplugin {

PLUGIN_RESULT PSAutomationInterface::start() {
    if (!service_) {
        service_ = std::make_unique<PSAutomationService>();
    }
    return service_->startService();
}

void PSAutomationInterface::stop() {
    if (!service_) {
        return;
    }
    // Item indexes are 1-based, so this is the first document; force selects it even if it is
    // already active. The result is ignored, as the service goes either way.
    service_->selectImageAtIndex(1, true);
    service_.reset();
}

std::string PSAutomationInterface::stringsFolder() {
    std::string resources;
    if (const char* folder = std::getenv("MQT_RESOURCE_DIR"); folder && *folder) {
        resources = folder;
    } else {
        // <prefix>/bin/QZMQTAPP beside <prefix>/share/marquetta.
        const std::string program = ApplicationLauncher::programPath();
        // The last "/bin/" counts: /opt/bin/x/bin/QZMQTAPP gives the prefix /opt/bin/x.
        const std::size_t bin = program.rfind("/bin/");
        if (bin == std::string::npos) {
            return {};
        }
        resources = program.substr(0, bin) + "/share/marquetta";
    }
    return resources + "/QZMQTAPP/strings";
}

std::string PSAutomationInterface::aboutText(const std::string& folder) {
    // The table of the message language, read for this box alone (the
    // plug-in keeps nothing of it between calls).
    base::StringTable table;
    for (const std::string& language : base::tableLanguages(base::messageLocale())) {
        const std::string path = folder + "/" + language + ".strings";
        // The first language with a readable file wins; with none the table stays empty and the
        // lookups below give empty texts.
        if (::access(path.c_str(), R_OK) == 0) {
            table = base::StringTable::readFile(path);
            break;
        }
    }
    const std::string* name = table.find("IDS_DLG_ABOUT_APP_NAME");
    const std::string* format = table.find("IDS_DLG_ABOUT_VERSION");
    std::string version = format ? *format : std::string();
    // Only the first "%@" is replaced: "Version %@" with 1.2 becomes "Version 1.2".
    if (const std::size_t at = version.find("%@"); at != std::string::npos) {
        version.replace(at, 2, MQT_APP_VERSION);
    }
    return (name ? *name : std::string()) + "\n\n" + version + "\n\n" + MQT_APP_COPYRIGHT;
}

void PSAutomationInterface::showAboutBox() {
    const PSApplicationSuite* application = HostSuites::application();
    if (application && application->showAlert) {
        const std::string text = aboutText(stringsFolder());
        application->showAlert(text.c_str(), "OK");
    }
}

} // namespace qmk::hostplugin
