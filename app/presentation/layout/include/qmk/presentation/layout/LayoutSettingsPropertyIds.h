// The property identifiers of the layout settings presentation's observable
// presentation models, in 16700-16899 of the layout area's block. How an area
// declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_LAYOUTSETTINGS_PROPERTY_IDS(X)                                                      \
    X(LayoutSettingsContextPresentationModel_IsUsingRegistrationMarks, 16700)                      \
    X(LayoutSettingsAreaPresentationModel_Owner, 16701)                                            \
    X(LayoutSettingsAreaPresentationModel_Model, 16702)                                            \
    X(LayoutSettingsAreaPresentationModel_IsExpanded, 16703)                                       \
    X(LayoutSettingsAreaPresentationModel_CurrentImagePositionType, 16704)                         \
    X(LayoutSettingsAreaPresentationModel_IsMoveSlotEnabled, 16705)                                \
    X(LayoutSettingsAreaPresentationModel_Context, 16706)                                          \
    X(LayoutSettingsAreaPresentationModel_Visibilities, 16707)                                     \
    X(TextSettingsAreaPresentationModel_IsExpanded, 16708)

QMK_PROPERTY_ID_AREA(pm_layoutsettings, 16700, 16899, QMK_PM_LAYOUTSETTINGS_PROPERTY_IDS)
