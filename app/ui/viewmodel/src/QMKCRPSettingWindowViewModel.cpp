#include "qmk/ui/viewmodel/QMKCRPSettingWindowViewModel.h"
#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKCRPSettingWindowViewModel, QMKCRPSettingWindowViewModel)

} // namespace qmk::ui
