// The property identifiers of the trim and gallery-wrap image-edit windows,
// the design's numbers for the trim window and the area's block 16600-16699
// for the rest. How an area declares its identifiers: qmk/common/PropertyId.h.
// The identifiers of both windows come from their declarations
// (src/TrimSettingWindowPresentationModel.pm, src/GWImageEditWindowPresentationModel.pm).
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_imageedit)
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModelIds.def"
#include "qmk/presentation/imageedit/TrimSettingWindowPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_imageedit, 16600, 16699)
