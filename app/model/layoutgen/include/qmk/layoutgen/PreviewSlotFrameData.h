// One frame of a pattern print page: an image cell, its label or a
// description line.
#pragma once

#include "qmk/common/Rect.h"

#include <cstdint>

namespace qmk::model {

// Bits 0-7 the colour table column, bits 8-15 its row; description lines
// carry their line number 1 to 5 in bits 16-23.
using SlotIndex = uint32_t;
using SlotRotate = int32_t;
// The lowest three bits: 1 left, 2 right, 4 centre.
using TextSlotAlignments = int32_t;

struct PreviewSlotFrameData {
    static constexpr int32_t kImage = 0;
    static constexpr int32_t kText = 1;

    SlotIndex index = 0;
    Rect rect;
    int32_t kind = kImage;
    SlotRotate rotate = 1;
    TextSlotAlignments alignments = 0;
    double fontSize = 0;

    bool isDescription() const { return kind == kText && index >= 0x10000 && index <= 0x50000; }
};

} // namespace qmk::model
