#include "qmk/core/layout/LayoutSlotCopyService.h"

#include "qmk/common/Margin100mm.h"
#include "qmk/common/Point.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layoutgen/AutoArrangeLayoutSlotsFactory.h"

namespace qmk::service {

LayoutSlotCopyService::LayoutSlotCopyService(
    model::IModelRelationManager& relationManager, const model::ILayoutAccessor& layout,
    model::ILayoutSlotModifier& slotModifier, const model::ImageTextSlotRectCalculator* photoInfo,
    model::IImageRootModifier& imageRoot, const model::ISlotSizeSettingsAccessor& slotSizeSettings,
    const model::IRotate90AngleCalculator* rotate90)
    : relationManager_(relationManager)
    , layout_(layout)
    , slotModifier_(slotModifier)
    , photoInfo_(photoInfo)
    , imageRoot_(imageRoot)
    , rotate90_(rotate90)
    , slotMargin_(slotSizeSettings.getSlotMargin().toMargin()) {}

bool LayoutSlotCopyService::canCreateImageSlot() const {
    return slotModifier_.canCreateImageSlotOnCurrentPage();
}

bool LayoutSlotCopyService::canPasteImageSlot() const {
    return slotModifier_.canPasteImageSlotOnCurrentPage(false);
}

void LayoutSlotCopyService::copyCurrentImageSlot() {
    relationManager_.operateModel([this] {
        slotModifier_.copyCurrentImageSlot();
        return MQTResult::Success;
    });
}

MQTResult LayoutSlotCopyService::pasteCurrentImageSlot(const model::Point& point) {
    if (!slotModifier_.canPasteImageSlotOnCurrentPage(false)) {
        return MQTResult::Nothing;
    }
    const auto copied = layout_.getCopiedImageIDs();
    return relationManager_.operateModel([&]() -> MQTResult {
        if (copied.empty()) {
            return MQTResult::Success;
        }
        if (!slotModifier_.canPasteImageSlotsOnCurrentPage()) {
            return MQTResult::PasteNotFit;
        }
        model::ImageIDSets sets;
        for (const auto& id : copied) {
            if (!id) {
                sets.push_back(nullptr);
                continue;
            }
            std::shared_ptr<model::ImageIDSet> set;
            if (const MQTResult counted = imageRoot_.countUpImage(*id, &set);
                counted != MQTResult::Success) {
                return counted;
            }
            sets.push_back(set);
        }
        const auto sorter =
            model::AutoArrangeLayoutSlotsFactory::create(slotMargin_, false, rotate90_, photoInfo_);
        return slotModifier_.pasteImageSlot(sets, point, *sorter);
    });
}

} // namespace qmk::service
