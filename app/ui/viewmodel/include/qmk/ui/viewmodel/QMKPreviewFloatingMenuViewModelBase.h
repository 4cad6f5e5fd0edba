// The floating menu beside the selected slot: the visible display area, the
// slot's rectangle in model coordinates, the slot sizes offered and chosen,
// the next turn's direction, fit or fill, the paper-size setting, trim and
// gallery-wrap image-edit windows, the menu's visibility and enabled states,
// and the add-image-slot button's visibility (0 shown, 1 hidden keeping its
// place, 2 collapsed).
#pragma once

#include "qmk/presentation/preview/PreviewFloatingMenuPresentationModelBase.h"
#include "qmk/ui/viewmodel/QMKViewViewModel.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

class QMKGWImageEditWindowViewModel;
class QMKPaperSizeDataViewModel;
class QMKPaperSizeSettingWindowViewModel;
class QMKRectDoubleViewModel;
class QMKTrimSettingWindowViewModel;

class QMKPreviewFloatingMenuViewModelBase : public QMKViewViewModel {
    QMK_VM_CLASS(QMKPreviewFloatingMenuViewModelBase,
                 view_model::PreviewFloatingMenuPresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, displayAreaRect, DisplayAreaRect, Both)
    QMK_VM_VIEW_MODEL(QMKRectDoubleViewModel, dstRect, DstRect, Both)
    QMK_VM_VIEW_MODEL_LIST(QMKPaperSizeDataViewModel, paperSizeItems, PaperSizeItems, Both)
    QMK_VM_VIEW_MODEL(QMKPaperSizeDataViewModel, selectedPaperSize, SelectedPaperSize, Both)
    QMK_VM_NUMBER(int32_t, turnDirection, TurnDirection, Both)
    QMK_VM_FLAG(isInscribe, IsInscribe, Both)
    QMK_VM_VIEW_MODEL(QMKPaperSizeSettingWindowViewModel, paperSizeSettingWindow,
                      PaperSizeSettingWindow, Both)
    QMK_VM_FLAG(isVisible, IsVisible, Both)
    QMK_VM_FLAG(canSetImageSlotSize, CanSetImageSlotSize, Both)
    QMK_VM_FLAG(canSwitchInscribe, CanSwitchInscribe, Both)
    QMK_VM_FLAG(canTrim, CanTrim, Both)
    QMK_VM_FLAG(canRotate, CanRotate, Both)
    QMK_VM_VIEW_MODEL(QMKTrimSettingWindowViewModel, trimSettingWindow, TrimSettingWindow, Both)
    QMK_VM_VIEW_MODEL(QMKGWImageEditWindowViewModel, gwImageEditWindow, GwImageEditWindow, Both)
    QMK_VM_NUMBER(int32_t, addImageSlotVisibility, AddImageSlotVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isSlotSizeSettingHidden, IsSlotSizeSettingHidden, SlotSizeSettingVisibility,
                       FromModel)
    QMK_VM_HIDDEN_FLAG(isSwitchInscribeHidden, IsSwitchInscribeHidden, SwitchInscribeVisibility,
                       FromModel)
    QMK_VM_COMMAND(setImageSlotSize)
    QMK_VM_COMMAND(setImageSlotContent)
    QMK_VM_COMMAND(trim)
    QMK_VM_COMMAND(rotate)
    QMK_VM_COMMAND(openPaperSizeSettingWindow)
    QMK_VM_COMMAND(openTrimSettingWindow)
    QMK_VM_COMMAND(openGwImageEditWindow)
};

} // namespace qmk::ui
