// Copies the current image slot and pastes the copies, each copy's image
// with a new use of its own.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/core/document/IModelRelationManager.h"

namespace qmk::model {
class IImageRootModifier;
class ILayoutAccessor;
class ILayoutSlotModifier;
class IRotate90AngleCalculator;
class ISlotSizeSettingsAccessor;
class ImageTextSlotRectCalculator;
class Point;
} // namespace qmk::model

namespace qmk::service {

class LayoutSlotCopyService {
public:
    // None is owned; the two calculators may be null. The slot margin is read
    // here once.
    LayoutSlotCopyService(model::IModelRelationManager& relationManager,
                          const model::ILayoutAccessor& layout,
                          model::ILayoutSlotModifier& slotModifier,
                          const model::ImageTextSlotRectCalculator* photoInfo,
                          model::IImageRootModifier& imageRoot,
                          const model::ISlotSizeSettingsAccessor& slotSizeSettings,
                          const model::IRotate90AngleCalculator* rotate90);

    bool canCreateImageSlot() const;
    bool canPasteImageSlot() const;
    void copyCurrentImageSlot();
    // 1 where the layout takes no paste, 0 with nothing copied, 4 when the
    // page cannot take the copies; a use that cannot be counted up stops the
    // paste with its result (the uses counted before it stay).
    MQTResult pasteCurrentImageSlot(const model::Point& point);

private:
    model::IModelRelationManager& relationManager_;
    const model::ILayoutAccessor& layout_;
    model::ILayoutSlotModifier& slotModifier_;
    const model::ImageTextSlotRectCalculator* photoInfo_;
    model::IImageRootModifier& imageRoot_;
    const model::IRotate90AngleCalculator* rotate90_;
    model::Margin slotMargin_;
};

} // namespace qmk::service
