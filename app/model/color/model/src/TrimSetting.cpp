// The trim window's model.
#include "qmk/color/TrimSetting.h"

#include "qmk/color/SelectedAreaCalculator.h"
#include "qmk/color/TrimInternalLogic.h"
#include "qmk/common/AffineTransform.h"
#include "qmk/common/RectUtil.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/layout/ImageSlotInfo.h"

#include <cmath>

namespace qmk::model {

namespace {

// The slot rectangle on the paper seen from the image: turned back by the
// slot's quarter turns, the paper's corner moved to the origin again.
Rect slotRectInImageOrientation(const Rect& slot, ImageRotate rotation, const Rect& paper) {
    // Angle and offset belong together: the turn swings the paper away from the origin, and the
    // offset brings its corner back. For rotation 1, a paper 1000 wide and a slot at left 100, top
    // 200, 300 by 400, the turn takes (x, y) to (y, -x); adding 1000 to y gives left 200, top 600,
    // 400 by 300.
    double angle = 0.0;
    double dx = 0.0;
    double dy = 0.0;
    auto type = common::AffineTransformRotateType::Rotate0;
    switch (rotation) {
    case 1:
        angle = 270.0;
        dy = paper.getWidth();
        type = common::AffineTransformRotateType::Rotate270;
        break;
    case 2:
        angle = 180.0;
        dx = paper.getWidth();
        dy = paper.getHeight();
        type = common::AffineTransformRotateType::Rotate180;
        break;
    case 3:
        angle = 90.0;
        dx = paper.getHeight();
        type = common::AffineTransformRotateType::Rotate90;
        break;
    default:
        // Rotation 0 and values outside 1 to 3 leave the slot as it is on the paper.
        return slot;
    }
    common::AffineTransform transform(1.0, 0.0, 0.0, 1.0, 0.0, 0.0, type);
    transform.rotate(angle);
    transform.translate(dx, dy);
    const RectDouble turned = transform.convertRect(slot);
    // Rounded, not truncated: the turn is done in floating point, and a plain cast would make 599
    // of 599.9999.
    return Rect(static_cast<int32_t>(std::lround(turned.getLeft())),
                static_cast<int32_t>(std::lround(turned.getTop())),
                static_cast<int32_t>(std::lround(turned.getWidth())),
                static_cast<int32_t>(std::lround(turned.getHeight())));
}

} // namespace

std::shared_ptr<TrimSetting> TrimSetting::create() {
    return createInstance<TrimSetting, TrimSettingBase>();
}

std::shared_ptr<TrimSetting> TrimSetting::create(const std::shared_ptr<ImageSlotInfo>& slot,
                                                 const std::shared_ptr<ImageDataCreator>& creator,
                                                 const ImageSize& imageSize,
                                                 const Rect& existingTrim, const Rect& paper,
                                                 bool trimRequired) {
    auto setting = create();
    const auto width = static_cast<int32_t>(imageSize.width);
    const auto height = static_cast<int32_t>(imageSize.height);
    setting->setImageDraw_px(ImageDraw::create(nullptr, Rect(), Rect(), Rect(0, 0, width, height),
                                               true, 255, 0, 0, slot ? slot->getImageID() : nullptr,
                                               creator, 0));

    // Both sides must exceed 10: 11 by 11 can be trimmed, 10 by 500 cannot. When false, the four
    // editing methods return without doing anything and onInitialize sets no trim.
    setting->canCreateTrim_ = imageSize.height > 10 && imageSize.width > 10;
    // A tenth of each side, kept as a fraction: an image of 125 by 83 gives a minimum of 12.5 by
    // 8.3.
    setting->minimumTrimSize_.setWidth(imageSize.width / 10.0);
    setting->minimumTrimSize_.setHeight(imageSize.height / 10.0);
    setting->trimRequired_ = trimRequired;

    const ImageRotate rotation = slot ? slot->getRotate() : 0;
    const auto slotRect = slot ? slot->getRect_100mm() : nullptr;
    setting->imageSlotRect_ =
        slotRectInImageOrientation(slotRect ? *slotRect : Rect(), rotation, paper);
    // Taken from the turned rectangle, so the ratio fits the image's own orientation and not the
    // paper's.
    setting->slotAspectRatio_ = setting->imageSlotRect_.getAspectRatio();

    const bool quarterTurn = rotation == 1 || rotation == 3;
    // The paper has to be in the same orientation as imageSlotRect_, because getPaperRectOverlaped
    // intersects the two. A quarter turn makes a 1000 by 2000 paper 2000 by 1000; left and top
    // stay as given.
    setting->paperSizeRect_ =
        Rect(paper.getLeft(), paper.getTop(), quarterTurn ? paper.getHeight() : paper.getWidth(),
             quarterTurn ? paper.getWidth() : paper.getHeight());
    setting->imageSize_ = imageSize;

    // This comes last because onInitialize reads the trim switches, the slot rectangle with its
    // ratio and the image size set above.
    if (existingTrim.isEmpty()) {
        setting->onInitialize();
    } else {
        setting->setCurrentTrimRect_px(
            RectDouble::create(existingTrim.getLeft(), existingTrim.getTop(),
                               existingTrim.getWidth(), existingTrim.getHeight()));
        // An existing trim is stored as given and brings its own ratio, so editing with a fixed
        // ratio goes on from its shape rather than the slot's.
        setting->trimAspectRatio_ = existingTrim.getAspectRatio();
    }
    return setting;
}

// Puts the editor into its starting state: the slot's ratio and, when a trim is required and
// possible, a rectangle of the slot's shape inscribed in the image.
void TrimSetting::onInitialize() {
    contactEdge_ = ContactEdge::None;
    trimAspectRatio_ = slotAspectRatio_;
    if (!trimRequired_ || !canCreateTrim_) {
        // Null stands for no trim at all, while onClear leaves a rectangle of zero size.
        // hasUsableTrimRect is false for both.
        setCurrentTrimRect_px(nullptr);
        return;
    }
    const Rect image(0, 0, static_cast<int32_t>(imageSize_.width),
                     static_cast<int32_t>(imageSize_.height));
    // A slot without extent has no shape to inscribe: the whole image.
    const Rect start = imageSlotRect_.getWidth() > 0 && imageSlotRect_.getHeight() > 0
                           ? image.getInscribed(imageSlotRect_)
                           : image;
    setCurrentTrimRect_px(
        RectDouble::create(start.getLeft(), start.getTop(), start.getWidth(), start.getHeight()));
}

bool TrimSetting::checkAvailableTrimRect() const {
    const auto rect = getCurrentTrimRect_px();
    return rect && common::TrimInternalLogic::checkAvailableTrimRect(*rect, minimumTrimSize_);
}

// Takes over the ratio of the current trim at the moment the ratio becomes fixed; with fixed false
// the stored ratio stays.
void TrimSetting::updateTrimAspectRatio(bool fixed) {
    if (!fixed) {
        return;
    }
    const auto rect = getCurrentTrimRect_px();
    // A 300 by 200 trim gives 1.5. The test for an empty rectangle also keeps a zero height out of
    // the division; the slot's ratio serves instead.
    trimAspectRatio_ =
        rect && !rect->isEmpty() ? rect->getWidth() / rect->getHeight() : slotAspectRatio_;
}

void TrimSetting::onClear() {
    setCurrentTrimRect_px(RectDouble::create(0.0, 0.0, 0.0, 0.0));
    trimAspectRatio_ = slotAspectRatio_;
}

// The part of the slot lying on the paper, relative to the slot's own corner. With the paper from
// 0 and a slot from -50 with width 300, the overlap starts at 0 with width 250, and the result has
// left 50 and width 250.
Rect TrimSetting::getPaperRectOverlaped() const {
    const Rect overlap = common::RectUtil::getIntersect(imageSlotRect_, paperSizeRect_);
    return Rect(overlap.getLeft() - imageSlotRect_.getLeft(),
                overlap.getTop() - imageSlotRect_.getTop(), overlap.getWidth(),
                overlap.getHeight());
}

SizeDouble TrimSetting::imageSizeDouble() const {
    SizeDouble size;
    size.setWidth(imageSize_.width);
    size.setHeight(imageSize_.height);
    return size;
}

RectDouble TrimSetting::imageBound() const {
    return RectDouble(0.0, 0.0, imageSize_.width, imageSize_.height);
}

bool TrimSetting::hasUsableTrimRect() const {
    const auto rect = getCurrentTrimRect_px();
    return rect && !rect->isEmpty();
}

// ---- the selected-area editor ----------------------------------------------------------

void TrimSetting::select(const RectDouble& rect, CornerEdge anchor, bool allowSmall) {
    if (!canCreateTrim_) {
        return;
    }
    const RectDouble selected = common::SelectedAreaCalculator::select(
        rect, anchor, imageSizeDouble(), trimAspectRatio_, getIsFixedAspectRatio());
    // Without allowSmall, a selection below the minimum size removes the trim altogether instead
    // of keeping the previous one.
    if (!allowSmall &&
        !common::TrimInternalLogic::checkAvailableTrimRect(selected, minimumTrimSize_)) {
        setCurrentTrimRect_px(nullptr);
        return;
    }
    setCurrentTrimRect_px(RectDouble::create(selected));
}

// Works from the rectangle passed in, not from the stored trim, so no usable trim is needed
// beforehand.
void TrimSetting::resize(const RectDouble& rect, CornerEdge handle, const PointDouble& point) {
    if (!canCreateTrim_) {
        return;
    }
    setCurrentTrimRect_px(RectDouble::create(common::SelectedAreaCalculator::resize(
        rect, handle, point, imageSizeDouble(), minimumTrimSize_, trimAspectRatio_,
        getIsFixedAspectRatio())));
}

void TrimSetting::move(const PointDouble& origin) {
    // The stored trim is dereferenced below, so a null one has to be turned away here.
    if (!canCreateTrim_ || !hasUsableTrimRect()) {
        return;
    }
    setCurrentTrimRect_px(RectDouble::create(
        common::SelectedAreaCalculator::move(*getCurrentTrimRect_px(), origin, imageBound())));
}

void TrimSetting::moveAndResize(const RectDouble& startRect, const PointDouble& startPoint,
                                const PointDouble& point, const PointDouble& referencePoint) {
    if (!canCreateTrim_ || !hasUsableTrimRect()) {
        return;
    }
    // Combines the stored trim and its contact edge with the caller's start rectangle and points.
    // The guard above matters here too, since the trim is dereferenced.
    setCurrentTrimRect_px(RectDouble::create(common::SelectedAreaCalculator::moveAndResize(
        *getCurrentTrimRect_px(), contactEdge_, imageSizeDouble(), minimumTrimSize_,
        trimAspectRatio_, getIsFixedAspectRatio(), startRect, startPoint, point, referencePoint)));
}

} // namespace qmk::model
