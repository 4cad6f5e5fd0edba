// One monochrome tone preset of the corrections for the colour adjustment
// panel and the user interface: its identifier and shown name, both ways
// (its point is not shown). One per preset through convert.
#pragma once

// The class is generated whole from MonochroToneDataPresentationModel.pm.
#include "qmk/presentation/color/MonochroToneDataPresentationModelBase.h"
