// An image shown in a slot: the image's identifier and the item of a
// multi-item image (-1 for the whole image).
//
// The least the layout model needs; the image model extends it.
#pragma once

#include "qmk/layout/ImageID.h"

#include <cstdint>

namespace qmk::model {

class ImageIDSet {
public:
    ImageIDSet() = default;
    ImageIDSet(const ImageID& imageID, int32_t imageItemID)
        : imageID_(imageID)
        , imageItemID_(imageItemID) {}

    ImageID getImageID() const { return imageID_; }
    int32_t getImageItemID() const { return imageItemID_; }
    bool hasImageItem() const { return imageItemID_ != -1; }

private:
    ImageID imageID_;
    int32_t imageItemID_ = -1;
};

} // namespace qmk::model
