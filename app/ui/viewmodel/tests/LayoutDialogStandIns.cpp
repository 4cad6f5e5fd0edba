#include "LayoutDialogStandIns.h"

namespace qmk::ui::layouttest {

QMK_VM_DEFINE_CALLBACKS(LayoutRegisterDialogStandIn, LayoutRegisterDialogStandIn)
QMK_VM_DEFINE_CALLBACKS(IndexLayoutDialogStandIn, IndexLayoutDialogStandIn)
QMK_VM_DEFINE_CALLBACKS(RegistrationMarksDialogStandIn, RegistrationMarksDialogStandIn)
QMK_VM_DEFINE_CALLBACKS(FrameSizesDialogStandIn, FrameSizesDialogStandIn)

} // namespace qmk::ui::layouttest
