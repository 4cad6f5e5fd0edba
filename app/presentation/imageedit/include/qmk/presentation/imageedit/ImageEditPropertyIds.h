// The property identifiers of the trim and gallery-wrap image-edit windows,
// the design's numbers for the trim window and the area's block 16600-16699
// for the rest. How an area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_IMAGEEDIT_PROPERTY_IDS(X)                                                           \
    X(TrimSettingWindowPresentationModel_AffineTransform, 964)                                     \
    X(TrimSettingWindowPresentationModel_CurrentTrimRect_px, 965)                                  \
    X(TrimSettingWindowPresentationModel_DrawArea_gunit, 966)                                      \
    X(TrimSettingWindowPresentationModel_ImageDraw_px, 967)                                        \
    X(TrimSettingWindowPresentationModel_IsEnableClear, 968)                                       \
    X(TrimSettingWindowPresentationModel_IsEnableFixedAspectRatio, 969)                            \
    X(TrimSettingWindowPresentationModel_IsEnableGuide, 970)                                       \
    X(TrimSettingWindowPresentationModel_IsFixedAspectRatio, 971)                                  \
    X(TrimSettingWindowPresentationModel_IsGuide, 972)                                             \
    X(TrimSettingWindowPresentationModel_MouseCursor, 973)                                         \
    X(TrimSettingWindowPresentationModel_MouseCursorType, 974)                                     \
    X(TrimSettingWindowPresentationModel_TrimRectDraws_gunit, 975)                                 \
    X(TrimSettingWindowPresentationModel_TrimRectLines_gunit, 976)                                 \
    X(TrimSettingWindowPresentationModel_TrimSetting, 977)                                         \
    X(GWImageEditWindowPresentationModel_GwImageEdit, 16600)                                       \
    X(GWImageEditWindowPresentationModel_MouseCursor, 16601)

QMK_PROPERTY_ID_AREA(pm_imageedit, 16600, 16699, QMK_PM_IMAGEEDIT_PROPERTY_IDS)
