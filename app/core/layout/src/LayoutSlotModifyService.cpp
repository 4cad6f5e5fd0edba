#include "qmk/core/layout/LayoutSlotModifyService.h"

#include "qmk/common/Margin100mm.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layoutgen/AutoArrangeLayoutSlotsFactory.h"

namespace qmk::service {

LayoutSlotModifyService::LayoutSlotModifyService(
    model::IModelRelationManager& relationManager, model::ILayoutSlotModifier& slotModifier,
    const model::ImageTextSlotRectCalculator* photoInfo,
    const model::ISlotSizeSettingsAccessor& slotSizeSettings,
    const model::IRotate90AngleCalculator* rotate90)
    : relationManager_(relationManager)
    , slotModifier_(slotModifier)
    , photoInfo_(photoInfo)
    , slotMargin_(slotSizeSettings.getSlotMargin().toMargin())
    , rotate90_(rotate90) {}

void LayoutSlotModifyService::rotateCurrentImageSlot(model::RotateOperation operation) {
    relationManager_.operateModel([&] {
        slotModifier_.rotateCurrentImageSlot(operation);
        return MQTResult::Success;
    });
}

void LayoutSlotModifyService::rotateCurrentImageSlotImage(model::RotateOperation operation) {
    relationManager_.operateModel([&] {
        slotModifier_.rotateCurrentImage(operation);
        return MQTResult::Success;
    });
}

void LayoutSlotModifyService::changeCurrentImageSlotZOrder(model::ZOrderOperation operation) {
    relationManager_.operateModel([&] {
        slotModifier_.changeCurrentImageSlotZOrder(operation);
        return MQTResult::Success;
    });
}

void LayoutSlotModifyService::setCurrentImageSlotInscribed(bool inscribed) {
    relationManager_.operateModel([&] {
        slotModifier_.setCurrentImageSlotInscribed(inscribed);
        return MQTResult::Success;
    });
}

bool LayoutSlotModifyService::arrangeAllSlotsOnCurrentPage(bool reorder, bool inTransaction) {
    const auto sorter =
        model::AutoArrangeLayoutSlotsFactory::create(slotMargin_, reorder, rotate90_, photoInfo_);
    if (!inTransaction) {
        return slotModifier_.sortSlotsOnCurrentPage(*sorter);
    }
    return relationManager_.operateModel([&] {
        return slotModifier_.sortSlotsOnCurrentPage(*sorter) ? MQTResult::Success
                                                             : MQTResult::Nothing;
    }) == MQTResult::Success;
}

} // namespace qmk::service
