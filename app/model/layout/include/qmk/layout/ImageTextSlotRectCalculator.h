// Places the photo-information text slot beside an image slot. The layout
// generation builds the real calculator from the text settings; this base
// places no text slot at all, which is what a page without photo information
// needs.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/image/ImageID.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class ImageTextSlotRectCalculator {
public:
    virtual ~ImageTextSlotRectCalculator() = default;

    // True, with the text rectangle written into out, when the slot needs a
    // photo-information text slot; false leaves out untouched.
    virtual bool calculateIfNeeded(const Rect& slotRect, const ImageID& imageID, int imageItemID,
                                   Rect& out) const;
    virtual bool calculateIfNeededWithRotate90Angle(bool rotate90, const Rect& slotRect,
                                                    const ImageID& imageID, int imageItemID,
                                                    Rect& out) const;
    virtual SlotContentRotate getSlotContentRotate() const;
    virtual SlotContentRotate getSlotContentRotateWithRotate90Angle(bool rotate90) const;
};

} // namespace qmk::model
