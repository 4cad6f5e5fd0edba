// The preferences page of the printing options: page by page and in units,
// the borderless margin level, top quality, the unit of length, the output
// method (print, or save into a numbered box under a name), printing after
// complete reception, the confirmation dialogs, one-way and easy printing, and
// the progress window (a child window) while the paper information is
// updated. The two visibilities and the box range text are the presentation
// model's to set: their setters announce and store only.
#pragma once

#include "qmk/presentation/preferences/ConfigurationInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>
#include <string>

namespace qmk::ui {

class QMKProgressWindowViewModel;

class QMKConfigurationInfoViewModelBase : public QMKViewViewModel {
    QMK_VM_CLASS(QMKConfigurationInfoViewModelBase,
                 view_model::ConfigurationInfoPresentationModelBase)
    QMK_VM_FLAG(isPrintPageByPage, IsPrintPageByPage, Both)
    QMK_VM_FLAG(isPrintUnits, IsPrintUnits, Both)
    QMK_VM_FLAG(isPrintUnitsEnabled, IsPrintUnitsEnabled, FromModel)
    QMK_VM_VALUE_LIST(std::string, marginBorderlessLevels, MarginBorderlessLevels, ViewOnly)
    QMK_VM_NUMBER(int32_t, currentMarginBorderlessIndex, CurrentMarginBorderlessIndex, Both)
    QMK_VM_FLAG(isPrintTopQuality, IsPrintTopQuality, Both)
    QMK_VM_FLAG(useMilimeter, UseMilimeter, Both)
    QMK_VM_FLAG(useInch, UseInch, Both)
    QMK_VM_HIDDEN_FLAG(isOutputMethodHidden, IsOutputMethodHidden, OutputMethodVisibility, ViewOnly)
    QMK_VM_FLAG(usePrint, UsePrint, Both)
    QMK_VM_FLAG(useSaveBox, UseSaveBox, Both)
    QMK_VM_VALUE_LIST(int32_t, boxNumbers, BoxNumbers, FromModel)
    QMK_VM_NUMBER(int32_t, currentBoxNumber, CurrentBoxNumber, Both)
    QMK_VM_TEXT(selectionRangeBoxNumber, SelectionRangeBoxNumber, ViewOnly)
    QMK_VM_TEXT(savedDataName, SavedDataName, Both)
    QMK_VM_NUMBER(uint8_t, maxLengthOfSaveDataName, MaxLengthOfSaveDataName, FromModel)
    QMK_VM_FLAG(printAfterCompleteReception, PrintAfterCompleteReception, Both)
    QMK_VM_FLAG(showAllConfirmDialogs, ShowAllConfirmDialogs, Both)
    QMK_VM_FLAG(canChangeShowAllConfirmDialogs, CanChangeShowAllConfirmDialogs, FromModel)
    QMK_VM_VIEW_MODEL(QMKProgressWindowViewModel, progressWindow, ProgressWindow, Both)
    QMK_VM_FLAG(isPrintAfterCompleteReceptionEnabled, IsPrintAfterCompleteReceptionEnabled,
                FromModel)
    QMK_VM_FLAG(isPrintOneWay, IsPrintOneWay, Both)
    QMK_VM_HIDDEN_FLAG(isPrintOneWayHidden, IsPrintOneWayHidden, PrintOneWayVisibility, ViewOnly)
    QMK_VM_FLAG(isUseEasyPrintSettings, IsUseEasyPrintSettings, Both)
    QMK_VM_COMMAND(updatePaperInfo)
    QMK_VM_COMMAND(setDefaultConfiguration)
    QMK_VM_COMMAND(openProgressWindow)
};

} // namespace qmk::ui
