/*
 * Adds the view model of a tone curve channel to the installed classes.
 */
#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKToneCurveChannelViewModel, QMKToneCurveChannelViewModel)

} // namespace qmk::ui
