// The presentation model of the print history's manager: only its bound
// manager (one presentation model per manager through convert); it follows
// nothing and publishes nothing to the user interface.
#pragma once

// The class is generated whole from PrintHistoryInfoManagerPresentationModel.pm.
#include "qmk/presentation/printerhistory/PrintHistoryInfoManagerPresentationModelBase.h"
