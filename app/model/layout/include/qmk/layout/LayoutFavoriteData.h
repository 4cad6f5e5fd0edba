// The layout's part of the favourite records: the layout settings, the page
// list, its pages and their image slots, as the favourite file stores them.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/layout/LayoutDefinitions.h"
#include "qmk/layout/TextFavoriteData.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace qmk::model::favorite {

// An identifier with its display name ("ID", "Name"). A new record has
// identifier -1 and no name; the name is shown, never used to look up.
template <typename ID> class IDNameData {
public:
    IDNameData() = default;
    IDNameData(ID identifier, std::string displayName)
        : id(identifier)
        , name(std::move(displayName)) {}

    // A name and a non-negative identifier.
    bool isValid() const {
        if constexpr (std::is_signed_v<ID>) {
            return !name.empty() && id >= 0;
        } else {
            return !name.empty();
        }
    }

    ID id = static_cast<ID>(-1);
    std::string name;
};

struct MarginAlignmentData : IDNameData<MarginAlignmentID> {
    using IDNameData::IDNameData;
};
struct CenterAlignmentData : IDNameData<CenterAlignmentID> {
    using IDNameData::IDNameData;
};
struct PositionTypeData : IDNameData<PositionTypeID> {
    using IDNameData::IDNameData;
};

// "Setting": the user's choices of the layout settings and the text part.
struct LayoutSettingData {
    bool isApplyingAllPages = true;             // "IsApplyingAllPages"
    bool isApplyingAllImages = false;           // "IsApplyingAllImages"
    MarginAlignmentData currentMarginAlignment; // "CurrentMarginAlignment"
    CenterAlignmentData currentCenterAlignment; // "CurrentCenterAlignment" (optional)
    PositionTypeData currentImagePositionType;  // "CurrentImagePositionType"
    bool isBlackBlankArea = false;              // "IsBlackBlankArea"
    bool canBorderlessLayout = false;           // "CanBorderlessLayout"
    bool isBorderlessLayout = false;            // "IsBorderlessLayout"
    TextData text;                              // "Text" (optional)

    // The centre alignment is not looked at: older records have none.
    bool isValid() const {
        return currentMarginAlignment.isValid() && currentImagePositionType.isValid();
    }
};

// "ImageSlot"
struct ImageSlotInfoData {
    bool isAspectRatioFixed = true;  // "IsAspectRatioFixed"
    common::RectValue<int32_t> rect; // "Rect": "Left", "Top", "Width", "Height"
    bool isInscribed = false;        // "IsInscribed"
    // The slot's rotation relative to its base rotation (0 to 3); filled when
    // the layout captures the slot, not stored in the file, -1 when unknown.
    RelativeImageRotate relativeRotate = -1;
};

// The farthest a stored slot may reach from the paper's origin, in 1/100 mm:
// twice the longest slot the layout allows (18 m). A slot beyond it lies
// outside any paper; a record holding one is damaged.
constexpr int32_t kMaxStoredSlotReach = 3600000;

inline bool isPlaceableSlotRect(const common::RectValue<int32_t>& rect) {
    const auto within = [](int32_t value, int32_t low) {
        return value >= low && value <= kMaxStoredSlotReach;
    };
    return within(rect.left, -kMaxStoredSlotReach) && within(rect.top, -kMaxStoredSlotReach) &&
           within(rect.width, 0) && within(rect.height, 0);
}

// "Page"
struct LayoutPageInfoData {
    std::vector<ImageSlotInfoData> imageSlots; // "ImageSlots"
};

struct LayoutInfoData {
    // 0 portrait, 1 landscape; 0xFFFFFFFF (-1 in the file) when unset.
    uint32_t orientation = 0;              // "CurrentOrientation"
    uint32_t currentLayoutPageIndex = 0;   // "CurrentLayoutPageIndex"
    std::vector<LayoutPageInfoData> pages; // "Pages"

    bool hasOnlyPlaceableSlots() const {
        for (const auto& page : pages) {
            for (const auto& slot : page.imageSlots) {
                if (!isPlaceableSlotRect(slot.rect)) {
                    return false;
                }
            }
        }
        return true;
    }
};

} // namespace qmk::model::favorite
