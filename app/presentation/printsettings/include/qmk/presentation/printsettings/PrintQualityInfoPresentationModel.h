// One print quality of the printer, bound to its record: identifier, name
// and the enabled and existing flags, mirrored in both directions. Every
// live quality record has exactly one presentation model.
#pragma once

// The class is generated whole from PrintQualityInfoPresentationModel.pm.
#include "qmk/presentation/printsettings/PrintQualityInfoPresentationModelBase.h"
