// The layout's own clipboard of copied image slots (not the system's). It
// keeps one item for a single copied slot and a separate list for a copied
// selection; the state says which of the two a paste uses. Writing one leaves
// the other as it is.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/LayoutPasteboardItem.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {

class Image;
class ImageSlotInfo;

// 0 the last copy held one slot, 1 it held the selected slots.
enum LayoutPasteboardState : int32_t {
    LayoutPasteboardStateSingle = 0,
    LayoutPasteboardStateMultiple = 1,
};

class LayoutPasteboard {
public:
    using Items = std::vector<std::shared_ptr<LayoutPasteboardItem>>;
    using Images = std::vector<std::shared_ptr<Image>>;
    using Slots = std::vector<std::shared_ptr<ImageSlotInfo>>;

    // Replaces the single item by an empty copy of the slot with its image id.
    void write(bool isRotate90Angle, const Rect& paperRect,
               const std::shared_ptr<ImageSlotInfo>& slot);
    // Replaces the list by one item per slot, each with the index of the same
    // position; an empty slot list leaves the list alone. The two lists must
    // have the same length.
    void writeItems(bool isRotate90Angle, const Rect& paperRect, const Slots& slots,
                    const std::vector<size_t>& indexes);
    void clear() { item_.reset(); }
    void clearForMultiple() { items_.clear(); }
    // Forgets the single item when its image is not among the images.
    void clearIfNeeds(const Images& images);
    // Forgets the whole list when any of its images is not among the images.
    void clearIfNeedsForMultiple(const Images& images);
    // Every item with an image finds it among the images; true for no items.
    bool hasSameImage(const Images& images) const;

    // 0 without a single item.
    int32_t getItemType() const { return item_ ? item_->getType() : 0; }
    // The type of the first listed item, 0 for an empty list.
    int32_t getItemsType() const { return items_.empty() ? 0 : items_.front()->getType(); }
    std::shared_ptr<LayoutPasteboardItem> getItem() const { return item_; }
    Items getItems() const { return items_; }
    LayoutPasteboardState getPasteboardState() const { return state_; }
    void setPasteboardState(LayoutPasteboardState state) { state_ = state; }

private:
    std::shared_ptr<LayoutPasteboardItem> item_;
    Items items_;
    LayoutPasteboardState state_ = LayoutPasteboardStateSingle;
};

} // namespace qmk::model
