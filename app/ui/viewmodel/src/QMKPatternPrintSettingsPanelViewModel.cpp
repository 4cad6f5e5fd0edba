/*
 * Applies QMK_VM_DEFINE_INSTALLED to the settings panel view model, given as both arguments. The
 * includes bring in the view models for paper size, colour balance type, parameter size and
 * pattern size.
 */
#include "qmk/ui/viewmodel/QMKPatternPrintSettingsPanelViewModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/ui/viewmodel/QMKPaperSizeDataViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintColorBalanceTypeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintParameterSizeViewModel.h"
#include "qmk/ui/viewmodel/QMKPatternPrintPatternSizeViewModel.h"
#include "qmk/ui/viewmodel/ViewModelClassRegistry.h"

namespace qmk::ui {

QMK_VM_DEFINE_INSTALLED(QMKPatternPrintSettingsPanelViewModel,
                        QMKPatternPrintSettingsPanelViewModel)

} // namespace qmk::ui
