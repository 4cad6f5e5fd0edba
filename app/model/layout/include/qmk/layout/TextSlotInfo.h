// A text slot on a page or beside an image slot: photo information, header or
// footer text.
#pragma once

#include "qmk/layout/TextSlotInfoBase.h"

#include <memory>

namespace qmk::model {

class TextSlotInfo : public TextSlotInfoBase {
public:
    // No rectangle, rotation 0, type 0.
    static std::shared_ptr<TextSlotInfo> create();
    // A slot with its own copy of the rectangle.
    static std::shared_ptr<TextSlotInfo> create(const Rect& rect, SlotContentRotate rotate,
                                                TextSlotTypeID type);
    // A copy that owns its own rectangle object.
    static std::shared_ptr<TextSlotInfo> create(const TextSlotInfo& other);
};

} // namespace qmk::model
