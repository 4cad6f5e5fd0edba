// One monochrome contrast preset of the corrections for the colour
// adjustment panel and the user interface: its identifier and shown name,
// both ways. One per preset through convert.
#pragma once

// The class is generated whole from MonochromeContrastyDataPresentationModel.pm.
#include "qmk/presentation/color/MonochromeContrastyDataPresentationModelBase.h"
