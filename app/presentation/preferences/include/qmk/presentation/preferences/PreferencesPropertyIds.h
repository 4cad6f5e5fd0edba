// The property identifiers of the preferences window, which its pages
// observe, and the area's block 17700-17799 for identifiers of its own. How
// an area declares its identifiers: qmk/common/PropertyId.h.
// The window's identifiers come from its declaration
// (src/OtherSettingsWindowPresentationModel.pm).
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_preferences)
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_preferences, 17700, 17799)
