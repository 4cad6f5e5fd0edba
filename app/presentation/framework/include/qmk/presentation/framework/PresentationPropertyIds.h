// The presentation-model kit's form of an area's property identifiers (how an
// identifier is used: qmk/common/PropertyId.h). An area lists its identifiers
// in a list file beside its header, one line per identifier with its number,
// and its header reads the list once between the kit's two area macros:
//
//     // PrintSettingsPropertyIds.def
//     QMK_PM_PROPERTY_ID(PrintSettingsAreaPresentationModel_CurrentGWPreviewType, 16900)
//     QMK_PM_PROPERTY_ID(PrintSettingsAreaPresentationModel_IsExpanded, 16901)
//
//     // PrintSettingsPropertyIds.h
//     QMK_PM_PROPERTY_IDS_BEGIN(pm_printsettings)
//     #include "qmk/presentation/printsettings/PrintSettingsPropertyIds.def"
//     QMK_PM_PROPERTY_IDS_END(pm_printsettings, 16900, 17099)
//
// This makes the same constants and record as QMK_PROPERTY_ID_AREA: each
// qmk::model::pid::Name and the area's record qmk::model::pid_area::Area with
// its reserve block and the identifiers in the list's order. The list file
// may hold comments between its lines.
//
// How it works: BEGIN opens an inline namespace of pid for the area (so the
// constants are reached as pid::Name) and takes the value of __COUNTER__;
// each line declares its constant and the entry at its place 1, 2, 3, ... of
// the list; END gathers the entries in that order into the record.
#pragma once

#include "qmk/common/PropertyId.h"

#include <array>
#include <utility>

namespace qmk::view_model::detail {

// The entries at the places 1..N of an area's list, in order.
template <template <int> class At, int... Place>
constexpr std::array<model::PropertyIdEntry, sizeof...(Place)>
propertyIdEntries(std::integer_sequence<int, Place...>) {
    return {At<Place + 1>::entry...};
}

} // namespace qmk::view_model::detail

#define QMK_PM_PROPERTY_IDS_BEGIN(Area)                                                            \
    namespace qmk::model::pid {                                                                    \
    inline namespace Area##_ids {                                                                  \
        template <int Place> struct QmkPmIdAt_;                                                    \
        inline constexpr int qmkPmIdBase_ = __COUNTER__;

// One identifier of the list: the constant pid::Name and its entry.
#define QMK_PM_PROPERTY_ID(Name, Value)                                                            \
    inline constexpr ::qmk::model::PropertyId Name{Value};                                         \
    template <> struct QmkPmIdAt_<__COUNTER__ - qmkPmIdBase_> {                                    \
        static constexpr ::qmk::model::PropertyIdEntry entry{#Name, Name};                         \
    };

#define QMK_PM_PROPERTY_IDS_END(Area, First, Last)                                                 \
    inline constexpr auto qmkPmIdEntries_ =                                                        \
        ::qmk::view_model::detail::propertyIdEntries<QmkPmIdAt_>(                                  \
            std::make_integer_sequence<int, __COUNTER__ - qmkPmIdBase_ - 1>{});                    \
    }                                                                                              \
    }                                                                                              \
    namespace qmk::model::pid_area {                                                               \
    inline constexpr ::qmk::model::PropertyIdArea Area{                                            \
        #Area, First, Last, ::qmk::model::pid::Area##_ids::qmkPmIdEntries_.data(),                 \
        ::qmk::model::pid::Area##_ids::qmkPmIdEntries_.size()};                                    \
    }
