// Which control groups of the layout settings area are hidden and whether the
// centring selector can be used: the presentation model's visibilities turned
// into hidden flags the views bind to directly. Read-only; generated as one
// class.
#pragma once

#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

namespace qmk::ui {

// Each control group has a flag of its own, and nothing here combines them: the
// position-and-margin group and its two panels, or the roll paper and cut paper variants of slot
// move and resize, stay consistent only as far as the presentation model keeps them so. Every
// entry is FromModel and the class declares no command, so a view that needs a group shown or
// hidden has to get there through a change in the presentation model.
class QMKLayoutSettingsAreaVisibilityViewModel : public QMKObjectViewModel {
    // A hidden entry names the key, its capitalised form and the visibility it is derived from, so
    // isMarginPanelHidden goes with MarginPanelVisibility and has the opposite sense: a visible
    // panel reads as false. The centring selector alone has a second, plain flag,
    // isCenterAlignmentsEnabled, which is not inverted and names no visibility.
    QMK_VM_CLASS(QMKLayoutSettingsAreaVisibilityViewModel,
                 view_model::LayoutSettingsAreaVisibilityPresentationModelBase)
    QMK_VM_HIDDEN_FLAG(isCenterAlignmentsHidden, IsCenterAlignmentsHidden,
                       CenterAlignmentsVisibility, FromModel)
    QMK_VM_FLAG(isCenterAlignmentsEnabled, IsCenterAlignmentsEnabled, FromModel)
    QMK_VM_HIDDEN_FLAG(isMoveImageSlotHidden, IsMoveImageSlotHidden, MoveImageSlotVisibility,
                       FromModel)
    QMK_VM_HIDDEN_FLAG(isRegisterLayoutHidden, IsRegisterLayoutHidden, RegisterLayoutVisibility,
                       FromModel)
    QMK_VM_HIDDEN_FLAG(isApplyingAllPagesHidden, IsApplyingAllPagesHidden,
                       ApplyingAllPagesVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isImagePositionAndMarginHidden, IsImagePositionAndMarginHidden,
                       ImagePositionAndMarginVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isPositionAndSizePanelHidden, IsPositionAndSizePanelHidden,
                       PositionAndSizePanelVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isMarginPanelHidden, IsMarginPanelHidden, MarginPanelVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isSlotMoveAndResizeForRollPaperHidden, IsSlotMoveAndResizeForRollPaperHidden,
                       SlotMoveAndResizeForRollPaperVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isSlotMoveAndResizeForCutPaperHidden, IsSlotMoveAndResizeForCutPaperHidden,
                       SlotMoveAndResizeForCutPaperVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isApplyingAllImageSlotsHidden, IsApplyingAllImageSlotsHidden,
                       ApplyingAllImageSlotsVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isAspectRatioFixedHidden, IsAspectRatioFixedHidden,
                       AspectRatioFixedVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isRegistrationMarksHidden, IsRegistrationMarksHidden,
                       RegistrationMarksVisibility, FromModel)
    QMK_VM_HIDDEN_FLAG(isBlackBlankAreaHidden, IsBlackBlankAreaHidden, BlackBlankAreaVisibility,
                       FromModel)
};

} // namespace qmk::ui
