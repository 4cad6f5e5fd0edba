/*
 * Exposes the double rectangle view model as a plain value, in left, top, width, height order.
 */
#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRectDoubleViewModelBase, QMKRectDoubleViewModel)

common::RectValue<double> QMKRectDoubleViewModel::NSRectValue() const {
    return {left(), top(), width(), height()};
}

} // namespace qmk::ui
