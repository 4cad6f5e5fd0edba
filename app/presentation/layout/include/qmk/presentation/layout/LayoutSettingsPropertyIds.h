// The property identifiers of the layout settings presentation's observable
// presentation models, in 16700-16899 of the layout area's block. How an area
// declares its identifiers: qmk/common/PropertyId.h.
// The identifiers are written from the declarations of the models beside their
// sources, in the kit's form: qmk/presentation/framework/PresentationPropertyIds.h.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_layoutsettings)
#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModelIds.def"
#include "qmk/presentation/layout/LayoutSettingsContextPresentationModelIds.def"
#include "qmk/presentation/layout/TextSettingsAreaPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_layoutsettings, 16700, 16899)
