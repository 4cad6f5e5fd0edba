#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"
#include "qmk/ui/viewmodel/QMKPointViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKToneCurveChannelViewModel, QMKToneCurveChannelViewModel)

} // namespace qmk::ui
