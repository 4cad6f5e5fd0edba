#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPreviewInformationAreaViewModel, QMKPreviewInformationAreaViewModel)

} // namespace qmk::ui
