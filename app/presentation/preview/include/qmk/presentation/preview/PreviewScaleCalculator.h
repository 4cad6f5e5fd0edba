// The scaling of an ordinary page's preview: a preset's fixed scaling, or
// the fit rule after the page is turned for a quarter-turned preview, widened
// to the roll in the roll-paper preview and the roll icons' room is taken
// off the area.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <cstdint>

namespace qmk::model {
class RollPaperInfo;
}

namespace qmk::view_model {

class PreviewScaleCalculator {
public:
    // View points per paper point; 0 for a fit rule on a paper of zero
    // width or height.
    static double calcScaling(const common::RectValue<int32_t>& paper,
                              const common::RectValue<double>& area, ZoomPresetID zoom,
                              common::AffineTransformRotateType rotate, PreviewTypeID previewType,
                              const model::RollPaperInfo* rollPaper);
    // The scaling the paper transforms use: calcScaling.
    static double calcInternalUseScaling(const common::RectValue<int32_t>& paper,
                                         const common::RectValue<double>& area, ZoomPresetID zoom,
                                         common::AffineTransformRotateType rotate,
                                         PreviewTypeID previewType,
                                         const model::RollPaperInfo* rollPaper);
    // The percentage shown to the user, untruncated.
    static double calcDisplayScaling(const common::RectValue<int32_t>& paper,
                                     const common::RectValue<double>& area, ZoomPresetID zoom,
                                     common::AffineTransformRotateType rotate,
                                     PreviewTypeID previewType,
                                     const model::RollPaperInfo* rollPaper);
};

} // namespace qmk::view_model
