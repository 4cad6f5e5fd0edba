// The program's one generator of custom frame-size ids ("MQT_" and the time).
#pragma once

#include "qmk/printsettings/CustomSizeIDGenerator.h"

namespace qmk::model {

class GWCustomFrameSizeIDGenerator : public CustomSizeIDGenerator {
public:
    // Lives until the program exits; main thread only.
    static GWCustomFrameSizeIDGenerator& instance();
};

} // namespace qmk::model
