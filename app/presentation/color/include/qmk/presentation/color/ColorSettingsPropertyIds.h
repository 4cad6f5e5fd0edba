// The property identifiers of the colour settings presentation's observable
// presentation models, in 17100-17299 of the colour settings block.
// How an area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// The colour management area and its colour mode items: 17200-17299.
#define QMK_PM_COLORSETTINGS_COLORMANAGEMENT_PROPERTY_IDS(X)                                       \
    X(ColorModePresentationModel_Model, 17200)                                                     \
    X(ColorModePresentationModel_Name, 17201)                                                      \
    X(ColorModePresentationModel_IsColor, 17202)                                                   \
    X(ColorModePresentationModel_IsMonochrome, 17203)                                              \
    X(ColorModePresentationModel_IsUsingProfile, 17204)                                            \
    X(ColorManagementSettingsAreaPresentationModel_IsExpanded, 17205)                              \
    X(ColorManagementSettingsAreaPresentationModel_CurrentGWPreviewType, 17206)                    \
    X(ColorManagementSettingsAreaPresentationModel_LayoutCategoryType, 17207)                      \
    X(ColorManagementSettingsAreaPresentationModel_ObservingCurrentLayoutCategoryType, 17208)

#define QMK_PM_COLORSETTINGS_PROPERTY_IDS(X) QMK_PM_COLORSETTINGS_COLORMANAGEMENT_PROPERTY_IDS(X)

QMK_PROPERTY_ID_AREA(pm_colorsettings, 17100, 17299, QMK_PM_COLORSETTINGS_PROPERTY_IDS)
