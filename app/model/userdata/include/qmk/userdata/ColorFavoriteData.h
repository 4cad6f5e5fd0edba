// The colour part of the favourite records: colour management, and the image
// corrections with monochrome toning and the five tone curves, as the
// favourite file stores them.
#pragma once

#include "qmk/common/PointValue.h"
#include "qmk/common/RgbaColorValue.h"
#include "qmk/userdata/LayoutFavoriteData.h"

#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model::favorite {

// "X", "Y".
using PointData = common::PointValue<int32_t>;

// A colour; part of no settings file.
struct RgbaColorData {
    RgbaColorData() = default;
    explicit RgbaColorData(const common::RgbaColorValue& value)
        : color(value) {}
    common::RgbaColorValue color;
};

// "CurrentColorMode": 0 ICC profile, 1 driver matching, 2 none, 3 grayscale.
struct ColorModeData : IDNameData<int32_t> {
    using IDNameData::IDNameData;
};
// "CurrentMatchingMethod": the rendering intent.
struct MatchingMethodData : IDNameData<int32_t> {
    using IDNameData::IDNameData;
};

// "CurrentProfile": "IsAuto", "FileName", "FilePath".
struct ProfileDataData {
    bool isAuto = false;
    std::string fileName;
    std::string filePath;
    bool isValid() const { return isAuto || (!fileName.empty() && !filePath.empty()); }
};

// "ColorManagement".
struct ColorManagementData {
    ColorModeData currentColorMode;              // "CurrentColorMode"
    ProfileDataData currentProfile;              // "CurrentProfile"
    MatchingMethodData currentMatchingMethod;    // "CurrentMatchingMethod"
    bool canUsingBlackPointCompensation = false; // "CanUsingBlackPointCompensation"
    bool isUsingBlackPointCompensation = false;  // "IsUsingBlackPointCompensation"
    bool canSoftProofing = false;                // "CanSoftProofing"
    bool isSoftProofing = false;                 // "IsSoftProofing"
    bool canHRP = false;                         // "CanHRP"
    bool isHRP = false;                          // "IsHRP"
    bool isLRP = false;                          // "IsLRP"
    int32_t lrpSettingID = 0;                    // "LRPSettingID"

    // Only an ICC profile mode (identifier 0) needs the profile and the
    // matching method.
    bool isValid() const {
        return currentColorMode.isValid() &&
               (currentColorMode.id != 0 ||
                (currentProfile.isValid() && currentMatchingMethod.isValid()));
    }
};

// "CurrentMonochroContrasty": valid with a name whatever the identifier.
struct MonochromeContrastyDataData : IDNameData<int32_t> {
    using IDNameData::IDNameData;
    bool isValid() const override { return !name.empty(); }
};
// "CurrentMonochroTone": "ID", "Name", "Point".
struct MonochroToneDataData : IDNameData<int32_t> {
    using IDNameData::IDNameData;
    PointData point;
};
// "CurrentToneCurveChannel".
struct ToneCurveChannelData : IDNameData<int32_t> {
    using IDNameData::IDNameData;
};

// One curve ("RGB", "Red", ...): "ID" (its channel) and "Anchors".
struct ToneCurveData {
    ToneCurveData() = default;
    ToneCurveData(int32_t curveChannel, std::vector<PointData> points)
        : channel(curveChannel)
        , anchors(std::move(points)) {}
    int32_t channel = 0;
    std::vector<PointData> anchors;
    bool isValid() const { return !anchors.empty(); }
};

// "ToneCurves": RGB, red, green, blue, gray.
struct ToneCurveSetData {
    ToneCurveSetData() = default;
    // A null curve stays empty.
    ToneCurveSetData(const ToneCurveData* rgbCurve, const ToneCurveData* redCurve,
                     const ToneCurveData* greenCurve, const ToneCurveData* blueCurve,
                     const ToneCurveData* grayCurve) {
        const ToneCurveData* given[] = {rgbCurve, redCurve, greenCurve, blueCurve, grayCurve};
        ToneCurveData* own[] = {&rgb, &red, &green, &blue, &gray};
        for (int i = 0; i < 5; ++i) {
            if (given[i]) {
                *own[i] = *given[i];
            }
        }
    }
    ToneCurveData rgb, red, green, blue, gray;
    bool isValid() const {
        return rgb.isValid() || red.isValid() || green.isValid() || blue.isValid() ||
               gray.isValid();
    }
};

// "CorrectionSettings". INT_MIN is an unset value.
struct CorrectionSettingsData {
    static constexpr int32_t kUnset = INT_MIN;
    static bool isValidValue(int32_t value) { return value != kUnset; }

    int32_t colorBalanceC = kUnset;                       // "ColorBalanceC"
    int32_t colorBalanceY = kUnset;                       // "ColorBalanceY"
    int32_t colorBalanceM = kUnset;                       // "ColorBalanceM"
    int32_t brightness = kUnset;                          // "Brightness"
    int32_t contrast = kUnset;                            // "Contrast"
    int32_t highlight = kUnset;                           // "Highlight"
    int32_t shadow = kUnset;                              // "Shadow"
    bool applyDarkerTone = false;                         // "ApplyDarkerTone"
    int32_t darkerToneValue = kUnset;                     // "DarkerToneValue"
    MonochromeContrastyDataData currentMonochroContrasty; // "CurrentMonochroContrasty"
    MonochroToneDataData currentMonochroTone;             // "CurrentMonochroTone"
    PointData monochromePoint;                            // "MonochromePoint"
    ToneCurveChannelData currentToneCurveChannel;         // "CurrentToneCurveChannel"
    ToneCurveSetData toneCurves;                          // "ToneCurves"

    // Every correction value set.
    bool isValid() const {
        for (int32_t value : {colorBalanceC, colorBalanceY, colorBalanceM, brightness, contrast,
                              highlight, shadow, darkerToneValue}) {
            if (!isValidValue(value)) {
                return false;
            }
        }
        return true;
    }
};

} // namespace qmk::model::favorite
