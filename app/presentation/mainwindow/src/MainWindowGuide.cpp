/*
 * Works out from the stored preferences and the analytics manager's answers whether the privacy
 * policy is due, and leaves the result as flags on the window. The first-shown sequence reads the
 * policy flag back, so the flags have to be set before the content is rendered. Each question's
 * answer decides the next step, and a declined printer question closes the window and ends the
 * sequence.
 */
#include "MainWindowGuide.h"

#include "MainWindowServices.h"
#include "qmk/analytics/GAManager.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/WebManuals.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/mainwindow/MainWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/MainWindowPrintStart.h"
#include "qmk/presentation/mainwindow/MainWindowPrinters.h"
#include "qmk/presentation/mainwindow/PrivacyPolicyWindowPresentationModel.h"
#include "qmk/printsettings/Printer.h"

#include <string>
#include <vector>

namespace qmk::view_model {

namespace {

namespace keys = common::preferences_keys;

} // namespace

void MainWindowGuide::updatePrivacyPolicyFlags() {
    common::Preferences* store = common::Preferences::getStandard();
    const common::GAManager& analytics = common::GAManager::instance();
    const bool first = store->isFirstBoot();
    const bool locale = analytics.isDisabledTrackingForLocale();
    // The server setting is asked only where the locale allows tracking, so server is never true
    // together with locale.
    const bool server = !locale && analytics.isDisabledTrackingForServerSetting();

    window_.setIsVisiblePrivacyPolicy(!locale && first && !server);

    bool menuItem = !locale;
    // A first start with tracking off at the server stores the hidden menu item. On the next start
    // first is false and the stored false hides the item again, even if the server's answer has
    // changed by then.
    if (first && server) {
        store->setValue(keys::KEY_PRIVACY_POLICY_MENU_VISIBLE, false);
        menuItem = false;
    }
    if (!first && !store->getBoolValue(keys::KEY_PRIVACY_POLICY_MENU_VISIBLE)) {
        menuItem = false;
    }
    window_.setIsVisiblePrivacyPolicyMenuItem(menuItem);
}

void MainWindowGuide::contentRendered() {
    if (window_.getIsVisiblePrivacyPolicy()) {
        openPrivacyPolicyWindow();
    }
    // The favourites the start-up could not read were kept aside: said once.
    tellUnreadableUserData(&window_, window_.getModel());
    tellUnusableMonitorProfile(&window_, window_.getModel());
    const std::vector<std::string> guide{
        model::ResourceManager::getString("IDS_GUIDEPAGENAVIGATION_MSG_GUIDE")};
    // Only Yes opens the first steps; with any other answer the sequence simply goes on to the
    // printer question.
    if (ResultMessageAction::showErrorMessageIfNecessary(
            &window_, MQTResult::FirstStepsGuideQuestion, guide, nullptr) ==
        common::MessageBoxResult::Yes) {
        common::WebManuals::showFirstStep();
    }
    const auto printer = window_.getPrinter();
    if (!printer || printer->getRegisteredPrinters().empty()) {
        if (ResultMessageAction::showErrorMessageIfNecessary(
                &window_, MQTResult::AddPrinterQuestion) != common::MessageBoxResult::OK) {
            // An answer other than OK gets a second message before the window closes. The return
            // keeps the easy print settings from running on a window that is being closed.
            ResultMessageAction::showErrorMessageIfNecessary(&window_,
                                                             MQTResult::PrinterNotRegistered);
            window_.close();
            return;
        }
        window_.printers().openPrinterSearchWindow();
    }
    window_.printStart().runEasyPrintSettings();
}

void MainWindowGuide::showInstructions() {
    // Where nothing opens the manual the user is told, with its address.
    const std::weak_ptr<MainWindowPresentationModel> self = window_.getSelfPointer();
    // The callback holds the window weakly, so it does not keep a closed window alive and shows no
    // message once the window is gone.
    common::WebManuals::showInstructions([self] {
        if (const auto window = self.lock()) {
            ResultMessageAction::showErrorMessageIfNecessary(
                window.get(), MQTResult::ManualNotOpened,
                {common::WebManuals::address(common::WebManuals::Page::Instructions)}, nullptr);
        }
    });
}

void MainWindowGuide::openPrivacyPolicyWindow() {
    auto window = PrivacyPolicyWindowPresentationModel::create(&window_);
    window->setTitle(model::ResourceManager::getString("IDS_MAIN_APPNAME"));
    window->setText(model::ResourceManager::getString("IDS_PRIVACYPOLICY_MESSAGE"));
    common::GAManager::instance().recordScreenInfo(common::SCREEN_NAME_LICENSE_AGREEMENT);
    window_.setPrivacyPolicyWindow(window);
}

void MainWindowGuide::closePrivacyPolicyWindow() {
    common::Preferences* store = common::Preferences::getStandard();
    // Closing the policy window counts as confirming it: there is no separate answer to read.
    store->setValue(keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION, kPrivacyPolicyVersion);
    store->save();
    window_.setPrivacyPolicyWindow(nullptr);
}

} // namespace qmk::view_model
