// Sizes of the platform's controls that the preview keeps room for.
#pragma once

namespace qmk::common {

class MQTViewInfoUtils {
public:
    // The width of an always-shown scroll bar of the regular size, as the
    // installed display reports it (std::logic_error when none is installed).
    static double getScrollerWidth();
};

} // namespace qmk::common
