// The property identifiers of the layout settings presentation's observable
// presentation models, in 16700-16899 of the layout area's block. How an area
// declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_LAYOUTSETTINGS_PROPERTY_IDS(X)                                                      \
    X(LayoutSettingsContextPresentationModel_IsUsingRegistrationMarks, 16700)

QMK_PROPERTY_ID_AREA(pm_layoutsettings, 16700, 16899, QMK_PM_LAYOUTSETTINGS_PROPERTY_IDS)
