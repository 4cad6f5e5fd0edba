// The generated part of the layout settings area's visibility object: which
// control groups of the area are shown and whether the centring selector can
// be used. All false (hidden, disabled) until the first refresh.
#pragma once

#include "qmk/common/Observable.h"
#include "qmk/presentation/framework/ObjectPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

namespace qmk::view_model {

class LayoutSettingsAreaVisibilityPresentationModelBase : public ObjectPresentationModel,
                                                          public model::Observable,
                                                          public model::Observer {
    QMK_PM_CLASS(LayoutSettingsAreaVisibilityPresentationModelBase,
                 "LayoutSettingsAreaVisibilityPresentationModel")
    QMK_PM_PROPERTY(bool, IsCenterAlignmentsEnabled, false)
    QMK_PM_PROPERTY(bool, CenterAlignmentsVisibility, false)
    QMK_PM_PROPERTY(bool, MoveImageSlotVisibility, false)
    QMK_PM_PROPERTY(bool, RegisterLayoutVisibility, false)
    QMK_PM_PROPERTY(bool, ApplyingAllPagesVisibility, false)
    QMK_PM_PROPERTY(bool, ImagePositionAndMarginVisibility, false)
    QMK_PM_PROPERTY(bool, PositionAndSizePanelVisibility, false)
    QMK_PM_PROPERTY(bool, MarginPanelVisibility, false)
    QMK_PM_PROPERTY(bool, SlotMoveAndResizeForRollPaperVisibility, false)
    QMK_PM_PROPERTY(bool, SlotMoveAndResizeForCutPaperVisibility, false)
    QMK_PM_PROPERTY(bool, ApplyingAllImageSlotsVisibility, false)
    QMK_PM_PROPERTY(bool, AspectRatioFixedVisibility, false)
    QMK_PM_PROPERTY(bool, RegistrationMarksVisibility, false)
    QMK_PM_PROPERTY(bool, BlackBlankAreaVisibility, false)

public:
    void recievePropertyChanged(model::PropertyId, model::Observable*, model::Observer*) override {}
};

} // namespace qmk::view_model
