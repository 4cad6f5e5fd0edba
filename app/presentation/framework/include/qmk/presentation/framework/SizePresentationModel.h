// An integer size (width, height) between a model size and the user
// interface.
#pragma once

// The class is generated whole from SizePresentationModel.pm.
#include "qmk/presentation/framework/SizePresentationModelBase.h"
