#include "qmk/ui/shell/QMKConfigurationInfoViewControllerBase.h"

#include "qmk/ui/shell/QMKProgressWindowController.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKConfigurationInfoViewModel.h"

#include <QPushButton>

namespace qmk::ui {

QMKConfigurationInfoViewControllerBase::QMKConfigurationInfoViewControllerBase()
    : QMKViewController("ConfigurationInfo")
    , progressWindow_("progressWindow",
                      [] { return std::make_shared<QMKProgressWindowController>(); }) {}

std::shared_ptr<QMKConfigurationInfoViewModel>
QMKConfigurationInfoViewControllerBase::configurationInfo() const {
    return std::dynamic_pointer_cast<QMKConfigurationInfoViewModel>(representedObject());
}

void QMKConfigurationInfoViewControllerBase::updatePaperInfo() {
    runAction([this] {
        if (const auto viewModel = configurationInfo()) {
            viewModel->updatePaperInfo();
        }
    });
}

void QMKConfigurationInfoViewControllerBase::setDefaultConfiguration() {
    runAction([this] {
        if (const auto viewModel = configurationInfo()) {
            viewModel->setDefaultConfiguration();
        }
    });
}

void QMKConfigurationInfoViewControllerBase::openProgressWindow() {
    runAction([this] {
        if (const auto viewModel = configurationInfo()) {
            viewModel->openProgressWindow();
        }
    });
}

void QMKConfigurationInfoViewControllerBase::windowKeyChanged(
    QMKObjectViewModel& viewModel, std::string_view key,
    const std::shared_ptr<QMKWindowViewModel>& window) {
    static_cast<void>(viewModel);
    const auto keep = weak_from_this().lock();
    if (key == progressWindow_.key()) {
        progressWindow_.changed(window);
    }
}

void QMKConfigurationInfoViewControllerBase::viewDidLoad() {
    QWidget* root = view();
    if (auto* button = UiFactory::outlet<QPushButton>(root, "updatePaperInfoButton")) {
        QObject::connect(button, &QPushButton::clicked, this, [this] { updatePaperInfo(); });
    }
    if (auto* button = UiFactory::outlet<QPushButton>(root, "setDefaultConfigurationButton")) {
        QObject::connect(button, &QPushButton::clicked, this,
                         [this] { setDefaultConfiguration(); });
    }
}

} // namespace qmk::ui
