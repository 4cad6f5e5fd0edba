// The transforms of the gallery-wrap whole view: the frames' union scaled
// for the zoom and centred, never turned. The model point (0, 0), not the
// union's corner, lands on the centring offset: p maps to s × p + (tx, ty).
// A scaling of 0 (a fit rule on a union of zero width or height) leaves the
// placement out, as the page transform does.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/PreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewTypes.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class AffineTransformPresentationModel;

class GWWholePreviewAffineTransformFactory {
public:
    static std::shared_ptr<AffineTransformPresentationModel>
    create100mmToGunit(ZoomPresetID zoom, const common::RectValue<int32_t>& framesRect,
                       const common::RectValue<double>& displayArea, int32_t marginX,
                       int32_t marginY);
    static std::shared_ptr<AffineTransformPresentationModel>
    createModelToGunit(ZoomPresetID zoom, const common::RectValue<int32_t>& framesRect,
                       const common::RectValue<double>& displayArea, int32_t marginX,
                       int32_t marginY);
    static std::shared_ptr<AffineTransformPresentationModel>
    createTransform(ZoomPresetID zoom, const common::RectValue<int32_t>& framesRect,
                    const common::RectValue<double>& displayArea, int32_t marginX, int32_t marginY,
                    const PreviewAffineTransformFactory::IntConversion& fInt,
                    const PreviewAffineTransformFactory::DoubleConversion& fDouble);
};

} // namespace qmk::view_model
