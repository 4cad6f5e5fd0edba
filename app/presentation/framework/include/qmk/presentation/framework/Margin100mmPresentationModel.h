// A model margin of four lengths in 1/100 mm as the user interface shows it.
// Each side is the length presentation model of the model margin's own
// length and follows that length by itself (value and text); the margin
// only follows which length objects the model margin holds. Giving the
// margin another side hands that side's model length to the model margin.
#pragma once

// The class is generated whole from Margin100mmPresentationModel.pm.
#include "qmk/presentation/framework/Margin100mmPresentationModelBase.h"
