// Placing an image inside its slot for drawing, for integer and floating
// rectangles alike.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/common/RectDouble.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class DrawUtil {
public:
    // For an inscribed image, the largest rectangle of the image's aspect
    // ratio inside the slot (the image turned by odd quarter turns); otherwise
    // the slot rectangle. The second flag is not consulted.
    template <class R>
    static R getDstRectForSlot(const R& slotRect, const R& srcRect, bool inscribed, bool,
                               ImageRotate rotate) {
        if (!inscribed) {
            return R(slotRect.getLeft(), slotRect.getTop(), slotRect.getWidth(),
                     slotRect.getHeight());
        }
        const bool turned = rotate == 1 || rotate == 3;
        const R image(0, 0, turned ? srcRect.getHeight() : srcRect.getWidth(),
                      turned ? srcRect.getWidth() : srcRect.getHeight());
        return slotRect.getInscribed(image);
    }
};

} // namespace qmk::model
