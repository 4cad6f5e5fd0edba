#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKMediaTypeDataViewModel, QMKMediaTypeDataViewModel)

} // namespace qmk::ui
