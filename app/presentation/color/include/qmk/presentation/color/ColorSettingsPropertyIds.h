// The property identifiers of the colour settings presentation, in the area's
// block 17100-17299. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

// The colour adjustment panel and its tone-curve channels: 17100-17199.
#define QMK_PM_COLORSETTINGS_PANEL_PROPERTY_IDS(X)                                                 \
    X(ColorSettingsPanelUserControlPresentationModel_IsExpanded, 17100)                            \
    X(ColorSettingsPanelUserControlPresentationModel_PatternPrintEnabled, 17101)                   \
    X(ToneCurveChannelPresentationModel_Anchors, 17110)                                            \
    X(ToneCurveChannelPresentationModel_Id, 17111)                                                 \
    X(ToneCurveChannelPresentationModel_Model, 17112)                                              \
    X(ToneCurveChannelPresentationModel_Name, 17113)                                               \
    X(ToneCurveChannelPresentationModel_SelectedIndex, 17114)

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

#define QMK_PM_COLORSETTINGS_PROPERTY_IDS(X)                                                       \
    QMK_PM_COLORSETTINGS_PANEL_PROPERTY_IDS(X)                                                     \
    QMK_PM_COLORSETTINGS_COLORMANAGEMENT_PROPERTY_IDS(X)

QMK_PROPERTY_ID_AREA(pm_colorsettings, 17100, 17299, QMK_PM_COLORSETTINGS_PROPERTY_IDS)
