#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"

#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKDisplayPrintQualityInfoViewModel, QMKDisplayPrintQualityInfoViewModel)

} // namespace qmk::ui
