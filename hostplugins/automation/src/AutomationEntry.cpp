// The automation plug-in's entry points: the host's calls, and the request
// record of the running hand-off for the export module.
#include "ApplicationLauncher.h"
#include "HostSuites.h"
#include "PSAutomationInterface.h"
#include "pshost/PSHostCalls.h"

#include <memory>

namespace {

using namespace qmk::hostplugin;

// Gone with the plug-in when the host unloads it without a "Shutdown".
std::unique_ptr<PSAutomationInterface> gInterface;

void shutDown() {
    if (gInterface) {
        gInterface->stop();
        gInterface.reset();
    }
}

} // namespace

extern "C" __attribute__((visibility("default"))) PSError
AutoPluginMain(const char* caller, const char* selector, PSAutomationMessage* message) {
    try {
        HostSuites::take(message);
        ApplicationLauncher::reapEnded();
        if (!gInterface) {
            gInterface = std::make_unique<PSAutomationInterface>();
        }
        if (HostSuites::equal(caller, "PS Photoshop") && HostSuites::equal(selector, "Do It")) {
            gInterface->start();
        } else if (HostSuites::equal(caller, "SP Interface")) {
            if (HostSuites::equal(selector, "About")) {
                gInterface->showAboutBox();
            }
            if (HostSuites::equal(selector, "Shutdown")) {
                shutDown();
            }
        } else if (HostSuites::equal(caller, "SP Access") &&
                   HostSuites::equal(selector, "Unload")) {
            if (gInterface->isRunning()) {
                shutDown();
            }
        }
    } catch (...) {
        // Nothing reaches the host but success.
    }
    return 0;
}

extern "C" __attribute__((visibility("default"))) void* getCommunicationParam() {
    if (!gInterface || !gInterface->service()) {
        return nullptr;
    }
    return gInterface->service()->getParam();
}
