// The property identifiers of the print job model and its draw items.
// Numbers from the design are written out; properties without one take the
// next free number of the reserve block 14500-14999 (the print settings keep
// 14000-14499). How an area declares its identifiers: qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_PRINTJOB_PROPERTY_IDS(X) X(RequestStatusInfo_RequestStatus, 793)

QMK_PROPERTY_ID_AREA(printjob, 14500, 14999, QMK_PRINTJOB_PROPERTY_IDS)
