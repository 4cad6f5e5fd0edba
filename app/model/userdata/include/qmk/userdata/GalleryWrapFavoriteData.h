// The gallery wrap's part of the favourite records: the frame setting, as the
// favourite file stores it under "GalleryWrap" "FrameSetting".
#pragma once

#include "qmk/common/Length100mm.h"
#include "qmk/common/SizeValue.h"
#include "qmk/userdata/LayoutFavoriteData.h"

#include <cstdint>
#include <string>
#include <utility>

namespace qmk::model::favorite {

// A length in 1/100 mm is valid when it is not negative and not the "no
// length" marker.
inline bool isValidLength100mm(int32_t length) {
    return Length100mm::isValid(length, false);
}

// "CurrentImageSplit": "Type", "Name".
struct GWImageSplitInfoData {
    int32_t type = 0;
    std::string name;
    bool isValid() const { return !name.empty(); }
};

// "CurrentFrameSize": "Type", "ID", "Name", "Size", "IsCustom".
struct GWFrameSizeInfoData {
    int32_t type = 0;
    std::string id;
    std::string name;
    common::SizeValue<int32_t> size;
    bool isCustom = false;
    bool isValid() const { return !id.empty() || !name.empty(); }
};

// "CurrentFrameThickness": "ID", "Name", "Thickness", "IsCustom".
struct GWFrameThicknessInfoData {
    int32_t id = 0;
    std::string name;
    int32_t thickness = 0;
    bool isCustom = false;
    bool isValid() const { return !name.empty() && isValidLength100mm(thickness); }
};

// "FoldingAmount": "IsUsing", "Length".
struct GWFoldingAmountData {
    bool isUsing = false;
    int32_t length = 0;
    bool isValid() const { return isValidLength100mm(length); }
};

// "CurrentFrameSideEffect": "Type", "Name".
struct GWFrameSideEffectInfoData {
    int32_t type = 0;
    std::string name;
    bool isValid() const { return !name.empty(); }
};

// "FrameSetting".
struct GWFrameSettingInfoData {
    GWFrameSettingInfoData() = default;
    // Registration marks off, with the values of a new record.
    GWFrameSettingInfoData(GWImageSplitInfoData split, GWFrameSizeInfoData size, bool rotated,
                           GWFrameThicknessInfoData thick, GWFoldingAmountData folding,
                           GWFrameSideEffectInfoData effect, bool foldLine)
        : currentImageSplit(std::move(split))
        , currentFrameSize(std::move(size))
        , isImageRotate90(rotated)
        , currentFrameThickness(std::move(thick))
        , foldingAmount(folding)
        , currentFrameSideEffect(std::move(effect))
        , hasFoldLine(foldLine) {}

    GWImageSplitInfoData currentImageSplit;           // "CurrentImageSplit"
    GWFrameSizeInfoData currentFrameSize;             // "CurrentFrameSize"
    bool isImageRotate90 = false;                     // "IsImageRotate90" (optional)
    GWFrameThicknessInfoData currentFrameThickness;   // "CurrentFrameThickness"
    GWFoldingAmountData foldingAmount;                // "FoldingAmount"
    GWFrameSideEffectInfoData currentFrameSideEffect; // "CurrentFrameSideEffect"
    bool hasFoldLine = false;                         // "HasFoldLine"
    bool isUsingRegistrationMarks = false;            // "IsUsingRegistrationMarks"
    RegistrationMarksData registrationMarks;          // not stored

    bool isValid() const {
        return currentImageSplit.isValid() && currentFrameSize.isValid() &&
               currentFrameThickness.isValid() && foldingAmount.isValid() &&
               currentFrameSideEffect.isValid();
    }
};

// "GalleryWrap".
struct GalleryWrapData {
    GalleryWrapData() = default;
    explicit GalleryWrapData(GWFrameSettingInfoData setting)
        : frameSetting(std::move(setting)) {}
    GWFrameSettingInfoData frameSetting; // "FrameSetting"
    bool isValid() const { return frameSetting.isValid(); }
};

} // namespace qmk::model::favorite
