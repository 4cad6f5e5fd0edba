/*
 * Resizes the current slot or slots, each time inside relationManager_.operateModel. Four
 * overloads hand their values straight to the layout modifier and always report Success to the
 * relation manager. The overload that takes an ImageSlotResizeType first gathers what the type
 * needs, image sizes or the roll width, and is the only one that can end without touching the
 * layout.
 */
#include "qmk/core/image/ImageSlotResizeService.h"

#include "qmk/common/Rect.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <vector>

namespace qmk::service {

ImageSlotResizeService::ImageSlotResizeService(model::IModelRelationManager& relationManager,
                                               model::ILayoutModifier& layoutModifier,
                                               const model::ILayoutAccessor& layout,
                                               const model::IPrintSettingAccessor& printSetting,
                                               const model::IImageRootAccessor& imageRoot)
    : relationManager_(relationManager)
    , layoutModifier_(layoutModifier)
    , layout_(layout)
    , printSetting_(printSetting)
    , imageRoot_(imageRoot) {}

// Carries both the edge and the corner to the layout, together with the rectangles before and
// after the change. The next overload differs only in having no edge.
void ImageSlotResizeService::resizeCurrentImageSlot(const model::Rect& oldRect,
                                                    const model::Rect& newRect, model::Edge edge,
                                                    model::Corner corner, bool ignoreAspect) {
    relationManager_.operateModel([&] {
        layoutModifier_.moveAndResizeCurrentImageSlot(oldRect, newRect, edge, corner, ignoreAspect);
        return MQTResult::Success;
    });
}

void ImageSlotResizeService::resizeCurrentImageSlot(const model::Rect& oldRect,
                                                    const model::Rect& newRect,
                                                    model::Corner corner, bool ignoreAspect) {
    relationManager_.operateModel([&] {
        layoutModifier_.moveAndResizeCurrentImageSlot(oldRect, newRect, corner, ignoreAspect);
        return MQTResult::Success;
    });
}

void ImageSlotResizeService::resizeCurrentImageSlot(const model::Size100mm& size, bool ignoreAspect,
                                                    model::Corner corner) {
    relationManager_.operateModel([&] {
        layoutModifier_.resizeCurrentImageSlot(size, ignoreAspect, corner);
        return MQTResult::Success;
    });
}

// Changes by a single length, with type naming the measure it applies to. The Size100mm overload
// gives width and height together instead.
void ImageSlotResizeService::resizeCurrentImageSlot(int32_t length, model::RectSizeType type,
                                                    bool ignoreAspect, model::Corner corner) {
    relationManager_.operateModel([&] {
        layoutModifier_.resizeCurrentImageSlot(length, type, ignoreAspect, corner);
        return MQTResult::Success;
    });
}

// sizes and rollWidth are filled only for the types that use them. For every other type the layout
// receives an empty list and a width of 0, so it must go by type before it reads either.
void ImageSlotResizeService::resizeCurrentImageSlot(model::ImageSlotResizeType type,
                                                    model::Corner corner) {
    relationManager_.operateModel([&]() -> MQTResult {
        std::vector<model::Size100mm> sizes;
        unsigned rollWidth = 0;
        // A missing slot, picture, ID or physical size all lead to 0 by 0 and never to a skipped
        // entry. That keeps the list as long as the selection.
        const auto ownSize = [this](const model::ImageSlotInfo* slot) {
            const auto id = slot && slot->hasImage() ? slot->getImageID() : nullptr;
            const auto size = id ? imageRoot_.originalImageSize_100mm(*id) : nullptr;
            return size ? *size : model::Size100mm(0, 0);
        };
        if (type == kResizeToImageSize || type == kResizeToImageAspect) {
            if (layout_.isSelectMultiCurrentImageSlot()) {
                const auto slots = layout_.getCurrentImageSlots();
                for (const size_t index : layout_.currentLayoutImageSlotIndexes()) {
                    // An index past the end of slots is treated as a missing slot. With indexes 0,
                    // 2 and 5 and four slots, the third entry is 0 by 0 and the first two stay
                    // matched to their slots.
                    sizes.push_back(ownSize(index < slots.size() ? slots[index].get() : nullptr));
                }
            } else {
                const auto slot = layout_.getCurrentImageSlot();
                // A single selection is stricter than a multiple one: without a slot or a picture
                // the operation ends with Nothing and the layout is not called, where a multiple
                // selection would add a 0 by 0 entry and go on.
                if (!slot || !slot->hasImage()) {
                    return MQTResult::Nothing;
                }
                sizes.push_back(ownSize(slot.get()));
            }
        } else if (type == kResizeToRollWidth) {
            rollWidth = static_cast<unsigned>(printSetting_.getRollPaperWidth());
        }
        layoutModifier_.resizeCurrentImageSlot(type, rollWidth, sizes, corner);
        return MQTResult::Success;
    });
}

} // namespace qmk::service
