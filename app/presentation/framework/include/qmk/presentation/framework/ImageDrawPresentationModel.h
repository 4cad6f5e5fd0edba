// One image draw of the page-rendering model as the previews draw it: the
// image data (the model's own object), the source rectangle in its pixels,
// the destination rectangle, opacity, rotation, stacking order, the
// inscribed flag and the state of the asynchronous request for the pixels.
// Obtained through convert; observable itself.
//
// createImageAsync asks the model draw for pixels of a size. While the
// request runs the item keeps its image data and RequestStatus is 1; at the
// completion (on the main loop) the new source rectangle, the new image
// data and then RequestStatus 2 arrive as property changes.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/presentation/framework/ImageDrawPresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class ImageDrawPresentationModel : public ImageDrawPresentationModelBase {
public:
    static std::shared_ptr<ImageDrawPresentationModel> create();

    // Nothing for a zero width or height or without a live model draw.
    void createImageAsync(model::ImageCacheSystemID system, uint32_t width, uint32_t height);
    // Asks again at the pixel size of the image data held; nothing without
    // image data or a live model draw.
    void reloadImage(model::ImageCacheSystemID system);
};

} // namespace qmk::view_model
