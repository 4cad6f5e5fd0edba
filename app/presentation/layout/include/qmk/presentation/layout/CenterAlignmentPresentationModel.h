// The presentation model of one centring choice of the current slot: its id and name, both written
// back from the user interface.
// Obtained only through convert: one per live model item.
#pragma once

// The class is generated whole from CenterAlignmentPresentationModel.pm.
#include "qmk/presentation/layout/CenterAlignmentPresentationModelBase.h"
