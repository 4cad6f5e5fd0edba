// The property identifiers of the printer dialogs' observable presentation
// models: the printer entry's mark and bound record, and the area's block
// 17500-17699 for identifiers of its own. How an area declares its
// identifiers: qmk/common/PropertyId.h.
// The identifiers come from the printer entry's declaration
// (PrinterInfoPresentationModelIds.def, written at build time).
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_printerhistory)
#include "qmk/presentation/printerhistory/PrinterInfoPresentationModelIds.def"
QMK_PM_PROPERTY_IDS_END(pm_printerhistory, 17500, 17699)
