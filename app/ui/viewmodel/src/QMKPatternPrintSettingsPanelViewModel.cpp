#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"

namespace qmk::ui {

QMK_VM_DEFINE_CALLBACKS(QMKPatternPrintSettingsPanelViewModel,
                        QMKPatternPrintSettingsPanelViewModel)

} // namespace qmk::ui
