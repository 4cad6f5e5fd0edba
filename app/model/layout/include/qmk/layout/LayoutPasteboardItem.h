// One entry of the layout's clipboard: a private copy of a copied image slot
// and its image id, with the paper it was copied from.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/image/ImageID.h"
#include "qmk/layout/ImageSlotInfo.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>

namespace qmk::model {

class LayoutPasteboardItem {
public:
    // The slot index of an item written for a single slot.
    static constexpr size_t kSingleSlot = std::numeric_limits<size_t>::max();
    // The type of an item that holds an image slot, the only kind there is.
    static constexpr int32_t kImageSlotType = 1;

    LayoutPasteboardItem(bool isRotate90Angle, const Rect& paperSizeRect,
                         const std::shared_ptr<ImageSlotInfo>& slot,
                         const std::shared_ptr<ImageID>& imageID, size_t imageSlotIndex);

    int32_t getType() const { return type_; }
    bool isRotate90Angle() const { return rotate90_; }
    Rect getPaperSizeRect() const { return paperSizeRect_; }
    std::shared_ptr<ImageSlotInfo> getImageSlot() const { return slot_; }
    std::shared_ptr<ImageID> getImageID() const { return imageID_; }
    size_t getImageSlotIndex() const { return imageSlotIndex_; }

private:
    int32_t type_ = kImageSlotType;
    bool rotate90_ = false;
    Rect paperSizeRect_;
    std::shared_ptr<ImageSlotInfo> slot_;
    size_t imageSlotIndex_ = kSingleSlot;
    std::shared_ptr<ImageID> imageID_;
};

} // namespace qmk::model
