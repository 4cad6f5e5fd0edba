// The corrections' part of the favourite records: the seven corrections, the
// darker tone, the monochrome tone, contrast and point, the current tone-curve
// channel and the five tone curves, as the favourite file stores them under
// "CorrectionSettings". Plain values; the corrections fill and read them.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/image/ColorTypes.h"

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace qmk::model::favorite {

// A point ("X", "Y").
struct PointData {
    PointData() = default;
    PointData(int32_t px, int32_t py)
        : x(px)
        , y(py) {}
    explicit PointData(const Point& point)
        : x(point.getX())
        , y(point.getY()) {}

    int32_t x = 0;
    int32_t y = 0;
};

// One curve: its channel and anchors ("Anchors") in curve order.
struct ToneCurveData {
    ToneCurveChannelID channel = ToneCurveChannelID::RGB;
    std::vector<PointData> anchors;
    // Holds at least one anchor.
    bool isValid() const { return !anchors.empty(); }
};

// "ToneCurves": "RGB", "Red", "Green", "Blue", "Gray".
struct ToneCurveSetData {
    ToneCurveData rgb;
    ToneCurveData red;
    ToneCurveData green;
    ToneCurveData blue;
    ToneCurveData gray;
    // At least one of the five curves is valid.
    bool isValid() const {
        return rgb.isValid() || red.isValid() || green.isValid() || blue.isValid() ||
               gray.isValid();
    }
};

// "CurrentMonochroTone": "ID", "Name", "Point".
struct MonochroToneDataData {
    MonochromeID id = -1;
    std::string name;
    PointData point;
    // A name and a non-negative identifier.
    bool isValid() const { return !name.empty() && id >= 0; }
};

// "CurrentMonochroContrasty": "ID", "Name". The identifiers run negative, so
// only the name counts.
struct MonochromeContrastyDataData {
    MonochromeContrastyID id = -1;
    std::string name;
    bool isValid() const { return !name.empty(); }
};

// "CurrentToneCurveChannel": "ID", "Name".
struct ToneCurveChannelData {
    ToneCurveChannelID id = static_cast<ToneCurveChannelID>(-1);
    std::string name;
    bool isValid() const { return !name.empty() && static_cast<int32_t>(id) >= 0; }
};

// "CorrectionSettings". INT_MIN marks a value the record does not hold.
struct CorrectionSettingsData {
    int32_t colorBalanceC = INT_MIN;
    int32_t colorBalanceY = INT_MIN;
    int32_t colorBalanceM = INT_MIN;
    int32_t brightness = INT_MIN;
    int32_t contrast = INT_MIN;
    int32_t highlight = INT_MIN;
    int32_t shadow = INT_MIN;
    bool applyDarkerTone = false;
    int32_t darkerToneValue = INT_MIN;
    MonochromeContrastyDataData currentMonochroContrasty;
    MonochroToneDataData currentMonochroTone;
    PointData monochromePoint;
    ToneCurveChannelData currentToneCurveChannel;
    ToneCurveSetData toneCurves;

    static bool isValidValue(int32_t value) { return value != INT_MIN; }
    // None of the seven corrections and the darker-tone value is unset.
    bool isValid() const {
        for (const int32_t value : {colorBalanceC, colorBalanceY, colorBalanceM, brightness,
                                    contrast, highlight, shadow, darkerToneValue}) {
            if (!isValidValue(value)) {
                return false;
            }
        }
        return true;
    }
};

} // namespace qmk::model::favorite
