// One clear-coat choice of the print settings lists, bound to a clear-coat
// record: its name, mirrored in both directions.
#pragma once

// The class is generated whole from ClearCoatInfoPresentationModel.pm.
#include "qmk/presentation/printsettings/ClearCoatInfoPresentationModelBase.h"
