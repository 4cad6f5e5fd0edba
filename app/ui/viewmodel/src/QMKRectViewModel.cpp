/*
 * Exposes the rectangle view model as a plain double rectangle, in left, top, width, height order.
 */
#include "qmk/ui/viewmodel/QMKRectViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRectViewModelBase, QMKRectViewModel)

common::RectValue<double> QMKRectViewModel::NSRectValue() const {
    // The explicit casts are needed because brace initialization rejects narrowing conversions
    // from integers.
    return {static_cast<double>(left()), static_cast<double>(top()), static_cast<double>(width()),
            static_cast<double>(height())};
}

} // namespace qmk::ui
