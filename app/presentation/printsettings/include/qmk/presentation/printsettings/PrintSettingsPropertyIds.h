// The property identifiers of the print settings presentation's observable
// presentation models, in 16900-17099 of the print settings area's block.
// How an area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_PRINTSETTINGS_PROPERTY_IDS(X)                                                       \
    X(PrintSettingsAreaPresentationModel_CurrentGWPreviewType, 16900)                              \
    X(PrintSettingsAreaPresentationModel_IsExpanded, 16901)

QMK_PROPERTY_ID_AREA(pm_printsettings, 16900, 17099, QMK_PM_PRINTSETTINGS_PROPERTY_IDS)
