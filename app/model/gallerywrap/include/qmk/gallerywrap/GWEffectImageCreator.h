// Makes the images of a gallery-wrap frame's sides from the delivered
// pixels: the photo continued over the sides, blurred, the face's edges
// mirrored (blurred or not), or plain white or black. The image pipeline
// asks through createPreviewImage and createPrintImage, which run the
// installed makers (installSideImageMakers puts in the routines below; a
// test may install a double) and without one give the plain image.
//
// Photo pixels are pixels of the imported photo (the image data's spec
// size); data pixels are the delivered buffer's, a reduced copy in a
// preview. Every result is a new buffer; the input is never changed.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/ImageRect.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qmk::model {

class GWPrintImageDataParam;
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

    using PrintImageMaker = std::function<std::shared_ptr<ImageData>(
        const std::shared_ptr<ImageData>&, const ImageSize&, const GWPrintImageDataParam&)>;
    // The print image of a part of size with the side effect applied; the
    // plain image until a maker is installed.
    static std::shared_ptr<ImageData> createPrintImage(const std::shared_ptr<ImageData>& image,
                                                       const ImageSize& size,
                                                       const GWPrintImageDataParam& param);
    static void setPrintImageMaker(PrintImageMaker maker);

    // Installs makePreviewImage as the preview maker and makePrintImage, with
    // the band's needs the print parameters carry, as the print maker.
    static void installSideImageMakers();

    // The preview's side image: the face alone for the main part or without
    // sides, else by effect from the delivered (reduced) pixels.
    static std::shared_ptr<ImageData> makePreviewImage(const std::shared_ptr<ImageData>& image,
                                                       const GWImageDataParam& param);

    // What a print band needs of a side image, in destination pixels.
    struct PrintBand {
        ImageRect dstTrimRect_px;  // the part of the finished side image the band needs
        int32_t imageRotate = 0;   // the draw's rotation, 0 to 3 quarter turns
        bool isTop = false;        // the band holds the face's top edge
        bool isBottom = false;     // the band holds the face's bottom edge
        ImageRect dstWholeTrim_px; // the whole back image; its size scales the blur
        ImageRect dstMainRect_px;  // the face; its size bounds the mirror length
    };
    // A print band's side image of a part of that size.
    static std::shared_ptr<ImageData> makePrintImage(const std::shared_ptr<ImageData>& image,
                                                     const ImageSize& size,
                                                     const GWImageDataParam& param,
                                                     const PrintBand& band);

    // The rectangle measured in size units mapped onto the data's pixels.
    static ImageRect scaledCropRect(const std::shared_ptr<ImageData>& image, const ImageSize& size,
                                    const ImageRect& rect);
    // Data pixels per photo pixel along the photo's longer side.
    static double imageScale(const std::shared_ptr<ImageData>& image);
    // The image with its needed sides mirrored on: each side mirrors length
    // pixels of the face but never more than limit is wide or high; what is
    // missing is white. a and b are the band's top and bottom flags.
    static std::shared_ptr<ImageData> mirrorImage(const std::shared_ptr<ImageData>& image,
                                                  const ImageSize& size, int32_t length,
                                                  int32_t rotation, bool a, bool b,
                                                  const ImageSize& limit);
    // Which sides a band needs, by rotation; the top and bottom sides say
    // whether their strip takes the left and right corners.
    static bool needLeft(int32_t rotation, bool a, bool b);
    static bool needRight(int32_t rotation, bool a, bool b);
    static bool needTop(int32_t rotation, bool a, bool b, bool* leftCorner, bool* rightCorner);
    static bool needBottom(int32_t rotation, bool a, bool b, bool* leftCorner, bool* rightCorner);

    // 0.7 percent of the blurred rectangle's longer side scaled to the data
    // (preview) or to the destination (print); at least 1, and 1 for the
    // effects that do not blur.
    static int32_t calcPreviewBlurRadius_px(const std::shared_ptr<ImageData>& image,
                                            const GWImageDataParam& param);
    static int32_t calcPrintBlurRadius_px(const ImageSize& destination,
                                          const GWImageDataParam& param);
};

} // namespace qmk::model
