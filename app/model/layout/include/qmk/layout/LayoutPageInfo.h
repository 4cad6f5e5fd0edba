// One page of a layout: its image slots in stacking order (index 0 at the
// back, new slots appended in front), its text input slots and the largest
// number of image slots it may hold. The page keeps no current or selected
// slot; every operation takes the slot or index it works on.
//
// Operations given a null text-slot calculator change the slots all the same
// and leave every photo-information rectangle alone.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/Size.h"
#include "qmk/layout/LayoutPageInfoBase.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qmk::model {

class IImageRootAccessor;
class ILayoutSlotSorter;
class IRotate90AngleCalculator;
class Image;
class ImageTextSlotRectCalculator;
class LayoutPrototypeInfo;

class LayoutPageInfo : public LayoutPageInfoBase {
public:
    using RotationFunction = std::function<std::pair<ImageRotate, RelativeImageRotate>(
        const Size& baseSize, const Size& imageSize, const ImageRotate* preferred)>;
    using SizePredicate = std::function<bool(const Size&)>;
    using ImageCheck = std::function<bool(const ImageID&, int32_t)>;
    using RectAdjuster = std::function<Rect(const Rect&)>;
    using SlotFunction = std::function<void(const std::shared_ptr<ImageSlotInfo>&)>;

    // No slots, maximum 0.
    static std::shared_ptr<LayoutPageInfo> create();
    // The slot objects are shared with the caller.
    static std::shared_ptr<LayoutPageInfo>
    create(size_t maxImageSlots, const ImageSlots& imageSlots, const TextSlots& textSlots);

    size_t getMaxImageSlotCount() const { return maxImageSlots_; }

    // ---- queries
    size_t numOfImageSlots() const { return m_ImageSlots.size(); }
    bool hasImageSlot() const { return !m_ImageSlots.empty(); }
    // Empty for an index at or beyond the count.
    std::shared_ptr<ImageSlotInfo> getImageSlot(size_t index) const;
    // Every image slot's rectangle as plain numbers, in slot order; zeros for
    // a slot without one.
    std::vector<common::RectValue<int32_t>> imageSlotAreas_100mm() const;
    std::shared_ptr<ImageSlotInfo> getFirstImageSlot() const { return getImageSlot(0); }
    // -1 when the slot is not on the page.
    int32_t getImageSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const;
    bool isExistImageSlot(const ImageSlotInfo& slot) const;
    std::shared_ptr<ImageSlotInfo> getFirstEmptyImageSlot() const;
    bool isExistEmptyImageSlot() const { return static_cast<bool>(getFirstEmptyImageSlot()); }
    size_t getEmptySlotCount() const;
    std::shared_ptr<ImageID> getFirstImageID() const;
    std::vector<std::shared_ptr<ImageIDSet>> getImageIDSets() const;
    // The front-most slot containing the point, edges included.
    std::shared_ptr<ImageSlotInfo> imageSlotAtPosition(const Point& point) const;
    bool canAddImageSlot(size_t n) const;
    size_t getCanAddImageSlotCount() const;
    bool isPrintable(const ImageCheck& check) const;
    // Empty copies (no image, same geometry and relative rotation) of the
    // slots that have a rectangle.
    ImageSlots getEmptyCopyImageSlots() const;

    // ---- slot list edits
    void addImageSlot(const std::shared_ptr<ImageSlotInfo>& slot);
    void addImageSlot(const Rect& rect, bool isAspectRatioFixed, ImageRotate rotate,
                      RelativeImageRotate relative, bool isInscribed,
                      const std::shared_ptr<ImageIDSet>& imageIDSet,
                      const ImageTextSlotRectCalculator* calculator,
                      std::shared_ptr<ImageSlotInfo>* added);
    void addImageSlot(const Rect& rect, ImageRotate rotate, RelativeImageRotate relative,
                      const std::shared_ptr<ImageIDSet>& imageIDSet,
                      std::shared_ptr<ImageSlotInfo>* added, bool isInscribed,
                      const ImageTextSlotRectCalculator* calculator);
    void deleteImageSlot(const std::shared_ptr<ImageSlotInfo>& slot);
    // Throws std::out_of_range for an index at or beyond the count.
    void changeImageSlotZOrderAtIndex(ZOrderOperation operation, size_t index);
    void rotateImageAtIndex(RotateOperation operation, size_t index);

    // ---- text input slots (at most one of each type)
    void attachTextInputSlot(TextSlotTypeID type, const Rect& rect, SlotContentRotate rotate);
    void detachTextInputSlot(TextSlotTypeID type);
    void setTextInputSlotRect(TextSlotTypeID type, const Rect& rect);
    void setTextInputSlotRotate(TextSlotTypeID type, SlotContentRotate rotate);

    // ---- photo-information slots
    void attachPhotoInfoSlot(const std::shared_ptr<ImageSlotInfo>& slot,
                             const ImageTextSlotRectCalculator* calculator);
    void attachPhotoInfoSlots(const ImageTextSlotRectCalculator* calculator);
    void detachPhotoInfoSlot(const std::shared_ptr<ImageSlotInfo>& slot);
    void detachPhotoInfoSlots();
    void updatePhotoInfoSlotRect(const std::shared_ptr<ImageSlotInfo>& slot,
                                 const ImageTextSlotRectCalculator* calculator);
    void updatePhotoInfoSlotsRect(const ImageTextSlotRectCalculator* calculator);

    // ---- image assignment
    void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                     const std::shared_ptr<ImageIDSet>& imageIDSet,
                     const ImageTextSlotRectCalculator* calculator);
    void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                     const std::shared_ptr<ImageSize>& imageSize,
                     const std::shared_ptr<ImageIDSet>& imageIDSet,
                     const RotationFunction& rotation, const SizePredicate& useImageSize,
                     const ImageTextSlotRectCalculator* calculator);
    std::shared_ptr<ImageSlotInfo> assignFirstEmptyImageSlotOnCurrentPage(
        const std::shared_ptr<ImageSize>& imageSize, const std::shared_ptr<ImageIDSet>& imageIDSet,
        const RotationFunction& rotation, const ImageTextSlotRectCalculator* calculator);
    std::shared_ptr<ImageSlotInfo>
    assignSlotInfoAtPosition(const Point& point, const std::shared_ptr<ImageSize>& imageSize,
                             const std::shared_ptr<ImageIDSet>& imageIDSet,
                             const RotationFunction& rotation, const SizePredicate& useImageSize,
                             const ImageTextSlotRectCalculator* calculator);
    // Drops every image that is no longer among the given images.
    void removeSlotImageRelation(const std::vector<std::shared_ptr<Image>>& images);
    void removeAllSlotImageRelations();

    // ---- geometry
    bool sortSlots(const ILayoutSlotSorter& sorter, const Rect& layoutRect, const Point& outOfRange,
                   const ImageTextSlotRectCalculator* calculator);
    // Arranges the slots that are not ordered yet after the ordered ones; they
    // end in front of them.
    bool sortAdditionalSlots(const ILayoutSlotSorter& sorter, const Rect& layoutRect,
                             const Point& outOfRange,
                             const ImageTextSlotRectCalculator* calculator);
    // Whether the slot's rectangle changed; throws std::out_of_range for a
    // bad index.
    bool updateImageSlotRect(const Rect& rect, size_t index,
                             const ImageTextSlotRectCalculator* calculator, bool updateAspect);
    void updateImageSlotRectAll(const Rect& rect, const std::shared_ptr<ImageSlotInfo>& skip,
                                const ImageTextSlotRectCalculator* calculator);
    void updateImageSlotSizeAll(const Size& size, const RectAdjuster& adjust,
                                const std::shared_ptr<ImageSlotInfo>& skip,
                                const ImageTextSlotRectCalculator* calculator,
                                const Point& previousOrigin);
    // Parks every slot that no longer touches the paper or is larger than the
    // maximum just outside the paper's corner, as not printed.
    bool maintainOutsideImageSlots(const Rect& paper, const Size& maxSize,
                                   const ImageTextSlotRectCalculator* calculator,
                                   const IRotate90AngleCalculator* rotate);
    void scaleAllSlotsBySimilarity(double sx, double sy, const RectAdjuster& adjust,
                                   const ImageTextSlotRectCalculator* calculator);
    void rotate90AngleAllSlots(const IRotate90AngleCalculator& rotate, const Rect& paper);
    void rotate90AngleAllSlots(bool forced, const IRotate90AngleCalculator& rotate,
                               const Rect& paper);
    void fitTopImageSlotToImageSize(const IImageRootAccessor* imageRoot, const Size& maxSize,
                                    const IRotate90AngleCalculator& rotate, const Rect& paper);
    void changeCenterAlignment(CenterAlignmentID id, bool swap, const std::shared_ptr<Rect>& paper);
    void moveImageSlotToPage(const std::shared_ptr<ImageSlotInfo>& slot, CenterAlignmentID id,
                             const std::shared_ptr<Rect>& paper);
    void applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool applyInscribed,
                              const ImageTextSlotRectCalculator* calculator,
                              const SlotFunction& perSlot = nullptr);
    void createImageSlotsWithPrototypeLayout(
        const LayoutPrototypeInfo& prototype,
        const std::vector<std::shared_ptr<ImageIDSet>>& imageIDSets, bool applyInscribed,
        const ImageTextSlotRectCalculator& calculator, const SlotFunction& perSlot = nullptr);
    // (0, 0, 0, 0) on an empty page; photo-information slots not included.
    Rect getImageSlotsUnionRect_100mm() const;
    // Throws std::out_of_range for a bad index.
    std::shared_ptr<Rect> getImageSlotRectAtIndex_100mm(size_t index) const;

protected:
    void onRegisterToStatusManager(IModelStatusManager* manager) override;
    void onUnregisterToStatusManager(IModelStatusManager* manager) override;

private:
    size_t maxImageSlots_ = 0;
};

} // namespace qmk::model
