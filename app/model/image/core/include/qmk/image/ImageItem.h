// One use of an image on the pages: its number within the image and its own
// trim rectangle in pixels of the full image (all zero: not trimmed).
#pragma once

#include "qmk/common/Rect.h"

#include <cstdint>

namespace qmk::model {

class ImageItem {
public:
    explicit ImageItem(int32_t imageItemID)
        : imageItemID_(imageItemID) {}
    ImageItem(int32_t imageItemID, const Rect& trim)
        : imageItemID_(imageItemID)
        , trim_(trim) {}
    virtual ~ImageItem() = default;

    int32_t getImageItemID() const { return imageItemID_; }
    Rect getTrimRect_px() const { return trim_; }
    // True when the rectangle differed from the stored one.
    bool setTrimRect(const Rect& trim);
    // Back to all zero; true when the stored one differed.
    bool clearTrimRect();
    bool isTrimmed() const { return !trim_.isEmpty(); }

private:
    int32_t imageItemID_;
    Rect trim_;
};

} // namespace qmk::model
