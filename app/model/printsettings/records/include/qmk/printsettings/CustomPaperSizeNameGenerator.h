// Proposed names of the user's custom paper sizes.
#pragma once

#include "qmk/printsettings/CustomSizeNameGenerator.h"

namespace qmk::model {

class CustomPaperSizeNameGenerator : public CustomSizeNameGenerator {
public:
    using CustomSizeNameGenerator::CustomSizeNameGenerator;
};

} // namespace qmk::model
