// Resizes the current image slot: by a drag, by a typed size or side, or by
// one of the slot size commands (the image's own size, the paper, the roll
// width, the image's aspect ratio); one model operation a call.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>

namespace qmk::model {
class IImageRootAccessor;
class ILayoutAccessor;
class ILayoutModifier;
class IPrintSettingAccessor;
class Rect;
class Size100mm;
} // namespace qmk::model

namespace qmk::service {

// The slot size commands of the preview's floating menu.
inline constexpr model::ImageSlotResizeType kResizeToImageSize = 0;
inline constexpr model::ImageSlotResizeType kResizeToPaper = 1;
inline constexpr model::ImageSlotResizeType kResizeToRollWidth = 2;
inline constexpr model::ImageSlotResizeType kResizeToImageAspect = 3;

class ImageSlotResizeService {
public:
    // None is owned.
    ImageSlotResizeService(model::IModelRelationManager& relationManager,
                           model::ILayoutModifier& layoutModifier,
                           const model::ILayoutAccessor& layout,
                           const model::IPrintSettingAccessor& printSetting,
                           const model::IImageRootAccessor& imageRoot);

    // A drag step from the old to the new rectangle.
    void resizeCurrentImageSlot(const model::Rect& oldRect, const model::Rect& newRect,
                                model::Edge edge, model::Corner corner, bool ignoreAspect);
    void resizeCurrentImageSlot(const model::Rect& oldRect, const model::Rect& newRect,
                                model::Corner corner, bool ignoreAspect);
    void resizeCurrentImageSlot(const model::Size100mm& size, bool ignoreAspect,
                                model::Corner corner);
    void resizeCurrentImageSlot(int32_t length, model::RectSizeType type, bool ignoreAspect,
                                model::Corner corner);
    // The own-size and aspect commands hand the layout the own size of each
    // selected slot's image (0 x 0 for an empty one) and change nothing for a
    // single empty slot; the roll-width command hands the roll width.
    void resizeCurrentImageSlot(model::ImageSlotResizeType type, model::Corner corner);

private:
    model::IModelRelationManager& relationManager_;
    model::ILayoutModifier& layoutModifier_;
    const model::ILayoutAccessor& layout_;
    const model::IPrintSettingAccessor& printSetting_;
    const model::IImageRootAccessor& imageRoot_;
};

} // namespace qmk::service
