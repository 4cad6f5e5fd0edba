// A platform image drawn into a rectangle in graphic units with opacity (0
// transparent to 255 opaque) and stacking order: the roll-paper icons. The
// image and the rectangle are the creator's objects, shared.
#pragma once

#include "qmk/presentation/framework/IconDrawPresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class IconDrawPresentationModel : public IconDrawPresentationModelBase {
public:
    static std::shared_ptr<IconDrawPresentationModel> create();
    // create(), then setImageData, setDstRect_gunit, setAlpha, setZIndex.
    static std::shared_ptr<IconDrawPresentationModel>
    create(std::shared_ptr<OSImageData> image, std::shared_ptr<RectDoublePresentationModel> rect,
           int32_t alpha, int32_t zIndex);
};

} // namespace qmk::view_model
