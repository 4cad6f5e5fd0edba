// Identifiers of the user's custom gallery-wrap frame sizes.
#pragma once

#include "qmk/printsettings/CustomSizeIDGenerator.h"

namespace qmk::model {

class GWCustomFrameSizeIDGenerator : public CustomSizeIDGenerator {
public:
    // The program's one generator, which the gallery wrap asks; it lives until
    // the program exits. Main thread only.
    static GWCustomFrameSizeIDGenerator& instance();
};

} // namespace qmk::model
