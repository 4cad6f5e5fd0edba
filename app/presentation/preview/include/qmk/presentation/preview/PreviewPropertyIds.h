// The property identifiers of the preview's observable presentation models,
// in the area's block 16300-16599; the numbers of the cursor, the preview
// area and the menu controller are the design's. How an area declares its
// identifiers: qmk/common/PropertyId.h.
// The identifiers are the kit's form
// (qmk/presentation/framework/PresentationPropertyIds.h), each model's from
// its declaration (MenuControllerPresentationModelIds.def,
// MouseCursorPresentationModelIds.def, PreviewAreaPresentationModelIds.def
// and PreviewInformationAreaPresentationModelIds.def, written at build time).
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_preview)
#include "qmk/presentation/preview/MenuControllerPresentationModelIds.def"
#include "qmk/presentation/preview/MouseCursorPresentationModelIds.def"
#include "qmk/presentation/preview/PreviewAreaPresentationModelIds.def"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_preview, 16300, 16599)
