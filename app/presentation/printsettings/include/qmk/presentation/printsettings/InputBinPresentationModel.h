// One paper source of the print settings lists, bound to an input bin: its
// identifier and name (both written back) and whether it holds roll paper
// (a read-only mirror). Only the name is told to the user interface.
#pragma once

// The class is generated whole from InputBinPresentationModel.pm.
#include "qmk/presentation/printsettings/InputBinPresentationModelBase.h"
