// The property identifiers the tests' own model classes announce (reserve
// block 90000-90999).
#pragma once

#include "qmk/common/PropertyId.h"

// Keeps the names and numbers of the tests' properties in one list, which takes a macro and
// applies it to each pair. A new property needs only a new row here.
#define QMK_TEST_PROPERTY_IDS(X)                                                                   \
    X(Test_Value, 90000)                                                                           \
    X(Test_Ratio, 90001)                                                                           \
    X(Test_Name, 90002)                                                                            \
    X(Test_List, 90003)                                                                            \
    X(Test_Child, 90004)                                                                           \
    X(Test_ObservingValue, 90005)                                                                  \
    X(Test_ObservingInner, 90006)                                                                  \
    X(Test_ObservingInnerValue, 90007)                                                             \
    X(Test_Inner, 90008)

// Passes the list on with the bounds of its block. The rows use 90000 to 90008, so 90009 is the
// next free number.
QMK_PROPERTY_ID_AREA(test, 90000, 90999, QMK_TEST_PROPERTY_IDS)
