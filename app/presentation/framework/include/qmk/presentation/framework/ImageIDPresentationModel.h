// The identifier of an imported image (image drawing items, thumbnails),
// mirrored from a model identifier; nothing is ever pushed back. Only the
// number has a callback: a change of the source index alone is copied
// silently.
#pragma once

// The class is generated whole from ImageIDPresentationModel.pm.
#include "qmk/presentation/framework/ImageIDPresentationModelBase.h"
