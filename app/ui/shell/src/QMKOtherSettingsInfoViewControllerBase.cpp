#include "qmk/ui/shell/QMKOtherSettingsInfoViewControllerBase.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKOtherSettingsInfoViewModel.h"

#include <QComboBox>
#include <QPushButton>

namespace qmk::ui {

QMKOtherSettingsInfoViewControllerBase::QMKOtherSettingsInfoViewControllerBase()
    : QMKViewController("OtherSettingsInfo") {}

std::shared_ptr<QMKOtherSettingsInfoViewModel>
QMKOtherSettingsInfoViewControllerBase::otherSettingsInfo() const {
    return std::dynamic_pointer_cast<QMKOtherSettingsInfoViewModel>(representedObject());
}

void QMKOtherSettingsInfoViewControllerBase::colorMatchingChanged() {
    runAction([this] {
        if (const auto viewModel = otherSettingsInfo()) {
            viewModel->colorMatchingChanged();
        }
    });
}

void QMKOtherSettingsInfoViewControllerBase::setDefaultOtherSetting() {
    runAction([this] {
        if (const auto viewModel = otherSettingsInfo()) {
            viewModel->setDefaultOtherSetting();
        }
    });
}

void QMKOtherSettingsInfoViewControllerBase::showReference(int32_t host) {
    runAction([this, host] {
        if (const auto viewModel = otherSettingsInfo()) {
            viewModel->showReferenceDialog(host);
        }
    });
}

void QMKOtherSettingsInfoViewControllerBase::viewDidLoad() {
    QWidget* root = view();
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
            const auto action = reference.action;
            QObject::connect(button, &QPushButton::clicked, this,
                             [this, action] { (this->*action)(); });
        }
    }
    for (auto* choice : root->findChildren<QComboBox*>()) {
        if (choice->objectName().endsWith(QLatin1String("MatchingChoice"))) {
            QObject::connect(choice, &QComboBox::activated, this,
                             [this] { colorMatchingChanged(); });
        }
    }
}

} // namespace qmk::ui
