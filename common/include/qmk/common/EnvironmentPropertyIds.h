// The property identifiers of the environment model. Numbers from the design
// are written out; properties without one take the next free number of the
// reserve block 10500-10599. How an area declares its identifiers:
// qmk/common/PropertyId.h.
#pragma once

#include "qmk/common/PropertyId.h"

#define QMK_ENVIRONMENT_PROPERTY_IDS(X)                                                            \
    X(Environment_CurrentLanguageID, 119)                                                          \
    X(Environment_CurrentLanguageType, 120)                                                        \
    X(Environment_CurrentUnitType, 121)                                                            \
    X(Environment_CurrentFloatingPointType, 10500)                                                 \
    X(Environment_LaunchType, 10501)

QMK_PROPERTY_ID_AREA(environment, 10500, 10599, QMK_ENVIRONMENT_PROPERTY_IDS)
