/*
 * Works out the pixel size at which to request an image so that it suits its place in the preview.
 * The destination gives the length, the trim or the whole image gives the aspect ratio, and a
 * trimmed result is scaled up to cover the full image.
 */
#include "qmk/presentation/preview/DefaultPreviewCalculator.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageItem.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"

#include <algorithm>
#include <cstdint>

namespace qmk::view_model {

namespace {

// Converting a negative double to an unsigned type is undefined, so such values become 0.
uint32_t truncatedPixels(double value) {
    return value <= 0.0 ? 0u : static_cast<uint32_t>(value);
}

} // namespace

model::ImageSize DefaultPreviewCalculator::getDrawImageSize() const {
    const auto image = findDrawnImage();
    if (!image) {
        return {};
    }
    const auto draw = m_imageDraw->getModel();
    model::ImageSize pixels;
    m_imageRoot.imageSize(*draw->getImageID(), &pixels);
    const auto item = image->findImageItem(m_imageDraw->getModel()->getImageItemId());
    if (!item) {
        return {};
    }

    const auto dst = m_imageDraw->getDstRect();
    const common::RectValue<int32_t> dstRect =
        dst ? dst->toRectIntType() : common::RectValue<int32_t>{};
    double drawLength = 0.0;
    if (m_transform != nullptr) {
        const auto mapped = m_transform->convertRect(dstRect);
        drawLength = std::max(mapped.width, mapped.height);
    } else {
        // Without a transform, hundredths of a millimetre become millimetres: 21000 gives 210.
        drawLength = std::max(dstRect.width / 100.0, dstRect.height / 100.0);
    }

    const model::Rect trim = item->getTrimRect_px();
    const bool trimmed = trim.getWidth() != 0 && trim.getHeight() != 0;
    double aspect = 0.0;
    if (trimmed) {
        aspect = static_cast<double>(trim.getWidth()) / static_cast<double>(trim.getHeight());
    } else if (pixels.height != 0) {
        aspect = static_cast<double>(pixels.width) / static_cast<double>(pixels.height);
    }
    if (aspect <= 0.0) {
        // An image without pixels: nothing to ask for.
        return {};
    }

    // Small draws are still requested with a length of at least 100.
    const auto length = static_cast<uint32_t>(std::max(100.0, drawLength));
    const double lengthD = length;
    model::ImageSize size;
    // Inscribed images put the length on the longer side, others on the shorter. With aspect 1.5
    // and length 300 that gives 300 by 200 or 450 by 300.
    if (m_imageDraw->getIsInscribed() ? aspect >= 1.0 : aspect < 1.0) {
        size = {length, truncatedPixels(lengthD / aspect)};
    } else {
        size = {truncatedPixels(aspect * lengthD), length};
    }
    // A 3000 wide trim of a 6000 wide image, shown 300 wide, needs the whole image at 600.
    if (trimmed) {
        size.width = truncatedPixels(pixels.width * (static_cast<double>(size.width) /
                                                     static_cast<double>(trim.getWidth())));
        size.height = truncatedPixels(pixels.height * (static_cast<double>(size.height) /
                                                       static_cast<double>(trim.getHeight())));
    }
    // Truncation can turn a very thin side into 0.
    size.width = std::max(size.width, 1u);
    size.height = std::max(size.height, 1u);
    return size;
}

} // namespace qmk::view_model
