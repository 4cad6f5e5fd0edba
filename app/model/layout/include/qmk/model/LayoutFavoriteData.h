// The layout's part of the favourite records: the page list, its pages and
// their image slots, as the favourite file stores them.
#pragma once

#include "qmk/common/RectValue.h"

#include <cstdint>
#include <vector>

namespace qmk::model::favorite {

// "ImageSlot"
struct ImageSlotInfoData {
    bool isAspectRatioFixed = true;  // "IsAspectRatioFixed"
    common::RectValue<int32_t> rect; // "Rect": "Left", "Top", "Width", "Height"
    bool isInscribed = false;        // "IsInscribed"
};

// "Page"
struct LayoutPageInfoData {
    std::vector<ImageSlotInfoData> imageSlots; // "ImageSlots"
};

struct LayoutInfoData {
    uint32_t orientation = 0;              // "CurrentOrientation"
    uint32_t currentLayoutPageIndex = 0;   // "CurrentLayoutPageIndex"
    std::vector<LayoutPageInfoData> pages; // "Pages"
};

} // namespace qmk::model::favorite
