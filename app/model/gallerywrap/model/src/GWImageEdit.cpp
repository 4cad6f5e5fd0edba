/*
 * Lets a user move and resize the part of an image that is shown on the frames. The factory
 * prepares the limits, and resize and move then have SelectedAreaCalculator work out a new
 * rectangle that replaces the old one. Scale and centre are derived from that rectangle in
 * setForSelfEdittableRect_px. Images that are too small get only their drawing data and ignore
 * both operations.
 */
#include "qmk/gallerywrap/GWImageEdit.h"

#include "qmk/color/SelectedAreaCalculator.h"
#include "qmk/common/Rect.h"

namespace qmk::model {

namespace {

// The image edit's rectangle never shrinks below the covering size divided
// by this, matching the frame set's largest zoom.
constexpr double kImageEditMaxZoom = 10.0;
// An image must be larger than this many pixels each way to be edited.
constexpr uint32_t kImageEditMinSide_px = 10;

} // namespace

std::shared_ptr<GWImageEdit> GWImageEdit::create() {
    return qmk::createInstance<GWImageEdit, GWImageEditBase>();
}

std::shared_ptr<GWImageEdit>
GWImageEdit::create(const GWImageInfo& image, std::shared_ptr<IPreviewImageCreator> creator,
                    const ImageSize& imageSize, const SizeDouble& baseSize,
                    const RectDouble& edittableRect, double defaultScale) {
    auto edit = create();
    const Rect whole(0, 0, static_cast<int32_t>(imageSize.width),
                     static_cast<int32_t>(imageSize.height));
    edit->setForSelfImageDraw_px(ImageDraw::create(nullptr, Rect(), Rect(), whole, true, 255, 0, 0,
                                                   image.imageID().clone(), std::move(creator), 0));
    // Both sides must exceed the limit: 11 by 11 can be edited, 10 by 500 cannot.
    edit->canEdit_ =
        imageSize.width > kImageEditMinSide_px && imageSize.height > kImageEditMinSide_px;
    if (!edit->canEdit_) {
        return edit;
    }
    edit->aspectRatio_ = baseSize.getWidth() / baseSize.getHeight();
    // With a base width of 2000 and a default scale of 0.5, the covering width is 4000 and the
    // minimum 400.
    edit->minimumSize_.setWidth(baseSize.getWidth() / defaultScale / kImageEditMaxZoom);
    edit->minimumSize_.setHeight(baseSize.getHeight() / defaultScale / kImageEditMaxZoom);
    edit->imageRect_ = RectDouble(0.0, 0.0, imageSize.width, imageSize.height);
    // Has to be set before the rectangle below, whose setter divides this width to get the scale.
    edit->baseSize_.setWidth(baseSize.getWidth());
    edit->baseSize_.setHeight(baseSize.getHeight());
    edit->setForSelfEdittableRect_px(RectDouble::create(edittableRect));
    return edit;
}

void GWImageEdit::setForSelfEdittableRect_px(std::shared_ptr<RectDouble> rect) {
    // A null rectangle leaves the previous scale and centre in place.
    if (rect) {
        // A smaller rectangle means a larger zoom: base width 2000 over a rectangle 1000 wide
        // gives 2.
        imageScale_ = baseSize_.getWidth() / rect->getWidth();
        center_.setX(rect->getLeft() + rect->getWidth() * 0.5);
        center_.setY(rect->getTop() + rect->getHeight() * 0.5);
    }
    GWImageEditBase::setForSelfEdittableRect_px(std::move(rect));
}

void GWImageEdit::updateEdittableRect_px(const RectDouble& rect) {
    setEdittableRect_px(RectDouble::create(rect));
}

void GWImageEdit::select(const RectDouble&, CornerEdge, bool) {}

void GWImageEdit::resize(const RectDouble& startRect, CornerEdge handle, const PointDouble& point) {
    if (!canEdit_) {
        return;
    }
    SizeDouble imageSize;
    imageSize.setWidth(imageRect_.getWidth());
    imageSize.setHeight(imageRect_.getHeight());
    // Works from the caller's startRect rather than the current rectangle, so repeated calls
    // during one drag do not add up.
    const auto rect = common::SelectedAreaCalculator::resize(startRect, handle, point, imageSize,
                                                             minimumSize_, aspectRatio_, true);
    setEdittableRect_px(RectDouble::create(rect));
}

void GWImageEdit::move(const PointDouble& origin) {
    if (!canEdit_) {
        return;
    }
    const auto current = getEdittableRect_px();
    // There is nothing to move until a rectangle has been set.
    if (!current) {
        return;
    }
    const auto rect = common::SelectedAreaCalculator::move(*current, origin, imageRect_);
    setEdittableRect_px(RectDouble::create(rect));
}

void GWImageEdit::moveAndResize(const RectDouble&, const PointDouble&, const PointDouble&,
                                const PointDouble&) {}

} // namespace qmk::model
