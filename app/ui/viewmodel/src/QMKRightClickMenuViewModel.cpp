/*
 * Defines the right-click menu view model's table and adds the class to those whose callbacks get
 * installed.
 */
#include "qmk/ui/viewmodel/QMKRightClickMenuViewModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/ui/viewmodel/QMKMenuItemViewModel.h"
#include "qmk/ui/viewmodel/QMKPointDoubleViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKRightClickMenuViewModel, QMKRightClickMenuViewModel)

} // namespace qmk::ui
