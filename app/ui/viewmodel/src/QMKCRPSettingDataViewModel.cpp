#include "qmk/ui/viewmodel/QMKCRPSettingDataViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKCRPSettingDataViewModel, QMKCRPSettingDataViewModel)

} // namespace qmk::ui
