// The displayed text of a point in time (favourites, print history),
// mirrored from a model date; nothing is ever pushed back.
#pragma once

// The class is generated whole from DateTimePresentationModel.pm.
#include "qmk/presentation/framework/DateTimePresentationModelBase.h"
