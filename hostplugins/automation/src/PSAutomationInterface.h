// The automation plug-in's interface to the host: one service at most,
// owned, made by the first "Do It" and kept for later ones.
#pragma once

#include "PSAutomationService.h"

#include <memory>

namespace qmk::hostplugin {

class PSAutomationInterface {
public:
    // Makes the service if there is none and runs a hand-off with it.
    PLUGIN_RESULT start();
    // Selects document 1 (forced) and destroys the service, if there is one.
    void stop();
    bool isRunning() const { return service_ != nullptr; }
    PSAutomationService* service() const { return service_.get(); }
    void showAboutBox();

    // The about box's text: the application's name, its version line and
    // copyright, from the string tables in the strings folder.
    static std::string aboutText(const std::string& stringsFolder);
    // The application's string tables: MQT_RESOURCE_DIR, else the install
    // folder's share/marquetta, then QZMQTAPP/strings.
    static std::string stringsFolder();

private:
    std::unique_ptr<PSAutomationService> service_;
};

} // namespace qmk::hostplugin
