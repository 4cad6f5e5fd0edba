// The property identifiers of the colour settings presentation, in the area's
// block 17100-17299: the colour adjustment panel and its tone-curve channels
// 17100-17199, the colour management area and its colour mode items
// 17200-17299. How an area declares its identifiers:
// qmk/common/PropertyId.h.
// The identifiers come from the models' declarations (the ...Ids.def files
// written at build time), in the kit's form:
// qmk/presentation/framework/PresentationPropertyIds.h.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_colorsettings)
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModelIds.def"
#include "qmk/presentation/color/ColorModePresentationModelIds.def"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModelIds.def"
#include "qmk/presentation/color/ToneCurveChannelPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_colorsettings, 17100, 17299)
