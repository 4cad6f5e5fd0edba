/*
 * Adds the media type window's view model to the installed classes, apart from its items' view
 * model.
 */
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKSelectMediaTypeWindowItemViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKSelectMediaTypeWindowViewModel, QMKSelectMediaTypeWindowViewModel)

} // namespace qmk::ui
