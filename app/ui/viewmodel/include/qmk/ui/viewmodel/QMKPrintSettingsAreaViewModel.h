// The print settings area of the basic settings panel as the bridge makes
// it: media type, paper size, paper source, borderless printing, roll paper,
// print quality with the custom quality, clear coat, CRP and DRP, the quarter
// turn, fit to roll width and the print purpose. The six dialog keys are
// window keys: their change tells the delegate, which runs the dialog inside
// the change (and so inside the command) that opened it. The print purpose's
// hidden and enabled flags are written by the view only. Generated as one
// class.
#pragma once

#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <string>

namespace qmk::ui {

class QMKClearCoatInfoViewModel;
class QMKCRPSettingWindowViewModel;
class QMKCustomPrintQualityWindowViewModel;
class QMKDisplayPrintQualityInfoViewModel;
class QMKInputBinViewModel;
class QMKMediaTypeDataViewModel;
class QMKPaperSizeDataViewModel;
class QMKPaperSizeSettingWindowViewModel;
class QMKPrintPurposeSettingViewModel;
class QMKProgressWindowViewModel;
class QMKRollPaperOptionWindowViewModel;
class QMKSelectMediaTypeWindowViewModel;
class QMKSizeViewModel;

class QMKPrintSettingsAreaViewModel : public QMKViewViewModel {
    QMK_VM_CLASS(QMKPrintSettingsAreaViewModel, view_model::PrintSettingsAreaPresentationModelBase)
    QMK_VM_FLAG(isExpanded, IsExpanded, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKMediaTypeDataViewModel, mediaTypeItems, MediaTypeItems, Both)
    QMK_VM_VIEW_MODEL(QMKMediaTypeDataViewModel, currentMediaType, CurrentMediaType, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPaperSizeDataViewModel, paperSizeItems, PaperSizeItems, Both)
    QMK_VM_VIEW_MODEL(QMKPaperSizeDataViewModel, currentPaperSize, CurrentPaperSize, Both)
    QMK_VM_FLAG(isPaperSizeEnabled, IsPaperSizeEnabled, FromModel)
    QMK_VM_VIEW_MODEL(QMKPaperSizeSettingWindowViewModel, paperSizeSettingWindow,
                      PaperSizeSettingWindow, Both)
    QMK_VM_FLAG(isBorderlessPrint, IsBorderlessPrint, Both)
    QMK_VM_FLAG(isBorderlessPrintEnabled, IsBorderlessPrintEnabled, Both)
    QMK_VM_FLAG(isGWBorderlessPrintEnabled, IsGWBorderlessPrintEnabled, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKInputBinViewModel, inputBins, InputBins, Both)
    QMK_VM_NUMBER(int32_t, currentInputBinIndex, CurrentInputBinIndex, Both)
    QMK_VM_FLAG(isRollPaperOptionEnabled, IsRollPaperOptionEnabled, Both)
    QMK_VM_HIDDEN_FLAG(isRollPaperOptionHidden, IsRollPaperOptionHidden, RollPaperOptionVisibility,
                       Both)
    QMK_VM_VIEW_MODEL(QMKRollPaperOptionWindowViewModel, rollPaperOptionWindow,
                      RollPaperOptionWindow, Both)
    QMK_VM_HIDDEN_FLAG(isSupportPrintQualityHidden, IsSupportPrintQualityHidden,
                       IsSupportPrintQuality, Both)
    QMK_VM_FLAG(isPrintQualityEnabled, IsPrintQualityEnabled, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKDisplayPrintQualityInfoViewModel, printQualityItems,
                           PrintQualityItems, Both)
    QMK_VM_NUMBER(int32_t, currentPrintQualityIndex, CurrentPrintQualityIndex, Both)
    QMK_VM_VIEW_MODEL(QMKCustomPrintQualityWindowViewModel, customPrintQualityWindow,
                      CustomPrintQualityWindow, Both)
    QMK_VM_FLAG(isClearCoatEnabled, IsClearCoatEnabled, Both)
    QMK_VM_HIDDEN_FLAG(isClearCoatHidden, IsClearCoatHidden, ClearCoatVisibility, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKClearCoatInfoViewModel, clearCoats, ClearCoats, Both)
    QMK_VM_NUMBER(int32_t, currentClearCoatIndex, CurrentClearCoatIndex, Both)
    QMK_VM_FLAG(isCRPEnabled, IsCRPEnabled, Both)
    QMK_VM_HIDDEN_FLAG(isCrpHidden, IsCrpHidden, CrpVisibility, Both)
    QMK_VM_HIDDEN_FLAG(isCrpSettingHidden, IsCrpSettingHidden, CrpSettingVisibility, Both)
    QMK_VM_NUMBER(int32_t, usingCRPState, UsingCRPState, Both)
    QMK_VM_FLAG(isDRPEnabled, IsDRPEnabled, Both)
    QMK_VM_HIDDEN_FLAG(isDrpHidden, IsDrpHidden, DrpVisibility, Both)
    QMK_VM_NUMBER(int32_t, usingDRPState, UsingDRPState, Both)
    QMK_VM_VIEW_MODEL(QMKCRPSettingWindowViewModel, crpSettingWindow, CrpSettingWindow, Both)
    QMK_VM_FLAG(isRotate90AngleEnabled, IsRotate90AngleEnabled, FromModel)
    QMK_VM_HIDDEN_FLAG(isRotate90AngleHidden, IsRotate90AngleHidden, Rotate90AngleVisibility,
                       FromModel)
    QMK_VM_FLAG(isRotate90Angle, IsRotate90Angle, Both)
    QMK_VM_FLAG(isFitRoll, IsFitRoll, Both)
    QMK_VM_FLAG(isCRPSettingEnabled, IsCRPSettingEnabled, Both)
    QMK_VM_HIDDEN_FLAG(isFitRollHidden, IsFitRollHidden, FitRollVisibility, FromModel)
    QMK_VM_FLAG(isFitRollEnabled, IsFitRollEnabled, FromModel)
    QMK_VM_VIEW_MODEL(QMKSizeViewModel, layoutPaperRectSize_100mm, LayoutPaperRectSize_100mm, Both)
    QMK_VM_VIEW_MODEL(QMKSelectMediaTypeWindowViewModel, selectMediaTypeWindow,
                      SelectMediaTypeWindow, Both)
    QMK_VM_VIEW_MODEL(QMKProgressWindowViewModel, progressWindow, ProgressWindow, Both)
    QMK_VM_HIDDEN_FLAG(isRollPaperSizeHidden, IsRollPaperSizeHidden, RollPaperSizeVisibility,
                       FromModel)
    QMK_VM_TEXT(currentRollPaperSizeLabel, CurrentRollPaperSizeLabel, FromModel)
    QMK_VM_NUMBER(int32_t, currentRollPaperIndex, CurrentRollPaperIndex, Both)
    QMK_VM_HIDDEN_FLAG(isPaperSizeHidden, IsPaperSizeHidden, IsPaperSizeVisibility, Both)
    QMK_VM_HIDDEN_FLAG(isRollPaperWidthHidden, IsRollPaperWidthHidden, IsRollPaperWidthVisibility,
                       Both)
    QMK_VM_VALUE_LIST(std::string, rollPaperOptions, RollPaperOptions, FromModel)
    QMK_VM_HIDDEN_FLAG(isBorderlessPrintHidden, IsBorderlessPrintHidden,
                       IsBorderlessPrintVisibility, Both)
    QMK_VM_NUMBER(int32_t, currentPrintPurposeIndex, CurrentPrintPurposeIndex, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPrintPurposeSettingViewModel, printPurposes, PrintPurposes, Both)
    QMK_VM_HIDDEN_FLAG(isPrintPurposeHidden, IsPrintPurposeHidden, PrintPurposeVisibility, ViewOnly)
    QMK_VM_FLAG(isPrintPurposeEnabled, IsPrintPurposeEnabled, ViewOnly)
    QMK_VM_COMMAND(showPaperSizeSettingWindow)
    QMK_VM_COMMAND(showRollPaperOption)
    QMK_VM_COMMAND(selectedMediaType)
    QMK_VM_COMMAND(selectedPaperSize)
    QMK_VM_COMMAND(selectedInputBin)
    QMK_VM_COMMAND_WITH(bool, updateCRPSettings)
    QMK_VM_COMMAND_WITH(bool, updateDRPSettings)
    QMK_VM_COMMAND(selectedPrintQuality)
    QMK_VM_COMMAND(selectMediaTypeByInputBin)
    QMK_VM_COMMAND(openPaperSizeSettingWindow)
    QMK_VM_COMMAND(openRollPaperOptionWindow)
    QMK_VM_COMMAND(openCustomPrintQualityWindow)
    QMK_VM_COMMAND(openCrpSettingWindow)
    QMK_VM_COMMAND(openSelectMediaTypeWindow)
    QMK_VM_COMMAND(openProgressWindow)
};

} // namespace qmk::ui
