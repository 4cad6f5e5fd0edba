// The layout document's image assignment and new slots: dropped, counted-up,
// imported and assigned images, the inscribed flag, image rotation, new slots
// and the stacking order; done by its LayoutNewSlotEditor. Each command
// publishes the current slot's limits once it is done.
#pragma once

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutModifier.h"
#include "qmk/layout/ILayoutSlotModifier.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/MQTResult.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

class ILayoutCommandHost;
class ILayoutSlotSorter;
class ImageSlotInfo;
class LayoutNewSlotEditor;
class Point;
class Rect;
class RegistrationMarks;
class Size;

class LayoutNewSlotCommands : public virtual ILayoutAccessor,
                              public virtual ILayoutModifier,
                              public virtual ILayoutSlotModifier {
public:
    // The editor's ImageSizeRule.
    using ImageSizeRule = std::function<bool(const Size&)>;

    // Both outlive the commands; the editor may be built after them.
    LayoutNewSlotCommands(ILayoutCommandHost& host, LayoutNewSlotEditor& newSlots)
        : host_(host)
        , newSlots_(newSlots) {}

    // ---- assigning images to slots
    void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                     const std::shared_ptr<ImageIDSet>& imageIDSet) override;
    // Fits the current slot of a fixed standard layout to the image's shape.
    void resizeImageWithAspectRatio(const std::shared_ptr<ImageIDSet>& imageIDSet);
    // Onto the slot under the point, else into a new slot.
    void assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  const std::shared_ptr<ImageSize>& imageSize,
                                  const LayoutCompletion& completion, const Point& point,
                                  const Size& slotSize, bool inscribed,
                                  const ILayoutSlotSorter& sorter) override;
    bool canAssignThumbnailDropImage(const Point& point) const override;
    // Runs assignToSlot when a slot lies under the point, else addSlot (given
    // whether an empty page comes first) when a slot may be added; either may
    // be empty. True when one of them applied.
    bool executeAssignThumbnailDropImage(const Point& point,
                                         const std::function<void()>& assignToSlot,
                                         const std::function<bool(bool)>& addSlot,
                                         bool* slotAdded) const;
    bool canAddImageSlots(size_t count, bool onNewPages) const;
    // One more use of the image, without a drop point.
    MQTResult assignThumbnailCountupImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                          const std::shared_ptr<ImageSize>& imageSize,
                                          const LayoutCompletion& completion, const Size& slotSize,
                                          bool inscribed, const ILayoutSlotSorter& sorter) override;
    MQTResult assignThumbnailCountupImageToEmptySlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                     const std::shared_ptr<ImageSize>& imageSize,
                                                     const LayoutCompletion& completion);
    // The point is not used.
    MQTResult assignThumbnailCountupImageToNewPage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                   const std::shared_ptr<ImageSize>& imageSize,
                                                   const std::shared_ptr<Point>& point,
                                                   const LayoutCompletion& completion);
    bool canAssignThumbnailCountupImages(size_t count, bool useEmptySlots) const override;
    // Every image is tried; those not assigned go to notAssigned (may be null).
    // The result is the first failure, or success when every image was assigned.
    MQTResult assignOutsideImages(const ImageIDSets& imageIDSets, const ImageSizeList& imageSizes,
                                  const Point& start, const LayoutCompletion& completion,
                                  const std::vector<Size>& slotSizes, bool inscribed,
                                  const ILayoutSlotSorter& sorter,
                                  ImageIDSets* notAssigned) override;
    bool canAssignOutsideImages(size_t count) const override;
    // Whether the image's own size, not the slot's, sets the image's initial
    // rotation while it is assigned.
    bool useImageSizeInsteadOfSlotSizeAtInitializeRotate(const Size& imageSize) const;
    bool useImageSizeForInitializeRotateAtAssignImage(const Size& imageSize) const override;
    ImageSizeRule basedOnImageSizeAtInitializeRotateFunction() const;
    bool getCurrentImageSlotIsInscribed() const override;
    void setCurrentImageSlotInscribed(bool inscribed) override;
    // Turns the images of the current slot or the selection, not the slots.
    void rotateCurrentImage(RotateOperation operation) override;

    // ---- new slots and stacking order
    // Makes room for one more slot: 0 when the current page has room or an
    // empty page was appended, 2 when no page can be added, 19 when the page
    // of a free layout is full, 1 without a current page.
    MQTResult prepareForAssignImageToNewSlot();
    // The arrange and nesting categories, whose slots are placed freely.
    bool isTypeLayout() const;
    // At the paper's centre, or at its top-left corner in a free layout.
    MQTResult assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                   const std::shared_ptr<ImageSize>& imageSize,
                                   const Size& slotSize, bool inscribed,
                                   const ILayoutSlotSorter& sorter,
                                   const LayoutCompletion& completion);
    MQTResult assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                   const std::shared_ptr<ImageSize>& imageSize, const Point& center,
                                   const Size& slotSize, bool inscribed,
                                   const ILayoutSlotSorter& sorter,
                                   const LayoutCompletion& completion);
    // A slot within the slot limits, made current; none without a page list.
    std::shared_ptr<ImageSlotInfo> addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                const Point& center,
                                                const std::shared_ptr<ImageSize>& imageSize,
                                                const Size& slotSize, bool inscribed);
    // recenter keeps the rectangle's centre when the limits shrank it.
    std::shared_ptr<ImageSlotInfo> addImageSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                const Rect& rect,
                                                const std::shared_ptr<ImageSize>& imageSize,
                                                bool inscribed, bool recenter);
    bool addEmptyImageSlot(const Point& center, const Size& size, bool inscribed) override;
    bool canFrontBackCurrentImageSlot() const;
    void changeCurrentImageSlotZOrder(ZOrderOperation operation) override;
    // A copy the caller may edit without touching the layout; none without
    // layout settings or marks.
    std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const override;

private:
    ILayoutCommandHost& host_;
    LayoutNewSlotEditor& newSlots_;
};

} // namespace qmk::model
