// A model margin of four whole numbers (left, top, right, bottom) as the
// user interface shows and edits it. It gives the numbers no unit (the
// layout settings keep 1/100 mm in it).
#pragma once

// The class is generated whole from MarginPresentationModel.pm.
#include "qmk/presentation/framework/MarginPresentationModelBase.h"
