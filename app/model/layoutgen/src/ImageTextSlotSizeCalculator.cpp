/*
 * Computes the size of the photo-information text that belongs to an image. The caller gives the
 * length along the text; the settings give the line count and line height, from which the
 * thickness follows. Whether length becomes the width or the height depends on the text direction,
 * which is derived from the header and footer edge, the alignment setting and the 90-degree state.
 * The calculateIfNeeded variants respect the display switch, while calculate does not.
 */
#include "qmk/layoutgen/ImageTextSlotSizeCalculator.h"

#include "qmk/layout/IRotate90AngleCalculator.h"

#include <cmath>

namespace qmk::model {

ImageTextSlotSizeCalculator::ImageTextSlotSizeCalculator(const ITextSettingAccessor& text,
                                                         const IRotate90AngleCalculator* rotate90,
                                                         LayoutOrientation orientation,
                                                         const Rect& paper)
    : ImageTextSlotSizeCalculator(&text, rotate90, orientation, paper) {}

// Accepts a null text, in which case sizes are 0 x 0 and the position falls back to the long edge.
// The pointers are not owned and must stay valid as long as this object.
ImageTextSlotSizeCalculator::ImageTextSlotSizeCalculator(const ITextSettingAccessor* text,
                                                         const IRotate90AngleCalculator* rotate90,
                                                         LayoutOrientation orientation,
                                                         const Rect& paper)
    : orientation_(orientation)
    , paperRect_(paper)
    , text_(text)
    , rotate90_(rotate90) {}

bool ImageTextSlotSizeCalculator::isRotate90Angle() const {
    return rotate90_ != nullptr && rotate90_->isActualRotate90Angle();
}

bool ImageTextSlotSizeCalculator::isHeaderFooterPositionHorizontal() const {
    const HeaderFooterPositionID p = getCurrentHeaderFooterPosition();
    const bool landscape = paperRect_.getHeight() < paperRect_.getWidth();
    return (p == HeaderFooterPositionLongEdge && landscape) ||
           (p == HeaderFooterPositionShortEdge && !landscape);
}

bool ImageTextSlotSizeCalculator::isAlignPhotoInfoWithHFPosition() const {
    return text_ != nullptr && text_->isAlignPhotoInfoWithHFPosition();
}

HeaderFooterPositionID ImageTextSlotSizeCalculator::getCurrentHeaderFooterPosition() const {
    return text_ != nullptr ? text_->currentHeaderFooterPosition() : HeaderFooterPositionLongEdge;
}

SlotContentRotate ImageTextSlotSizeCalculator::getSlotContentRotate(bool rotate90) const {
    // The text is turned when exactly one of the two conditions holds: horizontal bands without
    // alignment, or vertical bands with alignment. When both or neither hold it stays at 0.
    if (isHeaderFooterPositionHorizontal() != isAlignPhotoInfoWithHFPosition()) {
        return rotate90 ? 3 : 1;
    }
    return 0;
}

bool ImageTextSlotSizeCalculator::calculateIfNeededWithRotate90Angle(bool rotate90, int length,
                                                                     const ImageID& imageID,
                                                                     int index, Size& out) const {
    if (text_ != nullptr && text_->isDisplayPrintPhotoInfo()) {
        out = calcSize(rotate90, length, imageID, index);
        return true;
    }
    // Unlike the header and footer calculator, this one resets out when nothing is printed, so no
    // earlier size remains in it.
    out = Size(0, 0);
    return false;
}

bool ImageTextSlotSizeCalculator::calculateIfNeeded(int length, const ImageID& imageID, int index,
                                                    Size& out) const {
    return calculateIfNeededWithRotate90Angle(isRotate90Angle(), length, imageID, index, out);
}

// For callers without a particular image: a default ImageID and index 0 are passed on to the line
// height query.
bool ImageTextSlotSizeCalculator::calculateIfNeeded(int length, Size& out) const {
    return calculateIfNeeded(length, ImageID(), 0, out);
}

Size ImageTextSlotSizeCalculator::calculate(int length, const ImageID& imageID, int index) const {
    return calcSize(isRotate90Angle(), length, imageID, index);
}

Size ImageTextSlotSizeCalculator::calcSize(bool rotate90, int length, const ImageID& imageID,
                                           int index) const {
    if (text_ == nullptr) {
        return Size(0, 0);
    }
    const double lines = static_cast<double>(text_->getPhotoInfoSlotLineCount());
    const double lineHeight =
        static_cast<double>(text_->getPhotoInfoSlotLineHeight(length, imageID, index));
    // With 3 lines of height 300 the thickness is 300 * 3.2 = 960. For length 5000 the result is
    // 5000 x 960 unturned and 960 x 5000 when turned.
    const auto thickness = static_cast<int32_t>(std::lround(lineHeight * (lines + 0.2)));
    const SlotContentRotate r = getSlotContentRotate(rotate90);
    if (r == 1 || r == 3) {
        return Size(thickness, length);
    }
    return Size(length, thickness);
}

// The paper's proportions feed the choice of text direction, so a new size can swap width and
// height in later results.
void ImageTextSlotSizeCalculator::setPaperSize(const Rect& paper) {
    if (!(paperRect_ == paper)) {
        paperRect_ = paper;
    }
}

} // namespace qmk::model
