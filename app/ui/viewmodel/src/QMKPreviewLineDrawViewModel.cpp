#include "qmk/ui/viewmodel/QMKPreviewLineDrawViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPreviewLineDrawViewModelBase, QMKPreviewLineDrawViewModel)

} // namespace qmk::ui
