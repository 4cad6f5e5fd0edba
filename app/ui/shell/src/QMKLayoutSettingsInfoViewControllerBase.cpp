#include "qmk/ui/shell/QMKLayoutSettingsInfoViewControllerBase.h"

#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKLayoutSettingsInfoViewModel.h"

#include <QPushButton>

namespace qmk::ui {

QMKLayoutSettingsInfoViewControllerBase::QMKLayoutSettingsInfoViewControllerBase()
    : QMKViewController("LayoutSettingsInfo") {}

std::shared_ptr<QMKLayoutSettingsInfoViewModel>
QMKLayoutSettingsInfoViewControllerBase::layoutSettingsInfo() const {
    return std::dynamic_pointer_cast<QMKLayoutSettingsInfoViewModel>(representedObject());
}

void QMKLayoutSettingsInfoViewControllerBase::setDefaultLayoutSettings() {
    runAction([this] {
        if (const auto viewModel = layoutSettingsInfo()) {
            viewModel->setDefaultLayoutSettings();
        }
    });
}

void QMKLayoutSettingsInfoViewControllerBase::viewDidLoad() {
    if (auto* button = UiFactory::outlet<QPushButton>(view(), "setDefaultLayoutSettingsButton")) {
        QObject::connect(button, &QPushButton::clicked, this,
                         [this] { setDefaultLayoutSettings(); });
    }
}

} // namespace qmk::ui
