/*
 * Maps the configuration area's command names to view model methods and runs them on the
 * represented object. Button clicks and direct calls both end in performAction, which hands the
 * shared table and the name to AreaControls. The progress window is entered as a dialog in the
 * constructor, and its accessor depends on that entry.
 */
#include "qmk/ui/shell/QMKConfigurationInfoViewControllerBase.h"

#include "AreaControls.h"

#include "qmk/ui/shell/QMKProgressWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"

#include <QPushButton>

#include <utility>
#include <vector>

namespace qmk::ui {

namespace {

using ConfigurationCommand = void (QMKConfigurationInfoViewModel::*)();

const std::vector<std::pair<std::string_view, ConfigurationCommand>>& configurationActions() {
    using VM = QMKConfigurationInfoViewModel;
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const std::vector<std::pair<std::string_view, ConfigurationCommand>> actions = {
        {"updatePaperInfo", &VM::updatePaperInfo},
        {"setDefaultConfiguration", &VM::setDefaultConfiguration},
        {"openProgressWindow", &VM::openProgressWindow},
    };
    return actions;
}

} // namespace

QMKConfigurationInfoViewControllerBase::QMKConfigurationInfoViewControllerBase()
    : QMKAreaViewController("ConfigurationInfo") {
    addDialog("progressWindow", [] { return std::make_shared<QMKProgressWindowController>(); });
}

std::shared_ptr<QMKConfigurationInfoViewModel>
QMKConfigurationInfoViewControllerBase::configurationInfo() const {
    // Null when no object is represented or it has another type.
    return std::dynamic_pointer_cast<QMKConfigurationInfoViewModel>(representedObject());
}

const std::shared_ptr<QMKWindowController>&
QMKConfigurationInfoViewControllerBase::progressWindowController() const {
    // The name must be the one given to addDialog in the constructor.
    return dialog("progressWindow")->controller();
}

bool QMKConfigurationInfoViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKConfigurationInfoViewModel>(*this, configurationActions(),
                                                                name);
}

void QMKConfigurationInfoViewControllerBase::updatePaperInfo() {
    performAction("updatePaperInfo");
}

void QMKConfigurationInfoViewControllerBase::setDefaultConfiguration() {
    performAction("setDefaultConfiguration");
}

void QMKConfigurationInfoViewControllerBase::openProgressWindow() {
    // No button is connected to this one in viewDidLoad.
    performAction("openProgressWindow");
}

void QMKConfigurationInfoViewControllerBase::viewDidLoad() {
    QMKAreaViewController::viewDidLoad();
    QWidget* root = view();
    if (auto* button = UiFactory::outlet<QPushButton>(root, "updatePaperInfoButton")) {
        // With this as context, Qt drops the connection when the controller is destroyed, so the
        // lambda cannot run on a dead one.
        QObject::connect(button, &QPushButton::clicked, this, [this] { updatePaperInfo(); });
    }
    if (auto* button = UiFactory::outlet<QPushButton>(root, "setDefaultConfigurationButton")) {
        QObject::connect(button, &QPushButton::clicked, this,
                         [this] { setDefaultConfiguration(); });
    }
}

} // namespace qmk::ui
