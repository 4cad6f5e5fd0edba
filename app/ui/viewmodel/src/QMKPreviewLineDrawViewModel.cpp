#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/QMKRgbaColorViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPreviewLineDrawViewModelBase, QMKPreviewLineDrawViewModel)

} // namespace qmk::ui
