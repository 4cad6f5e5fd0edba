#include "qmk/ui/viewmodel/QMKToneCurveChannelViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKToneCurveChannelViewModel, QMKToneCurveChannelViewModel)

} // namespace qmk::ui
