// The property identifiers of the preferences window, which its pages
// observe, and the area's block 17700-17799 for identifiers of its own. How
// an area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_PREFERENCES_PROPERTY_IDS(X)                                                         \
    X(OtherSettingsWindowPresentationModel_ConfigurationInfo, 507)                                 \
    X(OtherSettingsWindowPresentationModel_CopyConfiguration, 508)                                 \
    X(OtherSettingsWindowPresentationModel_CopyOtherSettingData, 509)                              \
    X(OtherSettingsWindowPresentationModel_CopyOtherSettings, 510)                                 \
    X(OtherSettingsWindowPresentationModel_LayoutSettingsInfo, 511)                                \
    X(OtherSettingsWindowPresentationModel_Model, 512)                                             \
    X(OtherSettingsWindowPresentationModel_OtherSettingWindowManager, 513)                         \
    X(OtherSettingsWindowPresentationModel_OtherSettingsInfo, 514)

QMK_PROPERTY_ID_AREA(pm_preferences, 17700, 17799, QMK_PM_PREFERENCES_PROPERTY_IDS)
