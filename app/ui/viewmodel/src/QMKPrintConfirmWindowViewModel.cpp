/*
 * Keeps printInfoString in step with printInfoItems: a change notice for the list rebuilds the
 * joined text and publishes it.
 */
#include "qmk/ui/viewmodel/QMKPrintConfirmWindowViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <utility>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPrintConfirmWindowViewModelBase, QMKPrintConfirmWindowViewModel)

void QMKPrintConfirmWindowViewModel::setPrintInfoString(std::optional<std::string> text) {
    const auto keep = weak_from_this().lock();
    willChangeValueForKey("printInfoString");
    printInfoString_ = std::move(text);
    didChangeValueForKey("printInfoString");
}

void QMKPrintConfirmWindowViewModel::didChangeValueForKey(std::string_view key) {
    QMKPrintConfirmWindowViewModelBase::didChangeValueForKey(key);
    // This guard also ends the recursion, since setPrintInfoString re-enters this method with the
    // key "printInfoString".
    if (key != "printInfoItems") {
        return;
    }
    std::string text;
    if (const auto& items = printInfoItems()) {
        for (const auto& item : *items) {
            // A missing item still adds its line break: "A" and a missing item give "A\n\n".
            text += item.value_or(std::string());
            text += '\n';
        }
    }
    setPrintInfoString(std::move(text));
}

} // namespace qmk::ui
