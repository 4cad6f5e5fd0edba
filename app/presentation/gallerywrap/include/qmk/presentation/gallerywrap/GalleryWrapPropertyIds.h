// The property identifiers of the gallery-wrap presentation: the custom frame
// sizes dialog (the design's numbers) and the frame settings area, in the
// area's block 17300-17399. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_GALLERYWRAP_PROPERTY_IDS(X)                                                         \
    X(GWFrameSizeSettingWindowPresentationModel_CanBeAspectRatioFixed, 188)                        \
    X(GWFrameSizeSettingWindowPresentationModel_FrameSizeEditWindow, 189)                          \
    X(GWFrameSizeSettingWindowPresentationModel_FrameSizes, 190)                                   \
    X(GWFrameSizeSettingWindowPresentationModel_HasEdited, 191)                                    \
    X(GWFrameSizeSettingWindowPresentationModel_Mediator, 192)                                     \
    X(GWFrameSizeSettingWindowPresentationModel_SelectedIndex, 193)                                \
    X(GWFrameSizeSettingWindowPresentationModel_UnitType, 194)                                     \
    X(GWFrameSettingsAreaPresentationModel_IsExpanded, 17300)

QMK_PROPERTY_ID_AREA(pm_gallerywrap, 17300, 17399, QMK_PM_GALLERYWRAP_PROPERTY_IDS)
