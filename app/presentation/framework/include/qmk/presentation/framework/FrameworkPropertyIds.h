// The property identifiers of the presentation-model framework's observable
// presentation models. Numbers below 10000 are the design's; new ones take
// the next free number of the area's block 16000-16099. How an area declares
// its identifiers: qmk/common/PropertyId.h.
// The identifiers come from the models' declarations (the ...Ids.def files
// written at build time), in the kit's form:
// qmk/presentation/framework/PresentationPropertyIds.h.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_framework)
#include "qmk/presentation/framework/ImageDrawPresentationModelIds.def"
#include "qmk/presentation/framework/LineDrawPresentationModelIds.def"
#include "qmk/presentation/framework/RectDoublePresentationModelIds.def"
#include "qmk/presentation/framework/RectDrawPresentationModelIds.def"
#include "qmk/presentation/framework/RequestStatusInfoPresentationModelIds.def"
#include "qmk/presentation/framework/TextDrawPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_framework, 16000, 16099)
