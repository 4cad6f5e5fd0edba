/*
 * Registers the colour view model and scales its channels for drawing: a channel of 255 becomes
 * 1.0.
 */
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRgbaColorViewModelBase, QMKRgbaColorViewModel)

ColorComponents QMKRgbaColorViewModel::NSColorValue() const {
    return {red() / 255.0, green() / 255.0, blue() / 255.0, alpha() / 255.0};
}

} // namespace qmk::ui
