// An image slot: a rectangle on the paper, in 1/100 mm, that may show one
// image, with its rotation in quarter turns and an optional attached
// photo-information text slot. Rotate always equals (initial rotation +
// relative rotation) modulo 4.
#pragma once

#include "qmk/layout/ImageSlotInfoBase.h"

#include <functional>
#include <memory>

namespace qmk::model {

class ImageDraw;
class ImageID;
class ImageIDSet;
class ImageTextSlotRectCalculator;
class IRotate90AngleCalculator;
class TextSlotInfo;

class ImageSlotInfo : public ImageSlotInfoBase {
public:
    using RectAdjuster = std::function<Rect(const Rect&)>;

    // An empty slot with the defaults.
    static std::shared_ptr<ImageSlotInfo> create();
    // The general form; rect may be null (no rectangle).
    static std::shared_ptr<ImageSlotInfo> create(const std::shared_ptr<Rect>& rect,
                                                 bool isAspectRatioFixed, ImageRotate initialRotate,
                                                 ImageRotate rotate, bool isInscribed,
                                                 std::shared_ptr<ImageIDSet> imageIDSet,
                                                 std::shared_ptr<TextSlotInfo> photoInfoSlot);
    // One rotation as both initial and current rotation.
    static std::shared_ptr<ImageSlotInfo> create(const std::shared_ptr<Rect>& rect,
                                                 bool isAspectRatioFixed, ImageRotate rotate,
                                                 bool isInscribed,
                                                 std::shared_ptr<ImageIDSet> imageIDSet,
                                                 std::shared_ptr<TextSlotInfo> photoInfoSlot);
    // Shares the other slot's image id set and photo-information slot.
    static std::shared_ptr<ImageSlotInfo> create(const ImageSlotInfo& other);
    // Same geometry and flags, no image, a copy of the photo-information slot.
    std::shared_ptr<ImageSlotInfo> copyAtSlotInfo() const;

    // ---- rotation
    void initializeRotate(ImageRotate initial, RelativeImageRotate relative);
    void changeRotate(RelativeImageRotate relative);
    void addRotate(RelativeImageRotate delta);
    void rotateImage(RotateOperation operation);
    RelativeImageRotate getRelativeRotate() const;
    ImageRotate getInitialRotate() const { return initialRotate_; }
    void rotate90Angle(const IRotate90AngleCalculator& calculator, const Rect& paper);
    void rotate90Angle(bool counterClockwise, const IRotate90AngleCalculator& calculator,
                       const Rect& paper);

    // ---- geometry
    void updateAspectRatio();
    // True when the flag changed.
    bool changeIsAspectRatioFixed(bool fixed);
    // An edit of the rectangle: always stores and announces, even an equal
    // rectangle, re-reads the aspect ratio when asked and makes the slot a
    // print target again. setRect_100mm only stores a different rectangle.
    void placeRect_100mm(std::shared_ptr<Rect> rect, bool updateAspect);
    // False without a rectangle. The attached text slot is not moved.
    bool moveTo(const Point& point);
    // The union with the photo-information slot, or the slot's own rectangle.
    std::shared_ptr<Rect> getContainsTextSlotRect_100mm() const;
    bool moveOriginOfContainsTextSlot(const Point& point);
    void scaleBySimilarity(double sx, double sy, const RectAdjuster& adjust = nullptr);
    Point point() const;
    bool containsPoint(const Point& p) const;
    bool hasSize() const;

    // ---- image
    void setImageIDSet(std::shared_ptr<ImageIDSet> set) { imageIDSet_ = std::move(set); }
    std::shared_ptr<ImageIDSet> getImageIDSet() const { return imageIDSet_; }
    bool hasImage() const { return static_cast<bool>(imageIDSet_); }
    void removeImageRelation() { imageIDSet_.reset(); }
    // A new copy of the image id; none without an image.
    std::shared_ptr<ImageID> getImageID() const;
    // -1 without an image.
    int32_t getImageItemID() const;
    bool hasImageItem() const;
    bool hasImage(const ImageID& id, int32_t itemID) const;
    bool hasValidImage(const std::function<bool(const ImageID&, int32_t)>& valid) const;

    // ---- flags
    bool isOrdered() const { return ordered_; }
    void setIsOrdered() { ordered_ = true; }
    // An undo snapshot's flag, put back as it was.
    void setIsOrdered(bool ordered) { ordered_ = ordered; }
    bool isPrintTarget() const { return printTarget_; }
    void setIsPrintTarget(bool printTarget) { printTarget_ = printTarget; }

    // ---- prepared drawing
    std::shared_ptr<ImageDraw> getImageDraw() const { return imageDraw_; }
    void setImageDraw(std::shared_ptr<ImageDraw> draw) { imageDraw_ = std::move(draw); }

    // ---- photo-information slot
    // None when the calculator is null or declines.
    static std::shared_ptr<TextSlotInfo>
    createPhotoInfoSlot(const Rect& slotRect, const ImageID& imageID, int imageItemID,
                        const ImageTextSlotRectCalculator* calculator);
    static std::shared_ptr<TextSlotInfo>
    createPhotoInfoSlot(const Rect& slotRect, const ImageTextSlotRectCalculator* calculator);
    static std::shared_ptr<TextSlotInfo>
    createPhotoInfoSlotWithRotate90Angle(bool rotate90, const Rect& slotRect,
                                         const ImageID& imageID, int imageItemID,
                                         const ImageTextSlotRectCalculator* calculator);
    // A null pointer detaches.
    void attachPhotoInfoSlot(std::shared_ptr<TextSlotInfo> slot) {
        photoInfoSlot_ = std::move(slot);
    }
    void attachPhotoInfoSlotWithRotate90Angle(bool rotate90, const Rect& slotRect,
                                              const ImageID& imageID, int imageItemID,
                                              const ImageTextSlotRectCalculator* calculator);
    void detachPhotoInfoSlot() { photoInfoSlot_.reset(); }
    std::shared_ptr<TextSlotInfo> getPhotoInfoSlot() const { return photoInfoSlot_; }
    bool hasPhotoInfoSlot() const { return static_cast<bool>(photoInfoSlot_); }

protected:
    void onIsAspectRatioFixedChanged() override { updateAspectRatio(); }

private:
    std::shared_ptr<ImageIDSet> imageIDSet_;
    ImageRotate initialRotate_ = 0;
    bool ordered_ = false;
    bool printTarget_ = true;
    std::shared_ptr<ImageDraw> imageDraw_;
    std::shared_ptr<TextSlotInfo> photoInfoSlot_;
};

} // namespace qmk::model
