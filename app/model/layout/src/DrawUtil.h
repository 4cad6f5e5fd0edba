// Placing an image inside its slot for drawing.
//
// The part of the page rendering's drawing utilities the layout model uses;
// the page rendering extends it when it is built.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/LayoutDefinitions.h"

namespace qmk::model {

class DrawUtil {
public:
    // For an inscribed image, the largest rectangle of the image's aspect
    // ratio inside the slot (the image turned by odd quarter turns); otherwise
    // the slot rectangle. The second flag is not consulted.
    static Rect getDstRectForSlot(const Rect& slotRect, const Rect& srcRect, bool inscribed, bool,
                                  ImageRotate rotate) {
        if (!inscribed) {
            return slotRect;
        }
        const bool turned = rotate == 1 || rotate == 3;
        const Rect image(0, 0, turned ? srcRect.getHeight() : srcRect.getWidth(),
                         turned ? srcRect.getWidth() : srcRect.getHeight());
        return slotRect.getInscribed(image);
    }
};

} // namespace qmk::model
