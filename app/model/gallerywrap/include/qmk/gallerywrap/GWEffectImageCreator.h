// Makes the images of a gallery-wrap frame's sides from the delivered
// pixels. The side-effect routines (mirror, blur, colour) come with the
// frame drawing; until then a preview is made by the installed maker, and
// without one the preview stays the plain image.
#pragma once

#include <functional>
#include <memory>

namespace qmk::model {

class GWImageDataParam;
class ImageData;

class GWEffectImageCreator {
public:
    using PreviewImageMaker = std::function<std::shared_ptr<ImageData>(
        const std::shared_ptr<ImageData>&, const GWImageDataParam&)>;

    // A new image with the side effect applied; the input is not changed.
    static std::shared_ptr<ImageData> createPreviewImage(const std::shared_ptr<ImageData>& image,
                                                         const GWImageDataParam& param);
    // Installs the routine behind createPreviewImage (empty: none).
    static void setPreviewImageMaker(PreviewImageMaker maker);
};

} // namespace qmk::model
