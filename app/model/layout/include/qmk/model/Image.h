// An imported image as the layout model sees it: its identifier, its pixel
// size and its items.
//
// The least the layout model needs; the image model extends it.
#pragma once

#include "qmk/model/ImageID.h"
#include "qmk/model/ImageItem.h"
#include "qmk/model/ImageSize.h"

#include <memory>
#include <vector>

namespace qmk::model {

class Image {
public:
    Image(std::shared_ptr<ImageID> id, const ImageSize& size,
          std::vector<std::shared_ptr<ImageItem>> items)
        : id_(std::move(id))
        , size_(size)
        , items_(std::move(items)) {}
    virtual ~Image() = default;

    // May be empty.
    std::shared_ptr<ImageID> getId() const { return id_; }
    ImageSize imageSize() const { return size_; }
    // Entries may be empty.
    const std::vector<std::shared_ptr<ImageItem>>& getImageItems() const { return items_; }
    size_t imageItemsCount() const { return items_.size(); }
    bool isExistImageItemID(int32_t itemID) const {
        for (const auto& item : items_) {
            if (item && item->getImageItemID() == itemID) {
                return true;
            }
        }
        return false;
    }

private:
    std::shared_ptr<ImageID> id_;
    ImageSize size_;
    std::vector<std::shared_ptr<ImageItem>> items_;
};

} // namespace qmk::model
