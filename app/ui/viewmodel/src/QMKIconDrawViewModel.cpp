/*
 * Expands the install macro for QMKIconDrawViewModel and adds an opacity setter that tells
 * observers only about real changes.
 */
#include "qmk/ui/viewmodel/QMKIconDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKIconDrawViewModel, QMKIconDrawViewModel)

void QMKIconDrawViewModel::setOpacity(double value) {
    // An opacity that does not differ raises neither notification.
    if (!::qmk::model::detail::differs(opacity_, value)) {
        return;
    }
    willChangeValueForKey("opacity");
    opacity_ = value;
    didChangeValueForKey("opacity");
}

} // namespace qmk::ui
