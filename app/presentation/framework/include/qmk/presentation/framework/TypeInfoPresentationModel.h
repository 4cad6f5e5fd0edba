// One entry of a choice list: a type identifier and its display name (the
// layout categories of the main window, the settings panels and the
// preview). The user interface edits the name; the identifier has no
// callback.
#pragma once

// The class is generated whole from TypeInfoPresentationModel.pm.
#include "qmk/presentation/framework/TypeInfoPresentationModelBase.h"
