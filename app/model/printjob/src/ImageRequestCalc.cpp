/*
 * Works out how many pixels an image needs for its place on the page and which of them a given
 * canvas band shows. The constructor does the sizing once, through calc() or, for a gallery wrap
 * back image, calcForGWBackImage(), and leaves the results in members. The band queries are const
 * and read those results: getDstTrim_px() turns a device band into image pixels, and the draw
 * rectangle, the source crop and the border test start from its answer. Pixel rectangles use the
 * image's own unrotated axes and device rectangles those of the page; the rotation switches
 * convert between them.
 */
#include "qmk/printjob/ImageRequestCalc.h"

#include "qmk/gallerywrap/GWImageDataParam.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace qmk::model {

namespace {

// Nearest, halves away from zero.
int roundInt(double v) {
    return static_cast<int>(std::round(v));
}
int truncInt(double v) {
    return static_cast<int>(v);
}
int floorInt(double v) {
    return static_cast<int>(std::floor(v));
}
int ceilInt(double v) {
    return static_cast<int>(std::ceil(v));
}
// A zero divisor gives 0 instead of infinity or NaN, so an empty rectangle yields a ratio that can
// be tested, as getDstImageDrawRect_100mm() does with a == 0.0.
double ratioOf(double a, double b) {
    return b == 0.0 ? 0.0 : a / b;
}
// True for the quarter turns 1 and 3, where width and height trade places: 1 | 2 and 3 | 2 are
// both 3, while 0 | 2 and 2 | 2 are 2.
bool turned(ImageRotate r) {
    return (r | 2) == 3;
}
// An all-zero rectangle stands for no trim. One at 0,0 with a real size is not zero, so a trim
// that starts in the corner is still honoured.
bool isZero(const Rect& r) {
    return r.getLeft() == 0 && r.getTop() == 0 && r.getWidth() == 0 && r.getHeight() == 0;
}
// Equality means the image is used at its own resolution, so trims can be taken over without
// scaling.
bool sameSize(const Size& q, const ImageSize& i) {
    return static_cast<uint32_t>(q.getWidth()) == i.width &&
           static_cast<uint32_t>(q.getHeight()) == i.height;
}
bool isMirror(GWFrameSideEffectType e) {
    return e == GWFrameSideEffectType::MirrorImage || e == GWFrameSideEffectType::BlurMirrorImage;
}

} // namespace

std::shared_ptr<ImageRequestCalc>
ImageRequestCalc::create(std::shared_ptr<ImageDraw> draw, const ImageSize& imageSize,
                         const Rect& trim, std::shared_ptr<common::AffineTransform> transform,
                         bool zoom, std::shared_ptr<Resolution> resolution) {
    return std::make_shared<ImageRequestCalc>(std::move(draw), imageSize, trim,
                                              std::move(transform), zoom, std::move(resolution));
}

// Sizing runs inside the constructor, so draw_ and resolution_ must be set before it:
// isGalleryWrapBackImage() reads the first and pixelSizeOf() the second.
ImageRequestCalc::ImageRequestCalc(std::shared_ptr<ImageDraw> draw, const ImageSize& imageSize,
                                   const Rect& trim,
                                   std::shared_ptr<common::AffineTransform> transform, bool zoom,
                                   std::shared_ptr<Resolution> resolution)
    : imageSize_(imageSize)
    , deviceDrawRect_(std::make_shared<RectDouble>())
    , trim_(trim.getLeft(), trim.getTop(), trim.getWidth(), trim.getHeight())
    , draw_(std::move(draw))
    , transform_(std::move(transform))
    , resolution_(std::move(resolution))
    , dstImageSize_(Size::create())
    , zoom_(zoom) {
    // pixelSizeOf() dereferences the resolution without a check, so a null one is replaced by a
    // default-constructed value.
    if (!resolution_) {
        resolution_ = std::make_shared<Resolution>();
    }
    if (isGalleryWrapBackImage()) {
        calcForGWBackImage();
    } else {
        calc();
    }
}

// Picks the sizing path and also guards the queries that go on to dereference draw_: true implies
// that draw_ and its wrap parameters are present.
bool ImageRequestCalc::isGalleryWrapBackImage() const {
    const auto gw = draw_ ? draw_->gwImageDataParam() : nullptr;
    return gw && gw->imageType() == GWImageType::Back;
}

// The two axes can round differently, so the shorter side length is reported. An image that is not
// a wrap's back gives 0.
int ImageRequestCalc::getDstOutsideLength_px() const {
    return isGalleryWrapBackImage() ? std::min(outsideLengthX_, outsideLengthY_) : 0;
}

// When inscribed, shrinks s to the aspect ratio of fit and centres it; otherwise s comes back
// unchanged. A fit of 300 x 200 in an s of 1000 x 1000 gives a = 1.5 against b = 1, so the full
// width is kept, the height becomes 666 and the top moves down by 167. On an inscribed quarter
// turn fit is swapped in place, so callers pass a local they do not use again.
Rect ImageRequestCalc::getDstImageDrawRect_100mm(const Rect& s, Size& fit, bool inscribed,
                                                 ImageRotate rotate) {
    if (!inscribed) {
        return Rect(s.getLeft(), s.getTop(), s.getWidth(), s.getHeight());
    }
    if (turned(rotate)) {
        fit.swap();
    }
    const double a = ratioOf(fit.getWidth(), fit.getHeight());
    const double b = ratioOf(s.getWidth(), s.getHeight());
    if (a >= b) {
        const int height = a == 0.0 ? 0 : truncInt(s.getWidth() / a);
        return Rect(s.getLeft(), s.getTop() + truncInt((s.getHeight() - height) * 0.5),
                    s.getWidth(), height);
    }
    const int width = truncInt(a * s.getHeight());
    return Rect(s.getLeft() + truncInt((s.getWidth() - width) * 0.5), s.getTop(), width,
                s.getHeight());
}

// Converts a page rectangle to pixels at the output resolution. The product is formed in 64 bits,
// since a resolution of 600000 times a width of 21000 is 12,600,000,000 and overflows an int.
Size ImageRequestCalc::pixelSizeOf(const Rect& d) const {
    const int64_t w = int64_t{resolution_->horizontal} * d.getWidth();
    const int64_t h = int64_t{resolution_->vertical} * d.getHeight();
    Size p(roundInt(static_cast<double>(w) / 2540.0), roundInt(static_cast<double>(h) / 2540.0));
    // d lies in page axes and the image in its own, so a quarter turn exchanges the two lengths.
    // The callers rely on the result being in image axes.
    if (draw_ && turned(draw_->getRotate())) {
        p.swap();
    }
    return p;
}

// Without zoom the image is not enlarged: if either side exceeds the source, both go back to the
// source size, and sameSize() then holds. dstImageSize_ is replaced here, so callers must bind
// their reference to it after this call.
void ImageRequestCalc::clampToImage() {
    if (!zoom_ && (static_cast<uint32_t>(dstImageSize_->getWidth()) > imageSize_.width ||
                   static_cast<uint32_t>(dstImageSize_->getHeight()) > imageSize_.height)) {
        dstImageSize_ = Size::create(static_cast<int32_t>(imageSize_.width),
                                     static_cast<int32_t>(imageSize_.height));
    }
}

// Sizes an ordinary image in four cases, by whether it has a trim and whether it is inscribed. The
// drawn rectangle D and its pixel size P come first, then a size for the whole image that suits P,
// and last the visible part of it, dstWholeTrim_.
void ImageRequestCalc::calc() {
    const ImageSize& I = imageSize_;
    const Rect& T = trim_;
    const bool trimmed = !isZero(T);
    const bool inscribed = draw_ && draw_->getIsInscribed();
    const ImageRotate rotate = draw_ ? draw_->getRotate() : 0;
    Size fit = trimmed ? Size(T.getWidth(), T.getHeight())
                       : Size(static_cast<int32_t>(I.width), static_cast<int32_t>(I.height));
    const auto dst = draw_ ? draw_->getDstRect() : nullptr;
    const Rect D = getDstImageDrawRect_100mm(dst ? *dst : Rect(), fit, inscribed, rotate);
    if (transform_) {
        *deviceDrawRect_ = transform_->convertRect(D);
    }
    const Size P = pixelSizeOf(D);

    Size C;
    // C takes the trim's aspect ratio around P, and the whole image is scaled by the same factor
    // as the trim: an image 4000 wide with a trim 2000 wide and C 1000 wide becomes 4000 / 2 =
    // 2000.
    if (trimmed && !inscribed) {
        C = P.getCircumscribedSize(ratioOf(T.getWidth(), T.getHeight()));
        dstImageSize_ = Size::create(roundInt(I.width / ratioOf(T.getWidth(), C.getWidth())),
                                     roundInt(I.height / ratioOf(T.getHeight(), C.getHeight())));
    } else if (trimmed) {
        // D already has the trim's shape, so P is the trim's size in pixels: P 1000 wide for a
        // trim of half the image's width gives 1000 / 0.5 = 2000.
        dstImageSize_ = Size::create(roundInt(P.getWidth() / ratioOf(T.getWidth(), I.width)),
                                     roundInt(P.getHeight() / ratioOf(T.getHeight(), I.height)));
    } else if (!inscribed) {
        dstImageSize_ = Size::create(P.getCircumscribedSize(ratioOf(I.width, I.height)));
    } else {
        dstImageSize_ = Size::create(P);
    }
    clampToImage();
    const Size& Q = *dstImageSize_;
    // Also true after a clamp. C and P no longer fit the image's scale then, so the branches below
    // take the trim itself.
    const bool same = sameSize(Q, I);

    if (trimmed && !inscribed) {
        Rect t(T.getLeft(), T.getTop(), T.getWidth(), T.getHeight());
        if (!same) {
            t = Rect(truncInt(T.getLeft() / ratioOf(I.width, Q.getWidth())),
                     truncInt(T.getTop() / ratioOf(I.height, Q.getHeight())), C.getWidth(),
                     C.getHeight());
        }
        // s is brought into image axes to match t. n is then centred in t, so the excess is cut
        // equally from both sides: t at 10 with a width of 100 and an n 80 wide starts at 20.
        Size s(D.getWidth(), D.getHeight());
        if (turned(rotate)) {
            s.swap();
        }
        const Size n = s.getInscribedSize(Size(t.getWidth(), t.getHeight()));
        dstWholeTrim_ =
            Rect(t.getLeft() + (t.getWidth() - n.getWidth()) / 2,
                 t.getTop() + (t.getHeight() - n.getHeight()) / 2, n.getWidth(), n.getHeight());
    } else if (!trimmed && !inscribed) {
        const Size n = P.getInscribedSize(Q);
        dstWholeTrim_ = Rect((Q.getWidth() - n.getWidth()) / 2, (Q.getHeight() - n.getHeight()) / 2,
                             n.getWidth(), n.getHeight());
    } else if (trimmed) {
        dstWholeTrim_ = same ? Rect(T.getLeft(), T.getTop(), T.getWidth(), T.getHeight())
                             : Rect(truncInt(T.getLeft() / ratioOf(I.width, Q.getWidth())),
                                    truncInt(T.getTop() / ratioOf(I.height, Q.getHeight())),
                                    P.getWidth(), P.getHeight());
    } else {
        // The zero rectangle tells the band queries, through isZero(), to measure against the
        // complete dstImageSize_.
        dstWholeTrim_ = Rect();
    }
}

// Sizes a gallery wrap's back image. dstWholeTrim_ is the main face with its sides and
// dstMainRect_ the face alone, in the same coordinates. The constructor calls this only when
// isGalleryWrapBackImage() holds, so draw_ and gw are not null.
void ImageRequestCalc::calcForGWBackImage() {
    const ImageSize& I = imageSize_;
    const Rect& T = trim_;
    const auto gw = draw_->gwImageDataParam();
    Size fit(T.getWidth(), T.getHeight());
    const auto dst = draw_->getDstRect();
    const Rect D = getDstImageDrawRect_100mm(dst ? *dst : Rect(), fit, draw_->getIsInscribed(),
                                             draw_->getRotate());
    if (transform_) {
        *deviceDrawRect_ = transform_->convertRect(D);
    }
    const Size P = pixelSizeOf(D);

    const auto effect = gw->frameSideEffectType();
    const ImageRect& m = gw->originalMainRect_px();
    const ImageRect& b = gw->originalBackRect_px();
    const int o = gw->outsideLength_px();
    const Size B(m.width + 2 * o, m.height + 2 * o);
    Size Mp = P;
    // Mirrored sides are made from the face, so the image has to supply just the face. A face 1000
    // wide with o = 100 gives B = 1200; with P 600 wide each side takes 0.5 * 100 = 50 and Mp is
    // 500. Without the subtraction the image would be sized for the sides too.
    if (isMirror(effect)) {
        const int my = roundInt(ratioOf(P.getHeight(), B.getHeight()) * o);
        const int mx = roundInt(ratioOf(P.getWidth(), B.getWidth()) * o);
        Mp = Size(P.getWidth() - 2 * mx, P.getHeight() - 2 * my);
    }
    dstImageSize_ = Size::create(roundInt(Mp.getWidth() / ratioOf(T.getWidth(), I.width)),
                                 roundInt(Mp.getHeight() / ratioOf(T.getHeight(), I.height)));
    clampToImage();
    const Size& Q = *dstImageSize_;
    const bool same = sameSize(Q, I);

    if (isMirror(effect)) {
        // These coordinates start at the corner of the finished picture, sides included, and not
        // at that of the image. mirrorCrop() brings the trim's position back in.
        dstWholeTrim_ = Rect(0, 0, B.getWidth(), B.getHeight());
        dstMainRect_ = Rect(o, o, m.width, m.height);
        if (!same) {
            dstWholeTrim_ = Rect(0, 0, P.getWidth(), P.getHeight());
            // sx and sy are source pixels per output pixel: 1200 / 600 = 2 puts the face at 100 /
            // 2 = 50 with a width of 1000 / 2 = 500. Rounding down keeps the scaled face from
            // passing the edge of dstWholeTrim_.
            const double sx = ratioOf(B.getWidth(), dstWholeTrim_.getWidth());
            const double sy = ratioOf(B.getHeight(), dstWholeTrim_.getHeight());
            dstMainRect_ = Rect(floorInt(ratioOf(o, sx)), floorInt(ratioOf(o, sy)),
                                floorInt(ratioOf(m.width, sx)), floorInt(ratioOf(m.height, sy)));
        }
    } else {
        dstWholeTrim_ = Rect(b.left, b.top, b.width, b.height);
        dstMainRect_ = Rect(m.left, m.top, m.width, m.height);
        if (!same) {
            const double sx = ratioOf(I.width, Q.getWidth());
            const double sy = ratioOf(I.height, Q.getHeight());
            // The size comes from P and is not scaled from b, so it agrees with the drawn area to
            // the pixel. The face's size is then scaled by the ratio of b to that result.
            dstWholeTrim_ = Rect(roundInt(ratioOf(b.left, sx)), roundInt(ratioOf(b.top, sy)),
                                 P.getWidth(), P.getHeight());
            dstMainRect_ =
                Rect(floorInt(ratioOf(m.left, sx)), floorInt(ratioOf(m.top, sy)),
                     floorInt(ratioOf(m.width, ratioOf(b.width, dstWholeTrim_.getWidth()))),
                     floorInt(ratioOf(m.height, ratioOf(b.height, dstWholeTrim_.getHeight()))));
        }
    }
    // Half of what the face leaves free on each axis, halves rounded up: 601 against 500 gives 51.
    // mirrorPattern() and mirrorCrop() use these as strip lengths.
    outsideLengthX_ = roundInt((dstWholeTrim_.getWidth() - dstMainRect_.getWidth()) * 0.5);
    outsideLengthY_ = roundInt((dstWholeTrim_.getHeight() - dstMainRect_.getHeight()) * 0.5);
    // max() keeps a negative length from turning into a huge unsigned one. The result is how far
    // blurCrop() and mirrorCrop() widen a crop.
    blurExtent_ = 2 * gw->printBlurRadius_px(
                          ImageSize{static_cast<uint32_t>(std::max(0, dstWholeTrim_.getWidth())),
                                    static_cast<uint32_t>(std::max(0, dstWholeTrim_.getHeight()))});
}

// Rectangles that just touch count as apart: an image ending at 100 is out of a band that starts
// at 100.
bool ImageRequestCalc::isImageDrawRectOutFromCanvasBandRect(const RectDouble& band,
                                                            LaunchAppType) const {
    const RectDouble& d = *deviceDrawRect_;
    return d.getTop() >= band.getBottom() || band.getTop() >= d.getBottom() ||
           d.getLeft() >= band.getRight() || band.getLeft() >= d.getRight();
}

// Finds the pixels a band needs. The band's overlap with the drawn rectangle becomes fractions of
// that rectangle, the rotation turns these into image axes, and they are scaled to pixels and
// widened slightly. The corner of dstWholeTrim_ is added at the end, so the result shares the
// coordinates of dstMainRect_.
std::shared_ptr<Rect> ImageRequestCalc::getDstTrim_px(const RectDouble& band) const {
    RectDouble d = *deviceDrawRect_;
    RectDouble i = d.getIntersectionRect(band);
    i = RectDouble(i.getLeft() - d.getLeft(), i.getTop() - d.getTop(), i.getWidth(), i.getHeight());
    d = RectDouble(0.0, 0.0, d.getWidth(), d.getHeight());
    const double L = ratioOf(i.getLeft(), d.getWidth());
    const double Rt = ratioOf(i.getRight(), d.getWidth());
    const double Tp = ratioOf(i.getTop(), d.getHeight());
    const double Bt = ratioOf(i.getBottom(), d.getHeight());
    // These four measure from the right and bottom edges, for rotations in which an image axis
    // runs against the page axis.
    const double R1 = ratioOf(d.getRight() - i.getRight(), d.getWidth());
    const double R2 = ratioOf(d.getRight() - i.getLeft(), d.getWidth());
    const double B1 = ratioOf(d.getBottom() - i.getBottom(), d.getHeight());
    const double B2 = ratioOf(d.getBottom() - i.getTop(), d.getHeight());
    const bool whole = !isZero(dstWholeTrim_);
    const double Wd = whole ? dstWholeTrim_.getWidth() : dstImageSize_->getWidth();
    const double Ht = whole ? dstWholeTrim_.getHeight() : dstImageSize_->getHeight();
    int x0, y0, x1, y1;
    switch (draw_ ? draw_->getRotate() : 0) {
    // The image's left edge lies at the top of the page and its top edge at the right, so x
    // follows the page downwards and y runs from right to left.
    case 1:
        x0 = floorInt(Tp * Wd), y0 = floorInt(R1 * Ht), x1 = ceilInt(Bt * Wd),
        y1 = ceilInt(R2 * Ht);
        break;
    case 2:
        x0 = floorInt(R1 * Wd), y0 = floorInt(B1 * Ht), x1 = ceilInt(R2 * Wd),
        y1 = ceilInt(B2 * Ht);
        break;
    case 3:
        x0 = floorInt(B1 * Wd), y0 = floorInt(L * Ht), x1 = ceilInt(B2 * Wd), y1 = ceilInt(Rt * Ht);
        break;
    default:
        x0 = floorInt(L * Wd), y0 = floorInt(Tp * Ht), x1 = ceilInt(Rt * Wd), y1 = ceilInt(Bt * Ht);
        break;
    }
    // One more pixel is taken before the start and after the end: 250 to 500 gives left 249 and
    // width 252. At the image's edge nothing lies before the start, so both extra pixels fall at
    // the end.
    const int left = x0 <= 0 ? 0 : x0 - 1;
    const int top = y0 <= 0 ? 0 : y0 - 1;
    int width = (x1 - x0) + 2;
    int height = (y1 - y0) + 2;
    // The extra pixels must not pass the far edge: with Wd = 1000, 750 to 1000 gives 749 + 252 =
    // 1001, so the width is cut to 251.
    if (left + width > Wd) {
        width = static_cast<int>(Wd) - left;
    }
    if (top + height > Ht) {
        height = static_cast<int>(Ht) - top;
    }
    if (whole) {
        return Rect::create(left + dstWholeTrim_.getLeft(), top + dstWholeTrim_.getTop(), width,
                            height);
    }
    return Rect::create(left, top, width, height);
}

// The way back from getDstTrim_px(): its whole-pixel rectangle is turned into device units, so the
// drawn area matches the pixels supplied and not the band. With 1000 pixels across 500 units, left
// 249 and width 252 give 124.5 and 126, slightly past the overlap of 125 to 250.
RectDouble ImageRequestCalc::getDstTrimImageDrawRect_gunit(const RectDouble& band) const {
    Rect t = *getDstTrim_px(band);
    const bool whole = !isZero(dstWholeTrim_);
    double Wd = dstImageSize_->getWidth();
    double Ht = dstImageSize_->getHeight();
    if (whole) {
        Wd = dstWholeTrim_.getWidth();
        Ht = dstWholeTrim_.getHeight();
        // The fractions are relative to dstWholeTrim_, so the corner that getDstTrim_px() added
        // comes off again.
        t = Rect(t.getLeft() - dstWholeTrim_.getLeft(), t.getTop() - dstWholeTrim_.getTop(),
                 t.getWidth(), t.getHeight());
    }
    const double fx = ratioOf(t.getLeft(), Wd);
    const double fy = ratioOf(t.getTop(), Ht);
    const double fw = ratioOf(t.getWidth(), Wd);
    const double fh = ratioOf(t.getHeight(), Ht);
    const double fr = ratioOf(Wd - t.getRight(), Wd);
    const double fb = ratioOf(Ht - t.getBottom(), Ht);
    const RectDouble& d = *deviceDrawRect_;
    double x, y, w, h;
    switch (draw_ ? draw_->getRotate() : 0) {
    // The page's left edge is the image's bottom here, hence fb for x, and width and height trade
    // their fractions.
    case 1:
        x = fb * d.getWidth(), y = fx * d.getHeight(), w = d.getWidth() * fh,
        h = d.getHeight() * fw;
        break;
    case 2:
        x = fr * d.getWidth(), y = fb * d.getHeight(), w = d.getWidth() * fw,
        h = d.getHeight() * fh;
        break;
    case 3:
        x = fy * d.getWidth(), y = fr * d.getHeight(), w = d.getWidth() * fh,
        h = d.getHeight() * fw;
        break;
    default:
        x = fx * d.getWidth(), y = fy * d.getHeight(), w = d.getWidth() * fw,
        h = d.getHeight() * fh;
        break;
    }
    return RectDouble(d.getLeft() + x, d.getTop() + y, w, h);
}

// Gives the region to read from the scaled image and, through the offsets, where the band's trim
// lies in the picture made from that region. Mirror and blur effects depend on pixels outside the
// band, so their crops differ from the trim; in other cases the trim itself is returned with
// offsets of 0. A null offset pointer gives a null result.
std::shared_ptr<Rect> ImageRequestCalc::getSrcCropRect_px(const RectDouble& band, int* xOffset,
                                                          int* yOffset) const {
    if (!xOffset || !yOffset) {
        return nullptr;
    }
    *xOffset = 0;
    *yOffset = 0;
    const Rect t = *getDstTrim_px(band);
    if (isGalleryWrapBackImage()) {
        const auto effect = draw_->gwImageDataParam()->frameSideEffectType();
        if (isMirror(effect)) {
            return Rect::create(mirrorCrop(t, xOffset, yOffset));
        }
        if (effect == GWFrameSideEffectType::BlurImage) {
            return Rect::create(blurCrop(t, xOffset, yOffset));
        }
    }
    return Rect::create(t);
}

void ImageRequestCalc::getSrcCropOffsetInDstTrim_px(const RectDouble& band, int* xOffset,
                                                    int* yOffset) const {
    // The rectangle is dropped, as the call is made for the offsets it writes.
    getSrcCropRect_px(band, xOffset, yOffset);
}

// Widens the trim so that blurring at a band's edge sees the pixels beyond it, up to the edges of
// dstWholeTrim_. It grows along the page's vertical axis, which is the image's x on a quarter
// turn. With e = 20 and 5 rows free above, 5 are added and yOffset is 5.
Rect ImageRequestCalc::blurCrop(const Rect& t, int* xOffset, int* yOffset) const {
    const int e = blurExtent_;
    const Rect& W = dstWholeTrim_;
    Rect crop;
    if (turned(draw_->getRotate())) {
        const int mL = std::min(e, t.getLeft() - W.getLeft());
        const int mR = std::min(e, W.getRight() - t.getRight());
        crop = Rect(t.getLeft() - mL, t.getTop(), t.getWidth() + mL + mR, t.getHeight());
    } else {
        const int mT = std::min(e, t.getTop() - W.getTop());
        const int mB = std::min(e, W.getBottom() - t.getBottom());
        crop = Rect(t.getLeft(), t.getTop() - mT, t.getWidth(), t.getHeight() + mT + mB);
    }
    *xOffset = t.getLeft() - crop.getLeft();
    *yOffset = t.getTop() - crop.getTop();
    return crop;
}

// Tells which part of the face a band needs: 0 for the strip met first going down the page, 1 for
// the one met last, 2 for the band's own stretch of the face. With a face from 50 to 550 and o =
// 50, an unrotated band of 0 to 80 reaches 30 rows into the face and gives 0, since those rows are
// among the 50 next to the strip; 0 to 120 reaches 70 and gives 2.
int ImageRequestCalc::mirrorPattern(const Rect& t) const {
    const Rect& M = dstMainRect_;
    switch (draw_->getRotate()) {
    case 2: {
        const int o = outsideLengthY_;
        if (M.getBottom() <= t.getTop() ||
            (t.getBottom() >= M.getBottom() && M.getBottom() - t.getTop() < o)) {
            return 0;
        }
        if (t.getBottom() <= M.getTop()) {
            return 1;
        }
        if (t.getTop() > M.getTop()) {
            return 2;
        }
        return t.getBottom() - M.getTop() < o ? 1 : 2;
    }
    case 1: {
        const int o = outsideLengthX_;
        if (t.getRight() <= M.getLeft() ||
            (t.getLeft() <= M.getLeft() && t.getRight() - M.getLeft() <= o)) {
            return 0;
        }
        if (M.getRight() <= t.getLeft()) {
            return 1;
        }
        if (t.getRight() < M.getRight()) {
            return 2;
        }
        return M.getRight() - t.getLeft() <= o ? 1 : 2;
    }
    case 3: {
        const int o = outsideLengthX_;
        if (M.getRight() <= t.getLeft() ||
            (t.getRight() >= M.getRight() && M.getRight() - t.getLeft() <= o)) {
            return 0;
        }
        if (t.getRight() <= M.getLeft()) {
            return 1;
        }
        if (t.getLeft() > M.getLeft()) {
            return 2;
        }
        return t.getRight() - M.getLeft() <= o ? 1 : 2;
    }
    default: {
        const int o = outsideLengthY_;
        if (t.getBottom() <= M.getTop() ||
            (t.getTop() <= M.getTop() && t.getBottom() - M.getTop() <= o)) {
            return 0;
        }
        if (M.getBottom() <= t.getTop()) {
            return 1;
        }
        if (t.getBottom() < M.getBottom()) {
            return 2;
        }
        // A band of 520 to 600 over a face ending at 550 holds its last 30 rows, within o = 50, so
        // the answer is 1.
        return M.getBottom() - t.getTop() <= o ? 1 : 2;
    }
    }
}

// Chooses the part of the face from which a band's strips and face pixels are made. c is worked
// out in the coordinates of dstMainRect_ and moved into the scaled image at the end.
Rect ImageRequestCalc::mirrorCrop(const Rect& t, int* xOffset, int* yOffset) const {
    const Rect& M = dstMainRect_;
    const int e = blurExtent_;
    const bool blurred =
        draw_->gwImageDataParam()->frameSideEffectType() == GWFrameSideEffectType::BlurMirrorImage;
    const ImageRotate rotate = draw_->getRotate();
    const int pattern = mirrorPattern(t);
    // A band's image that carries the top (or left) mirrored strip starts with
    // that strip, and the strip is as long as the mirror image made it, which
    // may be a row longer than the face's offset: the cut into that image
    // moves by the difference, so a page in bands equals the page in one band.
    const int strip =
        std::max(1, std::min({getDstOutsideLength_px(), M.getWidth(), M.getHeight()}));
    // The leads move a position from dstMainRect_ coordinates into a picture that starts with the
    // strip: with the face at 50 and a strip of 51, row 20 becomes row 21.
    const int leadX = strip - M.getLeft();
    const int leadY = strip - M.getTop();
    const auto afterStrip = [](int offset, int lead) { return std::max(0, offset + lead); };
    Rect c;
    if (!turned(rotate)) {
        const int h0 = std::min(M.getHeight(), outsideLengthY_);
        // mirrorPattern() counts in page order, so the half turn swaps which value means the
        // image's top.
        const bool topStrip = (rotate == 2) ? pattern == 1 : pattern == 0;
        *xOffset = afterStrip(t.getLeft(), leadX);
        if (pattern != 2 && topStrip) {
            int height = h0;
            if (blurred) {
                height = std::min(h0 + e, M.getHeight());
            }
            c = Rect(M.getLeft(), M.getTop(), M.getWidth(), height);
            *yOffset = afterStrip(t.getTop(), leadY);
        } else if (pattern != 2) {
            // The last h0 rows of the face start at s and y is counted from there: a face ending
            // at 550 with h0 = 50 gives s = 500, so a trim at 520 has y = 20.
            int s = M.getBottom() - h0;
            int height = h0;
            int y = t.getTop() - s;
            if (blurred) {
                s -= e;
                height += e;
                y += e;
                if (height > M.getHeight()) {
                    // The surplus comes off the front, and y follows s so that it still points at
                    // the same row. A face from 50 to 120 with h0 = 50 and e = 30 gives s = 40 and
                    // height 80, corrected to 50 and 70.
                    const int x = height - M.getHeight();
                    s += x;
                    y -= x;
                    height = M.getHeight();
                }
            }
            c = Rect(M.getLeft(), s, M.getWidth(), height);
            *yOffset = y;
        } else {
            // The band is cut to the face's rows, since strip rows are not in the image but are
            // made from it.
            int top = t.getTop();
            int height = t.getHeight();
            if (top < M.getTop()) {
                height -= M.getTop() - top;
                top = M.getTop();
            }
            if (top + height > M.getBottom()) {
                height = M.getBottom() - top;
            }
            // If the trim starts at or above the face, the picture begins with the top strip and y
            // counts through it. Otherwise the crop starts at the trim's first row.
            int y = t.getTop() <= M.getTop() ? afterStrip(t.getTop(), leadY) : 0;
            if (blurred) {
                // Both margins are measured before top and height change, because mB needs the old
                // lower edge.
                const int mT = std::min(e, top - M.getTop());
                const int mB = std::min(e, M.getBottom() - (top + height));
                top -= mT;
                height += mT + mB;
                y += mT;
            }
            c = Rect(M.getLeft(), top, M.getWidth(), height);
            *yOffset = y;
        }
    } else {
        // The same three cases with the axes exchanged: columns take the place of rows, and the
        // left and right strips that of top and bottom.
        const int w0 = std::min(M.getWidth(), outsideLengthX_);
        const bool leftStrip = (rotate == 3) ? pattern == 1 : pattern == 0;
        *yOffset = afterStrip(t.getTop(), leadY);
        if (pattern != 2 && leftStrip) {
            int width = w0;
            if (blurred) {
                width = std::min(w0 + e, M.getWidth());
            }
            c = Rect(M.getLeft(), M.getTop(), width, M.getHeight());
            *xOffset = afterStrip(t.getLeft(), leadX);
        } else if (pattern != 2) {
            int s = M.getRight() - w0;
            int width = w0;
            int x = t.getLeft() - s;
            if (blurred) {
                s -= e;
                width += e;
                x += e;
                if (width > M.getWidth()) {
                    const int over = width - M.getWidth();
                    s += over;
                    x -= over;
                    width = M.getWidth();
                }
            }
            c = Rect(s, M.getTop(), width, M.getHeight());
            *xOffset = x;
        } else {
            int left = t.getLeft();
            int width = t.getWidth();
            if (left < M.getLeft()) {
                width -= M.getLeft() - left;
                left = M.getLeft();
            }
            if (left + width > M.getRight()) {
                width = M.getRight() - left;
            }
            int x = t.getLeft() <= M.getLeft() ? afterStrip(t.getLeft(), leadX) : 0;
            if (blurred) {
                const int mL = std::min(e, left - M.getLeft());
                const int mR = std::min(e, M.getRight() - (left + width));
                left -= mL;
                width += mL + mR;
                x += mL;
            }
            c = Rect(left, M.getTop(), width, M.getHeight());
            *xOffset = x;
        }
    }
    const ImageSize& I = imageSize_;
    const Size& Q = *dstImageSize_;
    // trim_ is in source pixels and c in scaled ones, so the trim's corner is scaled first unless
    // the sizes agree.
    int baseX = trim_.getLeft();
    int baseY = trim_.getTop();
    if (!sameSize(Q, I)) {
        baseX = roundInt(trim_.getLeft() / ratioOf(I.width, Q.getWidth()));
        baseY = roundInt(trim_.getTop() / ratioOf(I.height, Q.getHeight()));
    }
    // The face's corner is replaced by the trim's: a c starting at the face's 50 with a trim at
    // 200 begins at 200.
    return Rect(c.getLeft() + baseX - M.getLeft(), c.getTop() + baseY - M.getTop(), c.getWidth(),
                c.getHeight());
}

// Tells whether a band reaches the face's first or second border, in page order. A band wholly
// inside a strip sets that strip's flag as well: with a face from 50 to 550, an unrotated band of
// 0 to 40 gives first and not second. Touching edges count as reached.
bool ImageRequestCalc::isMainRectFrameBorderInCanvasBandRect(const RectDouble& band, bool* first,
                                                             bool* second) const {
    // Whichever pointer is present is cleared before the early return, so the caller does not read
    // an old value.
    if (first) {
        *first = false;
    }
    if (second) {
        *second = false;
    }
    if (!first || !second || !isGalleryWrapBackImage()) {
        return false;
    }
    const Rect t = *getDstTrim_px(band);
    const Rect& M = dstMainRect_;
    const auto within = [](int lo, int v, int hi) { return lo <= v && v <= hi; };
    switch (draw_->getRotate()) {
    case 2:
        *first = M.getBottom() <= t.getTop() || within(t.getTop(), M.getBottom(), t.getBottom());
        *second = t.getBottom() <= M.getTop() || within(t.getTop(), M.getTop(), t.getBottom());
        break;
    case 1:
        *first = t.getRight() <= M.getLeft() || within(t.getLeft(), M.getLeft(), t.getRight());
        *second = M.getRight() <= t.getLeft() || within(t.getLeft(), M.getRight(), t.getRight());
        break;
    case 3:
        *first = M.getRight() <= t.getLeft() || within(t.getLeft(), M.getRight(), t.getRight());
        *second = t.getRight() <= M.getLeft() || within(t.getLeft(), M.getLeft(), t.getRight());
        break;
    default:
        *first = t.getBottom() <= M.getTop() || within(t.getTop(), M.getTop(), t.getBottom());
        *second = M.getBottom() <= t.getTop() || within(t.getTop(), M.getBottom(), t.getBottom());
        break;
    }
    return *first || *second;
}

} // namespace qmk::model
