#include "qmk/ui/viewmodel/QMKPrintQualityInfoViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPrintQualityInfoViewModel, QMKPrintQualityInfoViewModel)

} // namespace qmk::ui
