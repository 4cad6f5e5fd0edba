// One print purpose of the print settings lists, bound to a print-purpose
// record: its name, mirrored in both directions.
#pragma once

// The class is generated whole from PrintPurposeSettingPresentationModel.pm.
#include "qmk/presentation/printsettings/PrintPurposeSettingPresentationModelBase.h"
