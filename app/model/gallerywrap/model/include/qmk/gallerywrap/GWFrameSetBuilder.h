// Builds the frame set of a gallery wrap from its frame setting and the
// current image size, or refreshes the frames of the one that exists.
#pragma once

#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace qmk::model {

class GWFrameSet;
class GWFrameSetting;
class Size;

class GWFrameSetBuilder {
public:
    struct Outcome {
        MQTResult result = MQTResult::Success;
        // A new frame set, made when none existed.
        std::shared_ptr<GWFrameSet> created;
        // The frame to make current; none when nothing was built.
        std::optional<int32_t> currentFrameNo;
    };

    // The image size may be null. Result 28 when the image-size frame size may
    // not be used for this image: unforced, nothing is built; forced, the
    // frame size has fallen back to the default and the frames are built.
    // Without an existing frame set a new one is made whose first frame
    // becomes current; otherwise the existing one takes the new frames and
    // keeps its current frame when asked to and it has one.
    static Outcome rebuild(GWFrameSetting& setting, GWFrameSet* existing, const Size* imageSize,
                           bool keepCurrentFrame, bool force);
};

} // namespace qmk::model
