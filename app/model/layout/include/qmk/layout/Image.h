// An imported image as the layout model sees it: its identifier, its pixel
// size and its items.
//
// The least the layout model needs; the image model extends it.
#pragma once

#include "qmk/layout/ImageItem.h"
#include "qmk/layout/ImageSetting.h"
#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageID.h"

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
    const ImageSetting& imageSetting() const { return setting_; }
    void setImageSetting(const ImageSetting& setting) { setting_ = setting; }
    // 8 unless the image model says otherwise.
    void setBitsPerChannel(int bits) { bitsPerChannel_ = bits; }
    // Deeper data than 8 bits a channel, or filter kind 0 or 1 switched on.
    virtual bool isNecessaryToProcessWith16Bits() const {
        return bitsPerChannel_ != 8 || setting_.filterState(0) || setting_.filterState(1);
    }

private:
    std::shared_ptr<ImageID> id_;
    ImageSize size_;
    std::vector<std::shared_ptr<ImageItem>> items_;
    ImageSetting setting_;
    int bitsPerChannel_ = 8;
};

} // namespace qmk::model
