#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKCRPSettingDataViewModel, QMKCRPSettingDataViewModel)

} // namespace qmk::ui
