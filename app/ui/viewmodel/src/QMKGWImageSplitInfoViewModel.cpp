#include "qmk/ui/viewmodel/QMKGWImageSplitInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKGWImageSplitInfoViewModel, QMKGWImageSplitInfoViewModel)

} // namespace qmk::ui
