// The pattern print window's settings panel as the bridge makes it: the
// paper sizes offered and the chosen one, the radio pair of colour balance
// (monochrome tone in a monochrome mode) and contrast with the colour-balance
// choice's label and enablement, and the lists of colour-balance types,
// pattern sizes and parameter sizes with their chosen entries. Writing the
// chosen paper only stores it in the pattern print model's print setting;
// selectedPaperSize applies it. Generated as one class.
#pragma once

#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKPaperSizeDataViewModel;
class QMKPatternPrintColorBalanceTypeViewModel;
class QMKPatternPrintParameterSizeViewModel;
class QMKPatternPrintPatternSizeViewModel;

class QMKPatternPrintSettingsPanelViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKPatternPrintSettingsPanelViewModel,
                 view_model::PatternPrintSettingsPanelPresentationModelBase)
    QMK_VM_VIEW_MODEL_LIST(QMKPaperSizeDataViewModel, paperSizes, PaperSizes, FromModel)
    QMK_VM_VIEW_MODEL(QMKPaperSizeDataViewModel, currentPaperSize, CurrentPaperSize, Both)
    QMK_VM_TEXT(colorBalanceName, ColorBalanceName, FromModel)
    QMK_VM_FLAG(colorBalanceEnabled, ColorBalanceEnabled, FromModel)
    QMK_VM_FLAG(isColorBalance, IsColorBalance, Both)
    QMK_VM_FLAG(isContrast, IsContrast, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPatternPrintColorBalanceTypeViewModel, colorBalanceTypes,
                           ColorBalanceTypes, FromModel)
    QMK_VM_VIEW_MODEL(QMKPatternPrintColorBalanceTypeViewModel, currentColorBalanceType,
                      CurrentColorBalanceType, Both)
    QMK_VM_FLAG(isColorBalanceTypeEnable, IsColorBalanceTypeEnable, FromModel)
    QMK_VM_VIEW_MODEL_LIST(QMKPatternPrintPatternSizeViewModel, patternSizes, PatternSizes,
                           FromModel)
    QMK_VM_VIEW_MODEL(QMKPatternPrintPatternSizeViewModel, currentPatternSize, CurrentPatternSize,
                      Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPatternPrintParameterSizeViewModel, parameterSizes, ParameterSizes,
                           FromModel)
    QMK_VM_VIEW_MODEL(QMKPatternPrintParameterSizeViewModel, currentParameterSize,
                      CurrentParameterSize, Both)
    QMK_VM_COMMAND(reset)
    QMK_VM_COMMAND(selectedPaperSize)
};

} // namespace qmk::ui
