// One parameter size (the correction step between neighbouring patterns)
// that the pattern print settings offer, for the pattern print settings
// panel and the user interface: its shown name, both ways (the identifier
// is not shown). One per item through convert.
#pragma once

// The class is generated whole from PatternPrintParameterSizePresentationModel.pm.
#include "qmk/presentation/color/PatternPrintParameterSizePresentationModelBase.h"
