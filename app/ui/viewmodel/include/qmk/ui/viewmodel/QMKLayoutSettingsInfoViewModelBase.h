// The layout-defaults page of the preferences window as the bridge makes it:
// the default slot size (the last one used, or one chosen from the list with
// the inscribe or circumscribe option), the default margin between slots as
// text with its bounds, how a registered layout is applied, and which
// settings hold when another application starts this one. The presentation
// model keeps the radio pairs consistent; canSetSlotSizeSetting is written by
// the view only (the presentation model keeps it equal to
// useSettingSlotSize). Nothing here commits: the window's OK does.
#pragma once

#include "qmk/presentation/preferences/LayoutSettingsInfoPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPaperSizeDataViewModel;

class QMKLayoutSettingsInfoViewModelBase : public QMKViewViewModel {
    QMK_VM_CLASS(QMKLayoutSettingsInfoViewModelBase,
                 view_model::LayoutSettingsInfoPresentationModelBase)
    QMK_VM_FLAG(useSettingSlotSize, UseSettingSlotSize, Both)
    QMK_VM_FLAG(canSetSlotSizeSetting, CanSetSlotSizeSetting, ViewOnly)
    QMK_VM_FLAG(isInscribe, IsInscribe, Both)
    QMK_VM_FLAG(isCircumscribe, IsCircumscribe, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPaperSizeDataViewModel, paperSizeItems, PaperSizeItems, Both)
    QMK_VM_VIEW_MODEL(QMKPaperSizeDataViewModel, selectedPaperSize, SelectedPaperSize, Both)
    QMK_VM_FLAG(useLastSlotSize, UseLastSlotSize, Both)
    QMK_VM_TEXT(unit, Unit, Both)
    QMK_VM_TEXT(slotMargin, SlotMargin, Both)
    QMK_VM_TEXT(minSlotMargin, MinSlotMargin, FromModel)
    QMK_VM_TEXT(incrementConstant, IncrementConstant, FromModel)
    QMK_VM_NUMBER(int32_t, numberOfDecimals, NumberOfDecimals, Both)
    QMK_VM_TEXT(maxSlotMargin, MaxSlotMargin, FromModel)
    QMK_VM_FLAG(isRegisteredLayoutApplyAllPages, IsRegisteredLayoutApplyAllPages, Both)
    QMK_VM_FLAG(isRegisteredLayoutAddNewPages, IsRegisteredLayoutAddNewPages, Both)
    QMK_VM_FLAG(useLastLaunchSettingLaunchOtherApp, UseLastLaunchSettingLaunchOtherApp, Both)
    QMK_VM_FLAG(useSlotSizeSettingLaunchOtherApp, UseSlotSizeSettingLaunchOtherApp, Both)
    QMK_VM_COMMAND(setDefaultLayoutSettings)
};

} // namespace qmk::ui
