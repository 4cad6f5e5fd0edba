// The side images of gallery-wrap previews and prints, and the makers the
// image pipeline reaches them through.
#include "qmk/gallerywrap/GWEffectImageCreator.h"

#include "qmk/gallerywrap/GWPrintImageDataParam.h"
#include "qmk/image/ImageData.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace qmk::model {

namespace {

// One lock serves both makers. It and the makers are function-local statics, built at first use,
// so a maker can be set during static initialization without depending on the order of globals.
std::mutex& makerMutex() {
    static std::mutex mutex;
    return mutex;
}

GWEffectImageCreator::PreviewImageMaker& previewMaker() {
    static GWEffectImageCreator::PreviewImageMaker maker;
    return maker;
}

GWEffectImageCreator::PrintImageMaker& printMaker() {
    static GWEffectImageCreator::PrintImageMaker maker;
    return maker;
}

// Large side images are blurred piece by piece.
constexpr int kBlurTileLength = 5000;

// The spec carries the size of the photo the buffer was made from, while imageSize() is the size
// of the pixels held. The ratio of the two is the scale used throughout the preview code.
ImageSize photoSizeOf(const ImageData& image) {
    return ImageSize{image.imageDataSpec().width, image.imageDataSpec().height};
}

// Negative sides become 0 first; cast straight to uint32_t they would turn into huge sizes.
ImageSize sizeOf(const ImageRect& rect) {
    return ImageSize{static_cast<uint32_t>(std::max(0, rect.width)),
                     static_cast<uint32_t>(std::max(0, rect.height))};
}

GWPaintColor paintColorOf(GWFrameSideEffectType effect) {
    return effect == GWFrameSideEffectType::White ? GWPaintColor::White : GWPaintColor::Black;
}

// The radius is 0.7 percent of the longer side of the effect's rect, cut to a whole number, then
// scaled and cut again. A 4000-pixel side gives 28, and at scale 0.25 it gives 7. Because the base
// is cut before scaling, a side of 142 gives 0 at any scale and ends at the minimum of 1. Effects
// without blur get 1 as well.
int32_t blurRadius(const GWImageDataParam& param, double scaleX, double scaleY) {
    ImageRect r;
    switch (param.frameSideEffectType()) {
    case GWFrameSideEffectType::BlurImage:
        r = param.originalBackRect_px();
        break;
    case GWFrameSideEffectType::BlurMirrorImage:
        r = param.originalMainRect_px();
        break;
    default:
        return 1;
    }
    const auto base = static_cast<int32_t>(std::max(r.width, r.height) * 0.7 / 100.0);
    const auto radius = static_cast<int32_t>(base * std::max(scaleX, scaleY));
    return std::max(1, radius);
}

// Null passes through as null, so a failed crop or mirror before it needs no check of its own.
std::shared_ptr<ImageData> blurred(const std::shared_ptr<ImageData>& image, int32_t radius) {
    return image ? ImageData::blurImage(*image, radius, kBlurTileLength) : nullptr;
}

std::shared_ptr<ImageData> cropped(const std::shared_ptr<ImageData>& image, const ImageRect& rect) {
    return image ? image->cropImage(rect) : nullptr;
}

// cropped() for a buffer made here and held by no one else: its whole is
// itself when it already has the layout of a cut (packed gray or RGB rows,
// its spec of its size), not a copy of the same bytes.
std::shared_ptr<ImageData> croppedOwn(std::shared_ptr<ImageData> image, const ImageRect& rect) {
    if (!image) {
        return nullptr;
    }
    const ImageDataSpec& spec = image->imageDataSpec();
    const ImageSize size = image->imageSize();
    const bool gray = spec.colorFormat == ColorFormat::Gray;
    // For a 300-pixel RGB row with one-byte samples this gives 3 bytes a pixel, so the row must be
    // exactly 900 bytes to count as packed.
    const uint64_t pixelBytes = (gray ? 1u : 3u) * bytesPerSample(spec.bitDepth);
    const bool whole = rect.left == 0 && rect.top == 0 && rect.width == int32_t(size.width) &&
                       rect.height == int32_t(size.height) && rect.width > 0 && rect.height > 0;
    // Each of these must hold for the buffer to pass for a fresh cut: no row padding, no source
    // rect or file behind it, and exactly rowBytes × height bytes. If one fails, cropImage makes
    // the cut instead.
    const bool cutLayout = (gray || spec.colorFormat == ColorFormat::RGB) && pixelBytes > 0 &&
                           image->rowBytes() == pixelBytes * size.width &&
                           spec.width == size.width && spec.height == size.height &&
                           image->sourceRect().isZero() && !image->isFile() && image->data() &&
                           image->dataSize() == uint64_t{image->rowBytes()} * size.height;
    return whole && cutLayout ? image : image->cropImage(rect);
}

// Null, an unwanted margin or a width of 0 or less returns the image as it came, which lets
// mirrorImage chain these calls without checks between them.
std::shared_ptr<ImageData> withMargin(std::shared_ptr<ImageData> image, GWMarginType side,
                                      int32_t width, bool wanted) {
    if (!image || !wanted || width <= 0) {
        return image;
    }
    return image->addMargin(side, width, GWPaintColor::White);
}

} // namespace

std::shared_ptr<ImageData>
GWEffectImageCreator::createPreviewImage(const std::shared_ptr<ImageData>& image,
                                         const GWImageDataParam& param) {
    PreviewImageMaker maker;
    {
        // The maker is copied under the lock and called after it is released, so a slow render
        // does not hold up other threads and a maker may itself set makers without a deadlock.
        // With no maker set, the image comes back unchanged.
        const std::lock_guard lock(makerMutex());
        maker = previewMaker();
    }
    return maker ? maker(image, param) : image;
}

void GWEffectImageCreator::setPreviewImageMaker(PreviewImageMaker maker) {
    const std::lock_guard lock(makerMutex());
    previewMaker() = std::move(maker);
}

std::shared_ptr<ImageData>
GWEffectImageCreator::createPrintImage(const std::shared_ptr<ImageData>& image,
                                       const ImageSize& size, const GWPrintImageDataParam& param) {
    // Same pattern as createPreviewImage: copy under the lock, call outside it.
    PrintImageMaker maker;
    {
        const std::lock_guard lock(makerMutex());
        maker = printMaker();
    }
    return maker ? maker(image, size, param) : image;
}

void GWEffectImageCreator::setPrintImageMaker(PrintImageMaker maker) {
    const std::lock_guard lock(makerMutex());
    printMaker() = std::move(maker);
}

void GWEffectImageCreator::installSideImageMakers() {
    setPreviewImageMaker(&GWEffectImageCreator::makePreviewImage);
    setPrintImageMaker([](const std::shared_ptr<ImageData>& image, const ImageSize& size,
                          const GWPrintImageDataParam& param) {
        // The band is filled by position, so these values must stay in the order of PrintBand's
        // fields: trim rect, rotation, top flag, bottom flag, whole trim, main rect.
        const PrintBand band{param.dstTrimRect_px(),  static_cast<int32_t>(param.imageRotate()),
                             param.isTop(),           param.isBottom(),
                             param.dstWholeTrim_px(), param.dstMainRect_px()};
        return makePrintImage(image, size, param, band);
    });
}

std::shared_ptr<ImageData>
GWEffectImageCreator::makePreviewImage(const std::shared_ptr<ImageData>& image,
                                       const GWImageDataParam& param) {
    if (!image) {
        return nullptr;
    }
    const ImageSize photo = photoSizeOf(*image);
    // The param's rects are in photo pixels and are brought to buffer pixels here. For a 120x80
    // buffer of a 480x320 photo, {40, 40, 400, 240} becomes {10, 10, 100, 60}.
    const ImageRect main = scaledCropRect(image, photo, param.originalMainRect_px());
    // The Main type wins over the effect, and with no outside length there is no side to make, so
    // both end in the plain main crop.
    if (param.imageType() == GWImageType::Main || param.outsideLength_px() == 0) {
        return image->cropImage(main);
    }
    const ImageRect back = scaledCropRect(image, photo, param.originalBackRect_px());
    // The side length is scaled like the rects, by the ratio of the photo's longer side, and
    // truncated.
    const auto length = static_cast<int32_t>(param.outsideLength_px() * imageScale(image));
    switch (param.frameSideEffectType()) {
    case GWFrameSideEffectType::Image:
        return image->cropImage(back);
    case GWFrameSideEffectType::BlurImage:
        return blurred(image->cropImage(back), calcPreviewBlurRadius_px(image, param));
    case GWFrameSideEffectType::MirrorImage:
    case GWFrameSideEffectType::BlurMirrorImage: {
        auto cut = image->cropImage(main);
        // The blur comes before the mirroring, so the mirrored sides repeat the blurred pixels of
        // the face they touch.
        if (cut && param.frameSideEffectType() == GWFrameSideEffectType::BlurMirrorImage) {
            cut = blurred(cut, calcPreviewBlurRadius_px(image, param));
        }
        // Passing the cut's own size makes the scale inside mirrorImage 1. As the limit, it keeps
        // a strip from being longer than the cut's shorter side. Both flags are true because a
        // preview shows all four sides.
        return cut ? mirrorImage(cut, cut->imageSize(), length, 0, true, true, cut->imageSize())
                   : nullptr;
    }
    case GWFrameSideEffectType::White:
    case GWFrameSideEffectType::Black:
        // The painted image takes the back rect's size in photo pixels, not scaled to the buffer:
        // a 120-wide buffer of a 480-wide photo gives a 480-wide result.
        return image->paintImage(sizeOf(param.originalBackRect_px()),
                                 paintColorOf(param.frameSideEffectType()));
    }
    return nullptr;
}

std::shared_ptr<ImageData>
GWEffectImageCreator::makePrintImage(const std::shared_ptr<ImageData>& image, const ImageSize& size,
                                     const GWImageDataParam& param, const PrintBand& band) {
    if (!image) {
        return nullptr;
    }
    // The main part is handed back as the same pointer, before any file is read or any trim
    // applied.
    if (param.imageType() == GWImageType::Main) {
        return image;
    }
    auto data = image;
    // A buffer that stands for pixels in a cache file is read in first.
    if (image->isFile() && !image->sourceRect().isZero()) {
        data = image->partImageData(image->sourceRect());
        if (!data) {
            return nullptr;
        }
    }
    if (param.outsideLength_px() == 0) {
        return data;
    }
    const ImageRect& trim = band.dstTrimRect_px;
    // Mirrored strips are capped by the band's main rect rather than by the pixels in data.
    const ImageSize limit = sizeOf(band.dstMainRect_px);
    const int32_t length = param.outsideLength_px();
    switch (param.frameSideEffectType()) {
    case GWFrameSideEffectType::Image:
        return data;
    case GWFrameSideEffectType::BlurImage:
        // The blurred buffer belongs to this call alone, so croppedOwn may return it without a
        // copy when the trim covers it all. The radius follows the whole trim's size, not this
        // band's trim.
        return croppedOwn(
            blurred(data, calcPrintBlurRadius_px(sizeOf(band.dstWholeTrim_px), param)), trim);
    // cropped() is used here, not croppedOwn(), because mirrorImage returns its input when no side
    // is needed, and that input can be the caller's own buffer.
    case GWFrameSideEffectType::MirrorImage:
        return cropped(
            mirrorImage(data, size, length, band.imageRotate, band.isTop, band.isBottom, limit),
            trim);
    case GWFrameSideEffectType::BlurMirrorImage: {
        const auto blur =
            blurred(data, calcPrintBlurRadius_px(sizeOf(band.dstWholeTrim_px), param));
        if (!blur) {
            return nullptr;
        }
        // What is mirrored is the blur made just above, so even an unmirrored result is not the
        // caller's buffer and croppedOwn applies.
        return croppedOwn(mirrorImage(blur, blur->imageSize(), length, band.imageRotate, band.isTop,
                                      band.isBottom, limit),
                          trim);
    }
    case GWFrameSideEffectType::White:
    case GWFrameSideEffectType::Black:
        return image->paintImage(image->imageSize(), paintColorOf(param.frameSideEffectType()));
    }
    return nullptr;
}

// Maps a rect given in the coordinates of size to the pixels of image. Each field is divided by
// the scale and truncated on its own. A null or empty image returns the rect unchanged; a size
// with a zero side returns an empty rect.
ImageRect GWEffectImageCreator::scaledCropRect(const std::shared_ptr<ImageData>& image,
                                               const ImageSize& size, const ImageRect& rect) {
    if (!image || image->imageSize().width == 0 || image->imageSize().height == 0) {
        return rect;
    }
    const double fx = double(size.width) / image->imageSize().width;
    const double fy = double(size.height) / image->imageSize().height;
    if (fx == 0.0 || fy == 0.0) {
        return ImageRect{};
    }
    return ImageRect{static_cast<int32_t>(rect.left / fx), static_cast<int32_t>(rect.top / fy),
                     static_cast<int32_t>(rect.width / fx), static_cast<int32_t>(rect.height / fy)};
}

// Uses the longer side of the photo, and the height when it is square. Only the height needs a
// zero check, since a width greater than the height cannot be 0.
double GWEffectImageCreator::imageScale(const std::shared_ptr<ImageData>& image) {
    if (!image) {
        return 0.0;
    }
    const ImageSize photo = photoSizeOf(*image);
    if (photo.width > photo.height) {
        return double(image->imageSize().width) / photo.width;
    }
    return photo.height == 0 ? 0.0 : double(image->imageSize().height) / photo.height;
}

// Joins flipped strips of the face to its sides. Left and right come first, then top and bottom
// strips that also cover the corners. Any failed step leaves result null, which skips the
// remaining sides and is returned.
std::shared_ptr<ImageData>
GWEffectImageCreator::mirrorImage(const std::shared_ptr<ImageData>& image, const ImageSize& size,
                                  int32_t length, int32_t rotation, bool a, bool b,
                                  const ImageSize& limit) {
    if (!image) {
        return nullptr;
    }
    const auto clampTo = [length](uint32_t side) {
        return std::max<int64_t>(1, std::min<int64_t>(length, side));
    };
    // The strip is as long as the side asks but no longer than either side of limit; rest is what
    // white must fill. Length 500 with a 300x200 limit gives m = 200 and rest = 300. The floor of
    // 1 keeps the strip from being empty, and then m can exceed length, so margins depend on
    // short_ and not on rest alone.
    const auto m = static_cast<int32_t>(std::min(clampTo(limit.width), clampTo(limit.height)));
    const int32_t rest = std::abs(length - m);
    const bool short_ = m < length;
    const auto W = static_cast<int32_t>(image->imageSize().width);
    const auto H = static_cast<int32_t>(image->imageSize().height);

    std::shared_ptr<ImageData> result = image;
    if (needLeft(rotation, a, b)) {
        // Strips are cut from image, not from result, which has already grown; W and H therefore
        // stay the face's own measures.
        const auto strip = image->flipHorizontal(scaledCropRect(image, size, {0, 0, m, H}));
        result = strip ? ImageData::jointHorizontalImage(*strip, *result) : nullptr;
        // The white goes on after the join, so it lies outside the mirrored strip and the strip
        // still touches the face.
        result = withMargin(result, GWMarginType::Left, rest, short_);
    }
    if (result && needRight(rotation, a, b)) {
        const auto strip = image->flipHorizontal(scaledCropRect(image, size, {W - m, 0, m, H}));
        result = strip ? ImageData::jointHorizontalImage(*result, *strip) : nullptr;
        result = withMargin(result, GWMarginType::Right, rest, short_);
    }
    bool leftCorner = false;
    bool rightCorner = false;
    // When a top or bottom strip is needed, the corner flags agree with needLeft and needRight for
    // the same rotation, so a corner is made exactly where a side was joined.
    if (result && needTop(rotation, a, b, &leftCorner, &rightCorner)) {
        const auto cut = image->cropImage(scaledCropRect(image, size, {0, 0, W, m}));
        auto strip = cut ? cut->flipVertical(leftCorner, rightCorner) : nullptr;
        // White is added beside a corner only where that side got white too, which keeps the strip
        // as wide as result: 300 + 200 + 300 + 200 + 300 = 1300 for a 300-wide face with m = 200
        // and rest = 300.
        strip = withMargin(strip, GWMarginType::Top, rest, short_);
        strip = withMargin(strip, GWMarginType::Left, rest, short_ && leftCorner);
        strip = withMargin(strip, GWMarginType::Right, rest, short_ && rightCorner);
        result = strip ? ImageData::jointVerticalImage(*strip, *result) : nullptr;
    }
    // needBottom overwrites both corner flags, so nothing carries over from the top.
    if (result && needBottom(rotation, a, b, &leftCorner, &rightCorner)) {
        const auto cut = image->cropImage(scaledCropRect(image, size, {0, H - m, W, m}));
        auto strip = cut ? cut->flipVertical(leftCorner, rightCorner) : nullptr;
        strip = withMargin(strip, GWMarginType::Bottom, rest, short_);
        strip = withMargin(strip, GWMarginType::Left, rest, short_ && leftCorner);
        strip = withMargin(strip, GWMarginType::Right, rest, short_ && rightCorner);
        result = strip ? ImageData::jointVerticalImage(*result, *strip) : nullptr;
    }
    return result;
}

// The flags a and b are the band's isTop and isBottom. At rotation 0 and 2 they decide top and
// bottom while left and right are always made; at 1 and 3 it is the reverse. Any other rotation
// needs no side, and mirrorImage then returns the face itself.
bool GWEffectImageCreator::needLeft(int32_t rotation, bool a, bool b) {
    switch (rotation) {
    case 0:
    case 2:
        return true;
    case 1:
        return a;
    case 3:
        return b;
    default:
        return false;
    }
}

bool GWEffectImageCreator::needRight(int32_t rotation, bool a, bool b) {
    switch (rotation) {
    case 0:
    case 2:
        return true;
    case 1:
        return b;
    case 3:
        return a;
    default:
        return false;
    }
}

namespace {

// Writes both corners on every call, even when the side is not needed; either pointer may be null.
bool sideNeed(bool result, bool left, bool right, bool* leftCorner, bool* rightCorner) {
    if (leftCorner) {
        *leftCorner = left;
    }
    if (rightCorner) {
        *rightCorner = right;
    }
    return result;
}

} // namespace

// Rotation 2 swaps the flags against rotation 0, so b asks for the top. At 1 and 3 the top is
// always made and the flags only choose its corners.
bool GWEffectImageCreator::needTop(int32_t rotation, bool a, bool b, bool* leftCorner,
                                   bool* rightCorner) {
    switch (rotation) {
    case 0:
        return sideNeed(a, a, a, leftCorner, rightCorner);
    case 1:
        return sideNeed(true, a, b, leftCorner, rightCorner);
    case 2:
        return sideNeed(b, b, b, leftCorner, rightCorner);
    case 3:
        return sideNeed(true, b, a, leftCorner, rightCorner);
    default:
        return sideNeed(false, false, false, leftCorner, rightCorner);
    }
}

bool GWEffectImageCreator::needBottom(int32_t rotation, bool a, bool b, bool* leftCorner,
                                      bool* rightCorner) {
    switch (rotation) {
    case 0:
        return sideNeed(b, b, b, leftCorner, rightCorner);
    case 1:
        return sideNeed(true, a, b, leftCorner, rightCorner);
    case 2:
        return sideNeed(a, a, a, leftCorner, rightCorner);
    case 3:
        return sideNeed(true, b, a, leftCorner, rightCorner);
    default:
        return sideNeed(false, false, false, leftCorner, rightCorner);
    }
}

// The scale is buffer pixels over photo pixels. A photo side of 0 gives scale 0 for that axis
// instead of a division by zero.
int32_t GWEffectImageCreator::calcPreviewBlurRadius_px(const std::shared_ptr<ImageData>& image,
                                                       const GWImageDataParam& param) {
    if (!image) {
        return 1;
    }
    const ImageSize photo = photoSizeOf(*image);
    const double sx = photo.width == 0 ? 0.0 : double(image->imageSize().width) / photo.width;
    const double sy = photo.height == 0 ? 0.0 : double(image->imageSize().height) / photo.height;
    return blurRadius(param, sx, sy);
}

// The scale is the destination over the rect the effect blurs, so both must describe the same
// area. For effects without blur the choice of rect does not matter, since blurRadius returns 1.
int32_t GWEffectImageCreator::calcPrintBlurRadius_px(const ImageSize& destination,
                                                     const GWImageDataParam& param) {
    const ImageRect r = param.frameSideEffectType() == GWFrameSideEffectType::BlurImage
                            ? param.originalBackRect_px()
                            : param.originalMainRect_px();
    const double sx = r.width <= 0 ? 0.0 : double(destination.width) / r.width;
    const double sy = r.height <= 0 ? 0.0 : double(destination.height) / r.height;
    return blurRadius(param, sx, sy);
}

} // namespace qmk::model
