// The layout's part of the favourite records: the layout type, the layout
// settings with registration marks and texts, the page list, its pages and
// their image slots, as the favourite file stores them.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/common/SizeValue.h"
#include "qmk/userdata/TextFavoriteData.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <climits>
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
    IDNameData(const IDNameData&) = default;
    IDNameData(IDNameData&&) noexcept = default;
    IDNameData& operator=(const IDNameData&) = default;
    IDNameData& operator=(IDNameData&&) noexcept = default;
    virtual ~IDNameData() = default;

    // A name and a non-negative identifier.
    virtual bool isValid() const {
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

// "RegistrationMarks": the marks printed for cutting and aligning.
struct RegistrationMarksData {
    static constexpr int32_t kUnsetOffset = INT_MIN;

    bool isUsingCornerMarks = false;       // "IsUsingCornerMarks"
    int32_t currentCornerMarksType = -1;   // "CurrentCornerMarksType"
    bool isUsingCenterMarks = false;       // "IsUsingCenterMarks"
    int32_t offsetPosition = kUnsetOffset; // "OffsetPosition"
    bool isUsingInnerCornerMarks = false;  // "IsUsingInnerCornerMarks" (optional)
    bool canUsingInnerCornerMarks = false; // "CanUsingInnerCornerMarks" (optional)

    // Corner marks need a type and an offset; without them centre or inner
    // corner marks must be in use, with an offset.
    bool isValid() const;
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
    bool isUsingRegistrationMarks = false;      // "IsUsingRegistrationMarks"
    RegistrationMarksData registrationMarks;    // "RegistrationMarks"
    TextData text;                              // "Text" (optional)

    // The centre alignment is not looked at: older records have none.
    bool isValid() const {
        return currentMarginAlignment.isValid() && currentImagePositionType.isValid();
    }
};

// A rectangle that may be unset: all four values INT_MIN.
struct RectData {
    RectData() = default;
    explicit RectData(const common::RectValue<int32_t>& value)
        : rect(value) {}
    RectData& operator=(const common::RectValue<int32_t>& value) {
        rect = value;
        return *this;
    }
    common::RectValue<int32_t> rect{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    // Set in at least one of its four values.
    bool isValid() const {
        return rect != common::RectValue<int32_t>{INT_MIN, INT_MIN, INT_MIN, INT_MIN};
    }
};

// A text slot's rectangle and text; part of no settings file.
struct TextSlotInfoData {
    RectData rect;
    std::string text;
};

// A size in 1/100 mm; part of no settings file.
struct Size100mmData {
    common::SizeValue<int32_t> size;
    common::SizeValue<int32_t> getSize() const { return size; }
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

    // At least one page and a set orientation.
    bool isValid() const { return !pages.empty() && static_cast<int32_t>(orientation) >= 0; }
    // Keeps the first page only, without its slots; the current page index
    // becomes 0, or -1 when there was no page. A nesting favourite is
    // reduced so when it is loaded.
    void removeAllPagesExceptFirstPage();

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

// "CurrentLayoutTypeInfo": a layout type ("LayoutType", "ID", "Name",
// "PresetLayoutType"). Written fields depend on the type, the others keep
// their values.
struct LayoutTypeInfoData {
    uint32_t type = 0;
    std::string name;
    std::string layoutID;
    uint32_t presetLayoutType = 5;

    // Both types set (a -1 from the file is unset) and a name.
    bool isValid() const {
        return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(presetLayoutType) >= 0 &&
               !name.empty();
    }
};

// "Layout".
struct LayoutData {
    LayoutTypeInfoData currentLayoutTypeInfo; // "CurrentLayoutTypeInfo"
    LayoutSettingData setting;                // "Setting"
    LayoutInfoData currentLayoutInfo;         // "CurrentLayoutInfo"

    bool isValid() const {
        return currentLayoutTypeInfo.isValid() && setting.isValid() && currentLayoutInfo.isValid();
    }
};

} // namespace qmk::model::favorite
