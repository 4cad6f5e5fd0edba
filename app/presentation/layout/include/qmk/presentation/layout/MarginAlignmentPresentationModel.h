// The presentation model of one margin alignment choice of the current slot: its id and name, and
// whether the slot's left and top can be changed with it, which the user interface may write back.
// Obtained only through convert: one per live model item.
#pragma once

// The class is generated whole from MarginAlignmentPresentationModel.pm.
#include "qmk/presentation/layout/MarginAlignmentPresentationModelBase.h"
