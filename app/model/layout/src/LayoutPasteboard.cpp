#include "qmk/layout/LayoutPasteboard.h"

#include "qmk/image/Image.h"
#include "qmk/layout/ImageSlotInfo.h"

#include <algorithm>

namespace qmk::model {

namespace {

bool containsImage(const LayoutPasteboard::Images& images, const ImageID& id) {
    return std::any_of(images.begin(), images.end(), [&](const std::shared_ptr<Image>& image) {
        return image && image->getId() && *image->getId() == id;
    });
}

std::shared_ptr<LayoutPasteboardItem> makeItem(bool isRotate90Angle, const Rect& paperRect,
                                               const std::shared_ptr<ImageSlotInfo>& slot,
                                               size_t index) {
    // The item keeps a copy without the image; the image id travels beside it.
    return std::make_shared<LayoutPasteboardItem>(isRotate90Angle, paperRect,
                                                  slot ? slot->copyAtSlotInfo() : nullptr,
                                                  slot ? slot->getImageID() : nullptr, index);
}

} // namespace

void LayoutPasteboard::write(bool isRotate90Angle, const Rect& paperRect,
                             const std::shared_ptr<ImageSlotInfo>& slot) {
    item_ = makeItem(isRotate90Angle, paperRect, slot, LayoutPasteboardItem::kSingleSlot);
}

void LayoutPasteboard::writeItems(bool isRotate90Angle, const Rect& paperRect, const Slots& slots,
                                  const std::vector<size_t>& indexes) {
    if (slots.empty()) {
        return;
    }
    items_.clear();
    for (size_t i = 0; i < slots.size(); ++i) {
        const size_t index = i < indexes.size() ? indexes[i] : LayoutPasteboardItem::kSingleSlot;
        items_.push_back(makeItem(isRotate90Angle, paperRect, slots[i], index));
    }
}

void LayoutPasteboard::clearIfNeeds(const Images& images) {
    if (!item_ || item_->getType() != LayoutPasteboardItem::kImageSlotType ||
        !item_->getImageID()) {
        return;
    }
    if (!containsImage(images, *item_->getImageID())) {
        clear();
    }
}

void LayoutPasteboard::clearIfNeedsForMultiple(const Images& images) {
    if (items_.empty() || items_.front()->getType() != LayoutPasteboardItem::kImageSlotType) {
        return;
    }
    if (!hasSameImage(images)) {
        clearForMultiple();
    }
}

bool LayoutPasteboard::hasSameImage(const Images& images) const {
    return std::all_of(items_.begin(), items_.end(),
                       [&](const std::shared_ptr<LayoutPasteboardItem>& item) {
                           return !item->getImageID() || containsImage(images, *item->getImageID());
                       });
}

} // namespace qmk::model
