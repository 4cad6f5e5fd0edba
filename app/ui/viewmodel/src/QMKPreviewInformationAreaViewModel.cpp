/*
 * Applies QMK_VM_DEFINE_INSTALLED to QMKPreviewInformationAreaViewModel, with the information item
 * view model included beside it.
 */
#include "qmk/ui/viewmodel/QMKPreviewInformationAreaViewModel.h"
#include "qmk/ui/viewmodel/QMKPreviewInformationItemViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPreviewInformationAreaViewModel, QMKPreviewInformationAreaViewModel)

} // namespace qmk::ui
