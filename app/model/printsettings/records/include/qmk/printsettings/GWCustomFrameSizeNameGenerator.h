// Proposed names of the user's custom gallery-wrap frame sizes.
#pragma once

#include "qmk/printsettings/CustomSizeNameGenerator.h"

namespace qmk::model {

class GWCustomFrameSizeNameGenerator : public CustomSizeNameGenerator {
public:
    using CustomSizeNameGenerator::CustomSizeNameGenerator;
};

} // namespace qmk::model
