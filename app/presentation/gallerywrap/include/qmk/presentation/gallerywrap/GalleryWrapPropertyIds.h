// The property identifiers of the gallery-wrap presentation: the custom frame
// sizes dialog (the design's numbers) and the frame settings area, in the
// area's block 17300-17399. How an area declares its identifiers:
// qmk/common/PropertyId.h.
// The identifiers come from the models' declarations (src/*.pm).
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_gallerywrap)
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModelIds.def"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_gallerywrap, 17300, 17399)
