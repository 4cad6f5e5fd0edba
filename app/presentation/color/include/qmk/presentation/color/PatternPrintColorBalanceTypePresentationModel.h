// One colour-balance direction that the pattern print settings offer, for
// the pattern print settings panel and the user interface: its shown name,
// both ways (the identifier is not shown). One per item through convert.
#pragma once

// The class is generated whole from PatternPrintColorBalanceTypePresentationModel.pm.
#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModelBase.h"
