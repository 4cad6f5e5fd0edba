// The property identifiers of the printer dialogs' observable presentation
// models: the printer entry's mark and bound record, and the area's block
// 17500-17699 for identifiers of its own. How an area declares its
// identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PM_PRINTERHISTORY_PROPERTY_IDS(X)                                                      \
    X(PrinterInfoPresentationModel_IsTarget, 628)                                                  \
    X(PrinterInfoPresentationModel_Model, 629)

QMK_PROPERTY_ID_AREA(pm_printerhistory, 17500, 17699, QMK_PM_PRINTERHISTORY_PROPERTY_IDS)
