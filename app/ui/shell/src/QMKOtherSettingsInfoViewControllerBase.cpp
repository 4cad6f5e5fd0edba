/*
 * Connects the controls of the other-settings page to its view model. Once the view has loaded,
 * button clicks and choices in the colour matching boxes call methods of this class, which pass
 * the command on through performAction or runAction. Without a view model of the expected class no
 * command is sent.
 */
#include "qmk/ui/shell/QMKOtherSettingsInfoViewControllerBase.h"

#include "AreaControls.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"

#include <QComboBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace qmk::ui {

namespace {

using OtherSettingsCommand = void (QMKOtherSettingsInfoViewModel::*)();

// Only commands without arguments fit this table. showReferenceDialog needs a host number and is
// therefore sent by showReference instead.
const std::vector<std::pair<std::string_view, OtherSettingsCommand>>& otherSettingsActions() {
    using VM = QMKOtherSettingsInfoViewModel;
    static const std::vector<std::pair<std::string_view, OtherSettingsCommand>> actions = {
        {"colorMatchingChanged", &VM::colorMatchingChanged},
        {"setDefaultOtherSetting", &VM::setDefaultOtherSetting},
    };
    return actions;
}

} // namespace

QMKOtherSettingsInfoViewControllerBase::QMKOtherSettingsInfoViewControllerBase()
    : QMKAreaViewController("OtherSettingsInfo") {}

std::shared_ptr<QMKOtherSettingsInfoViewModel>
QMKOtherSettingsInfoViewControllerBase::otherSettingsInfo() const {
    // The cast gives null when nothing is represented or when the object is of another class.
    return std::dynamic_pointer_cast<QMKOtherSettingsInfoViewModel>(representedObject());
}

bool QMKOtherSettingsInfoViewControllerBase::performAction(std::string_view name) {
    return AreaControls::perform<QMKOtherSettingsInfoViewModel>(*this, otherSettingsActions(),
                                                                name);
}

// Goes by name through performAction, so a signal from a control and a caller that uses the name
// take the same path.
void QMKOtherSettingsInfoViewControllerBase::colorMatchingChanged() {
    performAction("colorMatchingChanged");
}

void QMKOtherSettingsInfoViewControllerBase::setDefaultOtherSetting() {
    performAction("setDefaultOtherSetting");
}

// The view model is looked up when the closure runs and held by a shared_ptr for the length of the
// call.
void QMKOtherSettingsInfoViewControllerBase::showReference(int32_t host) {
    runAction([this, host] {
        if (const auto viewModel = otherSettingsInfo()) {
            viewModel->showReferenceDialog(host);
        }
    });
}

void QMKOtherSettingsInfoViewControllerBase::viewDidLoad() {
    QMKAreaViewController::viewDidLoad();
    QWidget* root = view();
    // A button missing from the interface file is passed over, so a layout may leave it out
    // without breaking the rest.
    if (auto* button = UiFactory::outlet<QPushButton>(root, "setDefaultOtherSettingButton")) {
        QObject::connect(button, &QPushButton::clicked, this, [this] { setDefaultOtherSetting(); });
    }
    const struct {
        const char* name;
        void (QMKOtherSettingsInfoViewControllerBase::*action)();
    } references[] = {
        {"referenceRWLButton", &QMKOtherSettingsInfoViewControllerBase::showReferenceRWLDialog},
        {"referencePSButton", &QMKOtherSettingsInfoViewControllerBase::showReferencePSDialog},
        {"referencePSEButton", &QMKOtherSettingsInfoViewControllerBase::showReferencePSEDialog},
        {"referencePSLButton", &QMKOtherSettingsInfoViewControllerBase::showReferencePSLDialog},
        {"referenceMQTButton", &QMKOtherSettingsInfoViewControllerBase::showReferenceMQTDialog},
    };
    for (const auto& reference : references) {
        if (auto* button = UiFactory::outlet<QPushButton>(root, reference.name)) {
            // The member pointer is copied because the lambda outlives this method, while the
            // references array is a local that ends with it. Passing this as the context object
            // makes Qt drop the connection when the controller is destroyed.
            const auto action = reference.action;
            QObject::connect(button, &QPushButton::clicked, this,
                             [this, action] { (this->*action)(); });
        }
    }
    for (auto* choice : root->findChildren<QComboBox*>()) {
        // The boxes are found by the ending of their object name, with case counting. A new box
        // with that ending is connected without further code, and one renamed to lose it is no
        // longer connected.
        if (choice->objectName().endsWith(QLatin1String("MatchingChoice"))) {
            // QComboBox sends activated only when the user picks an entry, even the current one.
            // Setting the index from code does not send it, so refreshing a box cannot start the
            // command again.
            QObject::connect(choice, &QComboBox::activated, this,
                             [this] { colorMatchingChanged(); });
        }
    }
}

} // namespace qmk::ui
