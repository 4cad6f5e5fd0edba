// The overlay of the gallery-wrap image-edit window in view points: the
// frame set's outline (z 1), each frame's outline (z 2 up, in list order) and
// the eight resize knobs on the frame set (z 12 to 19). Rectangles given in
// frame-set points go through the frame-set transform (to image pixels) and
// then the pixel-to-view transform. Every call makes new drawing items.
#pragma once

#include "qmk/common/RectDouble.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"

#include <memory>
#include <vector>

namespace qmk::view_model {

class GWImageEditAuxiliaryDrawFactory {
public:
    static std::vector<std::shared_ptr<RectDrawDoublePresentationModel>>
    createAuxiliaryDraws(const AffineTransformPresentationModel& frameSetTransform,
                         const AffineTransformPresentationModel& pixelToView,
                         const model::RectDouble& frameSet,
                         const std::vector<model::RectDouble>& frames);
};

} // namespace qmk::view_model
