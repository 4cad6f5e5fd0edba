// The host applications the other-settings page keeps a display colour
// matching for, in the page's own order (not the image pipeline's).
#pragma once

#include <cstdint>

namespace qmk::view_model {

enum class ApplicationType : int32_t {
    // The maker's RAW-development application.
    RWL = 0,
    PS = 1,
    PSE = 2,
    PSLR = 3,
    // This application started on its own.
    MQT = 4,
};

} // namespace qmk::view_model
