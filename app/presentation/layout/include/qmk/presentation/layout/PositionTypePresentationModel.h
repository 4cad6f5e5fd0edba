// The presentation model of one way of entering the current slot (position and size, or margins):
// its id and name, mirrored only.
// Obtained only through convert: one per live model item.
#pragma once

// The class is generated whole from PositionTypePresentationModel.pm.
#include "qmk/presentation/layout/PositionTypePresentationModelBase.h"
