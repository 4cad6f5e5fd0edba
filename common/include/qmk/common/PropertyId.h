// The identifier a model or presentation model announces a property change
// under. Observers compare it and change tracking records it; the values never
// leave the running application.
//
// The type has no enumerators: each area declares its own identifiers in a
// header beside its models, so a new property rebuilds only that area and what
// includes it. The header lists the identifiers once, as Class_Property and
// number, and hands the list to QMK_PROPERTY_ID_AREA with the area's reserve
// block (the lines of the list end in a backslash):
//
//     #define QMK_LAYOUT_PROPERTY_IDS(X)
//         X(ImageSlotInfo_Rect_100mm, 253)
//         X(Layout_SwitchAlignment, 351)
//     QMK_PROPERTY_ID_AREA(layout, 11000, 11999, QMK_LAYOUT_PROPERTY_IDS)
//
// This makes the constants qmk::model::pid::ImageSlotInfo_Rect_100mm, ... and
// the area's record qmk::model::pid_area::layout. (The presentation areas
// list theirs in a list file that the presentation-model kit reads into the
// same constants and record: qmk/presentation/framework/PresentationPropertyIds.h.)
// Where a property's number is known from the design it is written out; a
// property without one takes the next free number of its area's reserve block:
//
//     common value types                               none (design numbers only)
//     main model (mediator)                            10000-10499
//     environment                                      10500-10599
//     layout document model                            11000-11999
//     layout generation and pattern print              12000-12999
//     images                                           13000-13999
//     print settings, print job                        14000-14999
//     colour management, gallery wrap, user data       15000-15999
//     presentation models                              16000-17999
//     tests only                                       90000-90999
//
// Every area's record is listed in tests/PropertyIdAreasTest.cpp, which checks
// that no number is declared twice and that each area's numbers from 10000 up
// lie in its own block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qmk::model {

enum class PropertyId : int32_t {};

struct PropertyIdEntry {
    const char* name;
    PropertyId id;
};

// One area's identifiers and its reserve block (empty when last < first).
struct PropertyIdArea {
    const char* name;
    int32_t reserveFirst;
    int32_t reserveLast;
    const PropertyIdEntry* entries;
    size_t count;
};

} // namespace qmk::model

#define QMK_PROPERTY_ID_CONSTANT_(Name, Value)                                                     \
    inline constexpr ::qmk::model::PropertyId Name{Value};
#define QMK_PROPERTY_ID_ENTRY_(Name, Value) {#Name, ::qmk::model::PropertyId{Value}},

// Declares the identifiers of LIST in qmk::model::pid and the area's record
// qmk::model::pid_area::Area. Used at file scope.
#define QMK_PROPERTY_ID_AREA(Area, First, Last, LIST)                                              \
    namespace qmk::model::pid {                                                                    \
    LIST(QMK_PROPERTY_ID_CONSTANT_)                                                                \
    }                                                                                              \
    namespace qmk::model::pid_area {                                                               \
    inline constexpr ::qmk::model::PropertyIdEntry Area##Entries_[] = {                            \
        LIST(QMK_PROPERTY_ID_ENTRY_)};                                                             \
    inline constexpr ::qmk::model::PropertyIdArea Area{                                            \
        #Area, First, Last, Area##Entries_, sizeof(Area##Entries_) / sizeof(Area##Entries_[0])};   \
    }
