// The on-screen drawings of the gallery-wrap whole preview: a dark band
// over each gap between neighbouring frames of a split image, row gaps first
// and then column gaps, at z 3010 and up, at least one view point thick.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/preview/CommonAuxiliaryDrawCreator.h"

#include <cstdint>

namespace qmk::model {
class IGalleryWrapAccessor;
class IGWFrameSettingAccessor;
} // namespace qmk::model

namespace qmk::view_model {

class GWWholeAuxiliaryDrawFactory {
public:
    // None for a frame thickness of 0, a single frame or no split. The
    // union rectangle of all frames is in 1/100 mm.
    static CommonAuxiliaryDrawCreator::RectDrawList
    createAuxiliaryDrawContents(const model::IGalleryWrapAccessor& galleryWrap,
                                const model::IGWFrameSettingAccessor& frameSetting,
                                const AffineTransformPresentationModel& transform,
                                const common::RectValue<int32_t>& unionRect);
};

} // namespace qmk::view_model
