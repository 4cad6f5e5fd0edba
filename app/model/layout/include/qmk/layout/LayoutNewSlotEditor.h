// New slots and the images put into slots: room made for a new slot by
// appending a page, where a new slot lies and how big it may be, empty slots
// the user puts, the stacking order of the current slot, images assigned to a
// known slot, dropped onto the preview, counted up or imported from outside,
// and the current slot's inscribed flag and image rotation. Works on the page
// list and settings of the context; each edit does nothing without a page
// list. A companion of the page editor: it asks the document what the page
// editor's host answers.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Rect.h"
#include "qmk/common/Size.h"
#include "qmk/layout/LayoutContext.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

class ILayoutPageEditorHost;
class ILayoutSlotSorter;
class ImageIDSet;
class ImageSlotInfo;
class LayoutPageEditor;
class LayoutSlotEditor;
class RegistrationMarks;
struct ImageSize;

class LayoutNewSlotEditor {
public:
    using Completion = LayoutCompletion;
    // Whether the image's own size, not the slot's, sets an image's initial
    // rotation while it is assigned.
    using ImageSizeRule = std::function<bool(const Size&)>;

    // All four outlive the editor.
    LayoutNewSlotEditor(const LayoutContext& context, ILayoutPageEditorHost& host,
                        LayoutSlotEditor& slots, LayoutPageEditor& pages)
        : context_(context)
        , host_(host)
        , slots_(slots)
        , pages_(pages) {}

    // ---- new slots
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
                                   const ILayoutSlotSorter& sorter, const Completion& completion);
    MQTResult assignImageToNewSlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                   const std::shared_ptr<ImageSize>& imageSize, const Point& center,
                                   const Size& slotSize, bool inscribed,
                                   const ILayoutSlotSorter& sorter, const Completion& completion);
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
    // A slot centred on the paper, then the print settings' hook and the fit
    // to the printable area where slots follow their images.
    std::shared_ptr<ImageSlotInfo>
    addImageSlotAtPaperCenter(const std::shared_ptr<ImageIDSet>& imageIDSet,
                              const std::shared_ptr<ImageSize>& imageSize, const Size& slotSize,
                              bool inscribed, const Completion& completion);
    // False when the current page takes no further slot.
    bool addEmptyImageSlot(const Point& center, const Size& size, bool inscribed);
    // The largest slot the settings allow, turned with the current paper.
    Size newSlotMaxSize_100mm() const;
    // A new slot's size as the sheet carries it: a slot sized after its
    // image (lying the way the image lies) is turned a quarter on an upright
    // sheet that carries a landscape page, the page the preview shows turned,
    // so that the slot is seen lying as its image does.
    Size slotSizeOnSheet(const Size& slotSize, const ImageSize* imageSize) const;
    // The rectangle of a new slot of that size centred on the point, turned
    // and laid as the sheet carries it.
    Rect rectAround(const Point& center, const std::shared_ptr<ImageSize>& imageSize,
                    const Size& slotSize) const;
    // The rectangle kept on the sheet's printable area in the standard and
    // arrange categories: made no larger than the area (its proportions
    // kept) and moved onto it.
    Rect keptOnSheet(const Rect& rect) const;

    // ---- stacking order
    bool canFrontBackCurrentImageSlot() const;
    void changeCurrentImageSlotZOrder(ZOrderOperation operation);

    // A copy the caller may edit without touching the layout; none without
    // layout settings or marks.
    std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const;

    // ---- assigning images to slots
    void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                     const std::shared_ptr<ImageIDSet>& imageIDSet);
    // Fits the current slot of a fixed standard layout to the image's shape.
    void resizeImageWithAspectRatio(const std::shared_ptr<ImageIDSet>& imageIDSet);
    // Onto the slot under the point, else into a new slot.
    void assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  const std::shared_ptr<ImageSize>& imageSize,
                                  const Completion& completion, const Point& point,
                                  const Size& slotSize, bool inscribed,
                                  const ILayoutSlotSorter& sorter);
    bool canAssignThumbnailDropImage(const Point& point) const;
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
                                          const Completion& completion, const Size& slotSize,
                                          bool inscribed, const ILayoutSlotSorter& sorter);
    MQTResult assignThumbnailCountupImageToEmptySlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                     const std::shared_ptr<ImageSize>& imageSize,
                                                     const Completion& completion);
    MQTResult assignThumbnailCountupImageToNewPage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                   const std::shared_ptr<ImageSize>& imageSize,
                                                   const Completion& completion);
    bool canAssignThumbnailCountupImages(size_t count, bool useEmptySlots) const;
    // Every image is tried; those not assigned go to notAssigned (may be null).
    // The result is the first failure, or success when every image was assigned.
    MQTResult assignOutsideImages(const ImageIDSets& imageIDSets, const ImageSizeList& imageSizes,
                                  const Point& start, const Completion& completion,
                                  const std::vector<Size>& slotSizes, bool inscribed,
                                  const ILayoutSlotSorter& sorter, ImageIDSets* notAssigned);
    bool canAssignOutsideImages(size_t count) const;
    bool useImageSizeInsteadOfSlotSizeAtInitializeRotate(const Size& imageSize) const;
    ImageSizeRule basedOnImageSizeAtInitializeRotateFunction() const;

    // ---- the current slot's inscribed flag and image rotation
    bool getCurrentImageSlotIsInscribed() const;
    void setCurrentImageSlotInscribed(bool inscribed);
    // Turns the images of the current slot or the selection, not the slots.
    void rotateCurrentImage(RotateOperation operation);

    // ---- what the slot commands read of the context
    // Slot operations are available in the current category and print mode.
    bool isAvailableSlotOperation() const;
    bool isSelectMulti() const;
    void leaveMultiSelection() const;

private:
    TypeID layoutCategory() const;
    // Roll fit in the standard category: slots follow their images.
    bool isBasedOnImageSize() const;
    bool isAddEmptyPageByAddSlotWithImage() const;

    const LayoutContext& context_;
    ILayoutPageEditorHost& host_;
    LayoutSlotEditor& slots_;
    LayoutPageEditor& pages_;
};

} // namespace qmk::model
