// An integer point (x, y) between a model point and the user interface.
// Without a live model, getModel() makes one from the stored values (the
// caller's pointer owns it).
#pragma once

// The class is generated whole from PointPresentationModel.pm.
#include "qmk/presentation/framework/PointPresentationModelBase.h"
