// One item of an imported image.
//
// The least the layout model needs; the image model extends it.
#pragma once

#include <cstdint>

namespace qmk::model {

class ImageItem {
public:
    explicit ImageItem(int32_t imageItemID)
        : imageItemID_(imageItemID) {}
    virtual ~ImageItem() = default;
    int32_t getImageItemID() const { return imageItemID_; }

private:
    int32_t imageItemID_;
};

} // namespace qmk::model
