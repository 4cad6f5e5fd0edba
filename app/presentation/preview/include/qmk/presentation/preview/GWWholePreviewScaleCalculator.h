// The zoom arithmetic of the gallery-wrap whole view: the frames' union is
// shown unturned and without roll-paper icons, so the presets and fit rules
// apply to it directly.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <cstdint>

namespace qmk::view_model {

class GWWholePreviewScaleCalculator {
public:
    // A preset's scaling, else the fit rule of the rectangle's size (1/100
    // mm) in the area's size (view points).
    static double calcScaling(const common::RectValue<int32_t>& rect,
                              const common::RectValue<double>& area, ZoomPresetID zoom);
    // The scaling the transform uses: calcScaling.
    static double calcInternalUseScaling(const common::RectValue<int32_t>& rect,
                                         const common::RectValue<double>& area, ZoomPresetID zoom);
    // The percentage shown for the whole view.
    static double calcDisplayScaling(const common::RectValue<int32_t>& rect,
                                     const common::RectValue<double>& area, ZoomPresetID zoom);
};

} // namespace qmk::view_model
