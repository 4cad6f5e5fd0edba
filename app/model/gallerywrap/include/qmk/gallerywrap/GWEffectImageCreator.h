// Makes the images of a gallery-wrap frame's sides from the delivered
// pixels. The side-effect routines (mirror, blur, colour) come with the
// frame drawing; until then a preview or print image is made by the
// installed maker, and without one it stays the plain image.
#pragma once

#include <functional>
#include <memory>

namespace qmk::model {

class GWImageDataParam;
class GWPrintImageDataParam;
class ImageData;
struct ImageSize;

class GWEffectImageCreator {
public:
    using PreviewImageMaker = std::function<std::shared_ptr<ImageData>(
        const std::shared_ptr<ImageData>&, const GWImageDataParam&)>;

    // A new image with the side effect applied; the input is not changed.
    static std::shared_ptr<ImageData> createPreviewImage(const std::shared_ptr<ImageData>& image,
                                                         const GWImageDataParam& param);
    // Installs the routine behind createPreviewImage (empty: none).
    static void setPreviewImageMaker(PreviewImageMaker maker);

    using PrintImageMaker = std::function<std::shared_ptr<ImageData>(
        const std::shared_ptr<ImageData>&, const ImageSize&, const GWPrintImageDataParam&)>;
    // The print image of a part of size with the side effect applied; the
    // plain image until a maker is installed.
    static std::shared_ptr<ImageData> createPrintImage(const std::shared_ptr<ImageData>& image,
                                                       const ImageSize& size,
                                                       const GWPrintImageDataParam& param);
    static void setPrintImageMaker(PrintImageMaker maker);
};

} // namespace qmk::model
