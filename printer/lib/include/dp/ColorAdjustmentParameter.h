// The seven colour adjustment values of a job, in the order in which the
// capability names the adjustments.
#pragma once

namespace dp {

struct ColorAdjustmentParameter {
    int cyan = 0;
    int magenta = 0;
    int yellow = 0;
    int brightness = 0;
    int contrast = 0;
    int toneX = 0;
    int toneY = 0;

    bool operator==(const ColorAdjustmentParameter&) const = default;
};

} // namespace dp
