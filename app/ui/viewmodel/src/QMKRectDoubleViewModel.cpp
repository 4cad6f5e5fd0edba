#include "qmk/ui/viewmodel/QMKRectDoubleViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRectDoubleViewModelBase, QMKRectDoubleViewModel)

common::RectValue<double> QMKRectDoubleViewModel::NSRectValue() const {
    return {left(), top(), width(), height()};
}

} // namespace qmk::ui
