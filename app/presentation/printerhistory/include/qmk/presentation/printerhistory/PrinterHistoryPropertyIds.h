// The property identifiers of the printer dialogs' observable presentation
// models: the printer entry's mark and bound record, and the area's block
// 17500-17699 for identifiers of its own. How an area declares its
// identifiers: qmk/common/PropertyId.h.
// The identifiers are listed in PrinterHistoryPropertyIds.def, in the kit's form:
// qmk/presentation/framework/PresentationPropertyIds.h.
#pragma once

#include "qmk/presentation/framework/PresentationPropertyIds.h"

QMK_PM_PROPERTY_IDS_BEGIN(pm_printerhistory)
#include "qmk/presentation/printerhistory/PrinterHistoryPropertyIds.def"
QMK_PM_PROPERTY_IDS_END(pm_printerhistory, 17500, 17699)
