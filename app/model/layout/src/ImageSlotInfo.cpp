/*
 * Holds one image slot: its rectangle, its rotation, the image it shows and the text slot for the
 * photo information beside it. Rotation is kept as an initial and a current quarter turn, and the
 * relative turn is their difference modulo four. Changes of the rectangle go through the placing
 * and moving methods, which also set the print target flag. The text slots are made with a
 * calculator that may decline, in which case there is none.
 */
#include "qmk/layout/ImageSlotInfo.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/TextSlotInfo.h"

#include <cmath>
#include <limits>

namespace qmk::model {

namespace {

// The C++ remainder keeps the sign of its left operand, so four is added before the second
// remainder: -1 gives 3, and 5 gives 1.
int32_t mod4(int32_t value) {
    return ((value % 4) + 4) % 4;
}

// Half away from zero, held within the 32-bit range.
int32_t roundToInt32(double value) {
    // Converting a double that does not fit an int32_t is undefined, so infinities, NaN and values
    // beyond the range are settled before the cast.
    if (!std::isfinite(value)) {
        return 0;
    }
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(rounded);
}

} // namespace

std::shared_ptr<ImageSlotInfo> ImageSlotInfo::create() {
    return qmk::createInstance<ImageSlotInfo, ImageSlotInfoBase>();
}

std::shared_ptr<ImageSlotInfo> ImageSlotInfo::create(const std::shared_ptr<Rect>& rect,
                                                     bool isAspectRatioFixed,
                                                     ImageRotate initialRotate, ImageRotate rotate,
                                                     bool isInscribed,
                                                     std::shared_ptr<ImageIDSet> imageIDSet,
                                                     std::shared_ptr<TextSlotInfo> photoInfoSlot) {
    auto slot = create();
    // The rectangle is copied, so later changes of the caller's object do not reach the slot; the
    // image ID set and the text slot are shared with the caller.
    slot->setRect_100mm(rect ? Rect::create(*rect) : nullptr);
    if (isAspectRatioFixed) {
        slot->updateAspectRatio();
    }
    // Turning the flag off fires the hook, which clears the ratio.
    slot->setIsAspectRatioFixed(isAspectRatioFixed);
    slot->initialRotate_ = initialRotate;
    slot->setRotate(rotate);
    slot->imageIDSet_ = std::move(imageIDSet);
    slot->setIsInscribed(isInscribed);
    slot->photoInfoSlot_ = std::move(photoInfoSlot);
    return slot;
}

std::shared_ptr<ImageSlotInfo> ImageSlotInfo::create(const std::shared_ptr<Rect>& rect,
                                                     bool isAspectRatioFixed, ImageRotate rotate,
                                                     bool isInscribed,
                                                     std::shared_ptr<ImageIDSet> imageIDSet,
                                                     std::shared_ptr<TextSlotInfo> photoInfoSlot) {
    // With one value for both rotations the slot starts with a relative rotation of 0.
    return create(rect, isAspectRatioFixed, rotate, rotate, isInscribed, std::move(imageIDSet),
                  std::move(photoInfoSlot));
}

// The new slot has its own rectangle but shares the image ID set and the text slot with the other
// one.
std::shared_ptr<ImageSlotInfo> ImageSlotInfo::create(const ImageSlotInfo& other) {
    return create(other.getRect_100mm(), other.getIsAspectRatioFixed(), other.initialRotate_,
                  other.getRotate(), other.getIsInscribed(), other.imageIDSet_,
                  other.photoInfoSlot_);
}

// Copies the place without the image. The text slot is duplicated here, so moving one slot's text
// leaves the other's where it is.
std::shared_ptr<ImageSlotInfo> ImageSlotInfo::copyAtSlotInfo() const {
    return create(getRect_100mm(), getIsAspectRatioFixed(), initialRotate_, getRotate(),
                  getIsInscribed(), nullptr,
                  photoInfoSlot_ ? TextSlotInfo::create(*photoInfoSlot_) : nullptr);
}

void ImageSlotInfo::initializeRotate(ImageRotate initial, RelativeImageRotate relative) {
    // Resets the base that relative turns count from, then turns from it: initial 3 with relative
    // 2 stores rotation 1, and getRelativeRotate() answers 2 again.
    initialRotate_ = initial;
    setRotate(mod4(initial + relative));
}

void ImageSlotInfo::changeRotate(RelativeImageRotate relative) {
    setRotate(mod4(initialRotate_ + relative));
}

void ImageSlotInfo::addRotate(RelativeImageRotate delta) {
    // Adds to the present relative turn, where changeRotate() replaces it. With initial 1 and
    // rotation 0 the relative turn is 3; adding 2 makes it 1, and the rotation becomes 2.
    setRotate(mod4(mod4(getRelativeRotate() + delta) + initialRotate_));
}

void ImageSlotInfo::rotateImage(RotateOperation operation) {
    addRotate(LayoutCalc::rotateRelativedAngle(operation));
    updateAspectRatio();
}

RelativeImageRotate ImageSlotInfo::getRelativeRotate() const {
    return mod4(getRotate() - initialRotate_);
}

void ImageSlotInfo::rotate90Angle(const IRotate90AngleCalculator& calculator, const Rect& paper) {
    calculator.rotateImageSlot(paper, *this);
}

void ImageSlotInfo::rotate90Angle(bool counterClockwise, const IRotate90AngleCalculator& calculator,
                                  const Rect& paper) {
    calculator.rotateImageSlotForced(counterClockwise, paper, *this);
}

void ImageSlotInfo::updateAspectRatio() {
    const auto rect = getRect_100mm();
    if (rect && getIsAspectRatioFixed()) {
        if (rect->getWidth() != 0 && rect->getHeight() != 0) {
            setAspectRatio(static_cast<double>(rect->getWidth()) / rect->getHeight());
        } else {
            setAspectRatio(1.0);
        }
    } else {
        setAspectRatio(0.0);
    }
}

bool ImageSlotInfo::changeIsAspectRatioFixed(bool fixed) {
    if (fixed == getIsAspectRatioFixed()) {
        return false;
    }
    setIsAspectRatioFixed(fixed);
    return true;
}

void ImageSlotInfo::placeRect_100mm(std::shared_ptr<Rect> rect, bool updateAspect) {
    setFromObserverRect_100mm(std::move(rect), nullptr);
    // With false the stored ratio stays as it was, even if the new rectangle has other
    // proportions.
    if (updateAspect) {
        updateAspectRatio();
    }
    printTarget_ = true;
}

bool ImageSlotInfo::moveTo(const Point& point) {
    const auto rect = getRect_100mm();
    if (!rect) {
        return false;
    }
    // The size is carried over unchanged, so the aspect ratio needs no update.
    setFromObserverRect_100mm(
        Rect::create(point.getX(), point.getY(), rect->getWidth(), rect->getHeight()), nullptr);
    printTarget_ = true;
    return true;
}

// The union of image and text rectangles as a new object, or the image rectangle itself when there
// is no text. Without an image rectangle the result is null, even if a text slot exists.
std::shared_ptr<Rect> ImageSlotInfo::getContainsTextSlotRect_100mm() const {
    const auto rect = getRect_100mm();
    if (photoInfoSlot_ && rect) {
        if (const auto textRect = photoInfoSlot_->getRect_100mm()) {
            return Rect::create(textRect->getUnionRect(*rect));
        }
    }
    return rect;
}

bool ImageSlotInfo::moveOriginOfContainsTextSlot(const Point& point) {
    const auto rect = getRect_100mm();
    if (!rect) {
        return false;
    }
    const auto united = getContainsTextSlotRect_100mm();
    if (united->getLeft() < rect->getLeft() && photoInfoSlot_ && photoInfoSlot_->getRect_100mm()) {
        // The text slot sits at the left of the image slot.
        const int32_t textWidth = photoInfoSlot_->getRect_100mm()->getWidth();
        // The point is meant for the corner of the whole, so the image goes further right by the
        // text's width: with a text 500 wide, x 1000 puts the image at 1500.
        return moveTo(Point(point.getX() + textWidth, point.getY()));
    }
    return moveTo(point);
}

void ImageSlotInfo::scaleBySimilarity(double sx, double sy, const RectAdjuster& adjust) {
    const auto rect = getRect_100mm();
    if (!rect) {
        return;
    }
    // A slot 4000 by 3000 with its ratio fixed and sx 0.5 becomes 2000 by 1500, whatever sy is; sy
    // then acts on the top edge alone.
    const double width = rect->getWidth() * sx;
    const double ratio = getAspectRatio();
    // A fixed ratio keeps the proportions; without a usable ratio the height
    // scales on its own.
    const double height =
        getIsAspectRatioFixed() && ratio > 0.0 ? width / ratio : rect->getHeight() * sy;
    Rect scaled(roundToInt32(rect->getLeft() * sx), roundToInt32(rect->getTop() * sy),
                roundToInt32(width), roundToInt32(height));
    // The adjuster sees the rounded rectangle and has the last word on it, so a fixed ratio is
    // taken again from the result below.
    if (adjust) {
        scaled = adjust(scaled);
    }
    placeRect_100mm(Rect::create(scaled), getIsAspectRatioFixed());
}

Point ImageSlotInfo::point() const {
    const auto rect = getRect_100mm();
    return rect ? rect->getOrigin() : Point(0, 0);
}

bool ImageSlotInfo::containsPoint(const Point& p) const {
    const auto rect = getRect_100mm();
    return rect && rect->containsPoint(p);
}

bool ImageSlotInfo::hasSize() const {
    const auto rect = getRect_100mm();
    return rect && rect->hasSize();
}

std::shared_ptr<ImageID> ImageSlotInfo::getImageID() const {
    return imageIDSet_ ? std::make_shared<ImageID>(imageIDSet_->getImageID()) : nullptr;
}

// An item ID below zero means no image; hasImageItem() and hasImage() refuse such IDs.
int32_t ImageSlotInfo::getImageItemID() const {
    return imageIDSet_ ? imageIDSet_->getImageItemID() : -1;
}

bool ImageSlotInfo::hasImageItem() const {
    return imageIDSet_ && imageIDSet_->getImageID().isValid() && imageIDSet_->getImageItemID() >= 0;
}

bool ImageSlotInfo::hasImage(const ImageID& id, int32_t itemID) const {
    if (itemID < 0 || !imageIDSet_) {
        return false;
    }
    return imageIDSet_->getImageID() == id && imageIDSet_->getImageItemID() == itemID;
}

bool ImageSlotInfo::hasValidImage(const std::function<bool(const ImageID&, int32_t)>& valid) const {
    if (!imageIDSet_ || !valid) {
        return false;
    }
    return valid(imageIDSet_->getImageID(), imageIDSet_->getImageItemID());
}

std::shared_ptr<TextSlotInfo>
ImageSlotInfo::createPhotoInfoSlot(const Rect& slotRect, const ImageID& imageID, int imageItemID,
                                   const ImageTextSlotRectCalculator* calculator) {
    if (!calculator) {
        return nullptr;
    }
    Rect textRect;
    // The rectangle is used when the calculator answers true; a refusal means no text slot.
    if (!calculator->calculateIfNeeded(slotRect, imageID, imageItemID, textRect)) {
        return nullptr;
    }
    return TextSlotInfo::create(textRect, calculator->getSlotContentRotate(), kTextSlotPhotoInfo);
}

std::shared_ptr<TextSlotInfo>
ImageSlotInfo::createPhotoInfoSlot(const Rect& slotRect,
                                   const ImageTextSlotRectCalculator* calculator) {
    // Asks for a slot without a particular image: a default image ID and item 0.
    return createPhotoInfoSlot(slotRect, ImageID(), 0, calculator);
}

std::shared_ptr<TextSlotInfo>
ImageSlotInfo::createPhotoInfoSlotWithRotate90Angle(bool rotate90, const Rect& slotRect,
                                                    const ImageID& imageID, int imageItemID,
                                                    const ImageTextSlotRectCalculator* calculator) {
    if (!calculator) {
        return nullptr;
    }
    Rect textRect;
    if (!calculator->calculateIfNeededWithRotate90Angle(rotate90, slotRect, imageID, imageItemID,
                                                        textRect)) {
        return nullptr;
    }
    return TextSlotInfo::create(
        textRect, calculator->getSlotContentRotateWithRotate90Angle(rotate90), kTextSlotPhotoInfo);
}

void ImageSlotInfo::attachPhotoInfoSlotWithRotate90Angle(
    bool rotate90, const Rect& slotRect, const ImageID& imageID, int imageItemID,
    const ImageTextSlotRectCalculator* calculator) {
    // A null from the creating method is passed on as well, so the calculator's refusal reaches
    // the attaching step.
    attachPhotoInfoSlot(
        createPhotoInfoSlotWithRotate90Angle(rotate90, slotRect, imageID, imageItemID, calculator));
}

} // namespace qmk::model
