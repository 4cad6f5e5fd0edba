#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKRgbaColorViewModelBase, QMKRgbaColorViewModel)

ColorComponents QMKRgbaColorViewModel::NSColorValue() const {
    return {red() / 255.0, green() / 255.0, blue() / 255.0, alpha() / 255.0};
}

} // namespace qmk::ui
