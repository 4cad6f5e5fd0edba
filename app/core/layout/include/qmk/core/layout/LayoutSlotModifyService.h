// Turns the current slot or its image, changes its stacking order or its
// inscribe flag, and arranges all slots of the current page.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {
class ILayoutSlotModifier;
class IRotate90AngleCalculator;
class ISlotSizeSettingsAccessor;
class ImageTextSlotRectCalculator;
} // namespace qmk::model

namespace qmk::service {

class LayoutSlotModifyService {
public:
    // None is owned; the two calculators may be null. The slot margin is read
    // here once.
    LayoutSlotModifyService(model::IModelRelationManager& relationManager,
                            model::ILayoutSlotModifier& slotModifier,
                            const model::ImageTextSlotRectCalculator* photoInfo,
                            const model::ISlotSizeSettingsAccessor& slotSizeSettings,
                            const model::IRotate90AngleCalculator* rotate90);

    void rotateCurrentImageSlot(model::RotateOperation operation);
    void rotateCurrentImageSlotImage(model::RotateOperation operation);
    void changeCurrentImageSlotZOrder(model::ZOrderOperation operation);
    void setCurrentImageSlotInscribed(bool inscribed);
    // The layout's answer whether it arranged anything; inTransaction false
    // for callers already inside a model operation (none is opened).
    bool arrangeAllSlotsOnCurrentPage(bool reorder, bool inTransaction);

private:
    model::IModelRelationManager& relationManager_;
    model::ILayoutSlotModifier& slotModifier_;
    const model::ImageTextSlotRectCalculator* photoInfo_;
    model::Margin slotMargin_;
    const model::IRotate90AngleCalculator* rotate90_;
};

} // namespace qmk::service
