// The preview's zoom arithmetic: the preset table, the fit rules and the
// percentage shown to the user. A scaling is the number of view points per
// point of paper; the shown percentage is scaling × 7200 / 25.4, so 100 %
// gives one view point per millimetre of paper.
#pragma once

#include "qmk/presentation/preview/PreviewTypes.h"

#include <cstdint>

namespace qmk::view_model {

class CommonPreviewScaleCalculator {
public:
    // 25.4 / 72 and 7200 / 25.4 as the nearest doubles.
    static constexpr double kPointToMillimetreScaling = 0.35277777777777775;
    static constexpr double kDisplayScalingFactor = 283.46456692913387;

    // True for the fixed percentages (2 to 7); false for the fit rules (0, 1)
    // and for any value outside the table.
    static bool isPresetZoomID(ZoomPresetID id);
    // The preset's factor × 25.4 / 72; a value outside the table gives the
    // 100 % scaling.
    static double calcPresetScaling(ZoomPresetID id);
    // The fit scaling of a width × height (1/100 mm) in an area (view
    // points): show all (1) the smaller of the two ratios, any other id the
    // width ratio; 0 for a width or height of 0.
    static double calcScaling(ZoomPresetID id, int32_t width, int32_t height, double areaWidth,
                              double areaHeight);
    static double convertScalingToDisplayScaling(double scaling);
    // n hundredths of a millimetre in points (divided by 100, by 25.4, then
    // times 72).
    static double hundredthsToPoints(double length);
};

} // namespace qmk::view_model
