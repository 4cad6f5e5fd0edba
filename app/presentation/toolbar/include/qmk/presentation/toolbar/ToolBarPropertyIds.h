// The property identifiers of the tool bar and the thumbnail strip, in the
// area's block 17400-17499 (the numbers below 10000 are the design's). How an
// area declares its identifiers: qmk/common/PropertyId.h.
// Each model declares its identifiers (the generated <Name>Ids.def), in the kit's form:
// qmk/presentation/framework/PresentationPropertyIds.h.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_toolbar)
#include "qmk/presentation/toolbar/DragEventDataPresentationModelIds.def"
#include "qmk/presentation/toolbar/ThumbnailAreaPresentationModelIds.def"
#include "qmk/presentation/toolbar/ToolBarAreaPresentationModelIds.def"
#include "qmk/presentation/toolbar/ToolBarContextPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_toolbar, 17400, 17499)
