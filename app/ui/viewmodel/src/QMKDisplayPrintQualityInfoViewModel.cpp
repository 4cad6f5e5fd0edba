#include "qmk/ui/viewmodel/QMKDisplayPrintQualityInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKDisplayPrintQualityInfoViewModel, QMKDisplayPrintQualityInfoViewModel)

} // namespace qmk::ui
