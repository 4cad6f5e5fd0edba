/*
 * Expands the install macro for QMKMenuItemViewModel and adds a header setter that announces
 * changes.
 */
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

#include <utility>

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMenuItemViewModelBase, QMKMenuItemViewModel)

void QMKMenuItemViewModel::setHeader(std::optional<std::string> header) {
    // Two absent headers count as equal, so neither is announced.
    if (header == header_) {
        return;
    }
    willChangeValueForKey("header");
    header_ = std::move(header);
    didChangeValueForKey("header");
}

} // namespace qmk::ui
