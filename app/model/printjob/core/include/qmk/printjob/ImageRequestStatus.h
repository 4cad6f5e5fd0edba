// The state of an image draw's request for its preview pixels.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class ImageRequestStatus : int32_t {
    NotRequested = 0, // no preview request has been made
    Running = 1,      // a preview request is running
    Finished = 2,     // the last request has completed, with or without pixels
};

} // namespace qmk::model
