#include "qmk/ui/shell/QMKPrintProgressWindowController.h"

#include "qmk/common/ResourceManager.h"
#include "qmk/platform/qt/ResourceStrings.h"
#include "qmk/ui/binding/WidgetBinding.h"
#include "qmk/ui/shell/UiFactory.h"
#include "qmk/ui/viewmodel/QMKPrintProgressWindowViewModel.h"

#include <QLabel>
#include <QProgressBar>

#include <memory>
#include <string>

namespace qmk::ui {

QMKPrintProgressWindowController::QMKPrintProgressWindowController()
    : QMKDialogWindowController("PrintProgressWindow") {
    addAction("stopPrint", [this] {
        if (const auto viewModel = viewModelAs<QMKPrintProgressWindowViewModel>()) {
            viewModel->stopPrint();
        }
    });
}

QString QMKPrintProgressWindowController::copiesText(uint32_t copies) {
    // The number goes in the place of the text's marker; the text itself is
    // read as text only.
    const std::string text = model::ResourceManager::getString("IDS_PRINT_COPY_COUNT");
    return QString::fromStdString(
        platform::fillPositionalParameters(text, {std::to_string(copies)}));
}

void QMKPrintProgressWindowController::updateProgressWindow() {
    const auto viewModel = viewModelAs<QMKPrintProgressWindowViewModel>();
    if (!viewModel) {
        return;
    }
    if (auto* bar = UiFactory::outlet<QProgressBar>(window(), "progressIndecator")) {
        bar->setValue(viewModel->currentPrintProgressValue());
    }
    if (auto* page = UiFactory::outlet<QLabel>(window(), "pageLabel")) {
        // The page number is shown as the unsigned number it is printed with.
        page->setText(QStringLiteral("%1/%2")
                          .arg(static_cast<uint32_t>(viewModel->currentPageNumber()))
                          .arg(viewModel->maxPageNumber()));
    }
}

void QMKPrintProgressWindowController::windowDidLoad() {
    QMKDialogWindowController::windowDidLoad();
    const auto viewModel = viewModelAs<QMKPrintProgressWindowViewModel>();
    if (auto* copies = UiFactory::outlet<QLabel>(window(), "copiesNumberLabel");
        copies && viewModel) {
        copies->setText(copiesText(viewModel->copiesNumber()));
    }
    auto* page = UiFactory::outlet<QLabel>(window(), "pageLabel");
    if (!page) {
        return;
    }
    // Told on every change of the page or the progress; the page count
    // comes with the pages. A print that has its pages when the window
    // loads shows them at once.
    const auto rooting = std::make_shared<bool>(true);
    for (const char* key : {"currentPrintProgressValue", "currentPageNumber", "maxPageNumber"}) {
        WidgetBinding* binding =
            WidgetBinding::bindWith(page, key, [this, rooting](QWidget*, const std::any&) {
                if (!*rooting) {
                    updateProgressWindow();
                }
            });
        binding->setRoot(modelObject());
    }
    *rooting = false;
    if (viewModel && viewModel->maxPageNumber() > 0) {
        updateProgressWindow();
    }
}

} // namespace qmk::ui
