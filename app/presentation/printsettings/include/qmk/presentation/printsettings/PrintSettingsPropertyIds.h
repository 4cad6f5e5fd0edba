// The property identifiers of the print settings presentation's observable
// presentation models, in 16900-17099 of the print settings area's block.
// How an area declares its identifiers: qmk/common/PropertyId.h.
// The identifiers are listed in PrintSettingsAreaPresentationModelIds.def, in the kit's form:
// qmk/presentation/framework/PresentationPropertyIds.h.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_printsettings)
#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_printsettings, 16900, 17099)
