// One side effect of the frame settings area's list: the bound side effect's
// type and localised name.
#pragma once

// The class is generated whole from GWFrameSideEffectInfoPresentationModel.pm.
#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModelBase.h"
