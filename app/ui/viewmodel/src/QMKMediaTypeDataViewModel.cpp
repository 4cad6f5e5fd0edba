/*
 * Expands the install macro for QMKMediaTypeDataViewModel and nothing more.
 */
#include "qmk/ui/viewmodel/QMKMediaTypeDataViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKMediaTypeDataViewModel, QMKMediaTypeDataViewModel)

} // namespace qmk::ui
