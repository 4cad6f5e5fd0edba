// The property identifiers of the colour settings presentation, in the area's
// block 17100-17299. How an area declares its identifiers:
// qmk/common/PropertyId.h.
// The identifiers are listed in ColorSettingsPropertyIds.def, in the kit's form:
// qmk/presentation/framework/PresentationPropertyIds.h; the colour adjustment
// panel's and the colour management area's come from their declarations
// (ColorSettingsPanelUserControlPresentationModelIds.def,
// ColorManagementSettingsAreaPresentationModelIds.def, written at build time).
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_colorsettings)
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelIds.def"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModelIds.def"
#include "qmk/presentation/color/ColorSettingsPropertyIds.def"
QMK_PM_PROPERTY_IDS_END(pm_colorsettings, 17100, 17299)
