/*
 * Connects the layout settings area's button to its view model by action name. A click calls
 * setDefaultLayoutSettings, which sends that name through performAction, and performAction hands
 * the table of names and member functions to AreaControls.
 */
#include "qmk/ui/shell/QMKLayoutSettingsInfoViewControllerBase.h"

#include "AreaControls.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"

#include <QPushButton>

#include <utility>
#include <vector>

namespace qmk::ui {

namespace {

using LayoutDefaultsCommand = void (QMKLayoutSettingsInfoViewModel::*)();

const std::vector<std::pair<std::string_view, LayoutDefaultsCommand>>& layoutDefaultsActions() {
    static const std::vector<std::pair<std::string_view, LayoutDefaultsCommand>> actions = {
        {"setDefaultLayoutSettings", &QMKLayoutSettingsInfoViewModel::setDefaultLayoutSettings},
    };
    return actions;
}

} // namespace

QMKLayoutSettingsInfoViewControllerBase::QMKLayoutSettingsInfoViewControllerBase()
    : QMKAreaViewController("LayoutSettingsInfo") {}

std::shared_ptr<QMKLayoutSettingsInfoViewModel>
QMKLayoutSettingsInfoViewControllerBase::layoutSettingsInfo() const {
    // Null when no object is represented or when it is of another class, so the result has to be
    // tested before use.
    return std::dynamic_pointer_cast<QMKLayoutSettingsInfoViewModel>(representedObject());
}

bool QMKLayoutSettingsInfoViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKLayoutSettingsInfoViewModel>(*this, layoutDefaultsActions(),
                                                                 name);
}

void QMKLayoutSettingsInfoViewControllerBase::setDefaultLayoutSettings() {
    performAction("setDefaultLayoutSettings");
}

void QMKLayoutSettingsInfoViewControllerBase::viewDidLoad() {
    QMKAreaViewController::viewDidLoad();
    // A view without this button simply gets no connection. The controller is the connection's
    // context object, so Qt drops the connection when the controller is destroyed.
    if (auto* button = UiFactory::outlet<QPushButton>(view(), "setDefaultLayoutSettingsButton")) {
        QObject::connect(button, &QPushButton::clicked, this,
                         [this] { setDefaultLayoutSettings(); });
    }
}

} // namespace qmk::ui
