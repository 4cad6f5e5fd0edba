// Identifiers of the user's custom paper sizes; the print settings model owns
// one.
#pragma once

#include "qmk/printsettings/CustomSizeIDGenerator.h"

namespace qmk::model {

class CustomPaperSizeIDGenerator : public CustomSizeIDGenerator {};

} // namespace qmk::model
