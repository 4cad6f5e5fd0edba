// The property identifiers of the trim and gallery-wrap image-edit windows,
// the design's numbers for the trim window and the area's block 16600-16699
// for the rest. How an area declares its identifiers: qmk/common/PropertyId.h.
// The trim window's identifiers are listed in ImageEditPropertyIds.def, in the
// kit's form (qmk/presentation/framework/PresentationPropertyIds.h); the
// image-edit window's come from its declaration.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_imageedit)
#include "qmk/presentation/imageedit/GWImageEditWindowPresentationModelIds.def"
#include "qmk/presentation/imageedit/ImageEditPropertyIds.def"
QMK_PM_PROPERTY_IDS_END(pm_imageedit, 16600, 16699)
