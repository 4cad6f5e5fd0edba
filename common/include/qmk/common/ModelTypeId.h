// Model type identifiers used by change tracking.
#pragma once

#include <cstdint>

namespace qmk::model {

// The kinds of tracked model. 16 means "not registered".
enum class ModelTypeId : int32_t {
    Favorite = 0,
    Unused1 = 1,
    Printer = 2,
    PrintSetting = 3,
    ColorManagement = 4,
    CorrectionSetting = 5,
    ImageRoot = 6,
    MasterImage = 7,
    Layout = 8,
    GalleryWrap = 9,
    LayoutCategory = 10,
    Unused11 = 11,
    OtherSetting = 12,
    Thumbnail = 13,
    Unused14 = 14,
    PatternPrint = 15,
    None = 16,
};

// Iteration over all tracked types: for (auto t = begin(t0); t != end(t0); ++t)
// visits 0 to 15.
constexpr ModelTypeId begin(ModelTypeId) {
    return ModelTypeId::Favorite;
}
constexpr ModelTypeId end(ModelTypeId) {
    return ModelTypeId::None;
}
constexpr ModelTypeId operator*(ModelTypeId t) {
    return t;
}
constexpr ModelTypeId& operator++(ModelTypeId& t) {
    t = static_cast<ModelTypeId>(static_cast<int32_t>(t) + 1);
    return t;
}

} // namespace qmk::model
