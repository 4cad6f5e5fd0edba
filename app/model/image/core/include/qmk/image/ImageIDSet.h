// A whole image or one of its items (an image placed several times has one
// item per placement). Layout slots hold these.
#pragma once

#include "qmk/image/ImageID.h"

#include <cstdint>

namespace qmk::model {

class ImageIDSet {
public:
    ImageIDSet() = default;
    // Copies the identifier's values; item -1 is the whole image.
    ImageIDSet(const ImageID& imageID, int32_t imageItemID)
        : imageID_(imageID)
        , imageItemID_(imageItemID) {}

    ImageID getImageID() const { return imageID_; }
    int32_t getImageItemID() const { return imageItemID_; }
    bool hasValidImage() const { return imageID_.isValid(); }
    // Every item number but -1 names an item, other negative ones too.
    bool hasImageItem() const { return imageItemID_ != -1; }

private:
    ImageID imageID_;
    int32_t imageItemID_ = -1;
};

} // namespace qmk::model
