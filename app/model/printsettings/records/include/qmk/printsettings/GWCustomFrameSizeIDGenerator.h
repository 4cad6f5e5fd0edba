// Identifiers of the user's custom gallery-wrap frame sizes.
#pragma once

#include "qmk/printsettings/CustomSizeIDGenerator.h"

namespace qmk::model {

class GWCustomFrameSizeIDGenerator : public CustomSizeIDGenerator {};

} // namespace qmk::model
