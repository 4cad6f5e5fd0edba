/*
 * Computes zoom factors for the preview, either from a preset table or by fitting a length in
 * hundredths of a millimetre, converted to points, into an area.
 */
#include "qmk/presentation/preview/CommonPreviewScaleCalculator.h"

#include <algorithm>
#include <map>

namespace qmk::view_model {

namespace {

const std::map<ZoomPresetID, double>& zoomPresetFactors() {
    static const std::map<ZoomPresetID, double> table = {
        {0, 1.0}, {1, 1.0}, {2, 4.0}, {3, 2.0}, {4, 1.0}, {5, 0.75}, {6, 0.5}, {7, 0.25},
    };
    return table;
}

} // namespace

// IDs 0 and 1 are in the table but do not count as presets.
bool CommonPreviewScaleCalculator::isPresetZoomID(ZoomPresetID id) {
    return id != 0 && id != 1 && zoomPresetFactors().contains(id);
}

double CommonPreviewScaleCalculator::calcPresetScaling(ZoomPresetID id) {
    const auto& table = zoomPresetFactors();
    const auto found = table.find(id);
    const double factor = found == table.end() ? 1.0 : found->second;
    // ID 3 gives 2.0 * 25.4 / 72, about 0.706; an unknown ID is treated as factor 1.0.
    return factor * 25.4 / 72.0;
}

double CommonPreviewScaleCalculator::calcScaling(ZoomPresetID id, int32_t width, int32_t height,
                                                 double areaWidth, double areaHeight) {
    if (width == 0 || height == 0) {
        return 0.0;
    }
    const double sx = areaWidth / hundredthsToPoints(width);
    // ID 1 fits both sides; other IDs fit the width alone.
    if (id == 1) {
        const double sy = areaHeight / hundredthsToPoints(height);
        return std::min(sx, sy);
    }
    return sx;
}

double CommonPreviewScaleCalculator::convertScalingToDisplayScaling(double scaling) {
    return scaling * kDisplayScalingFactor;
}

double CommonPreviewScaleCalculator::hundredthsToPoints(double length) {
    // 2540 is 25.4 mm, or 72 points.
    return length / 100.0 / 25.4 * 72.0;
}

} // namespace qmk::view_model
