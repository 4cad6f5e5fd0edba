// Changes of the layout document as a whole: assigning images, new and
// resized slots, the selection, re-layout after image, print-setting and
// category changes, and the header, footer and photo-information choices.
#pragma once

#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

// The signatures below use these types only by reference or as a vector element behind a
// reference, so declarations are enough here; code that builds such arguments or implements the
// interface includes the full headers.
class ILayoutSlotSorter;
class Point;
class Rect;
class Size;
class Size100mm;

class ILayoutModifier {
public:
    virtual ~ILayoutModifier() = default;

    // Like the other updateLayoutBy calls it carries no data about the change, so the change must
    // already be made in the model it concerns when this runs.
    virtual void updateLayoutByDisplayedImageChanged() = 0;
    // Onto the slot under the point, else into a new slot.
    virtual void assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                          const std::shared_ptr<ImageSize>& imageSize,
                                          const LayoutCompletion& completion, const Point& point,
                                          const Size& slotSize, bool inscribed,
                                          const ILayoutSlotSorter& sorter) = 0;
    // One more use of the image, without a drop point.
    virtual MQTResult assignThumbnailCountupImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                  const std::shared_ptr<ImageSize>& imageSize,
                                                  const LayoutCompletion& completion,
                                                  const Size& slotSize, bool inscribed,
                                                  const ILayoutSlotSorter& sorter) = 0;
    // Images not assigned go to notAssigned (may be null).
    virtual MQTResult assignOutsideImages(const ImageIDSets& imageIDSets,
                                          const ImageSizeList& imageSizes, const Point& start,
                                          const LayoutCompletion& completion,
                                          const std::vector<Size>& slotSizes, bool inscribed,
                                          const ILayoutSlotSorter& sorter,
                                          ImageIDSets* notAssigned) = 0;
    // The slot is named by the caller, so no drop point, slot size or sorter is needed; with no
    // result returned, the caller is not told whether the image was taken.
    virtual void assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                             const std::shared_ptr<ImageIDSet>& imageIDSet) = 0;
    // False when the current page takes no further slot.
    virtual bool addEmptyImageSlot(const Point& center, const Size& size, bool inscribed) = 0;
    virtual void updateLayoutByImageChanged() = 0;
    // True when the layout was updated.
    virtual bool updateLayoutByPrintSettingChanged() = 0;
    // The category is not passed in, so the new one has to be current before the call.
    virtual void updateLayoutByLayoutCategoryChanged() = 0;
    virtual void setIsBorderlessLayout(bool borderless) = 0;
    // A corner drag keeps the edges opposite the dragged corner.
    virtual void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect,
                                               Corner dragged, bool ignoreAspect) = 0;
    // The edge form, told from the corner form by its fifth argument. Mind the Corner: above it is
    // the one being dragged, here it is the anchor.
    virtual void moveAndResizeCurrentImageSlot(const Rect& oldRect, const Rect& newRect, Edge edge,
                                               Corner anchor, bool ignoreAspect) = 0;
    // Four overloads share this name, and three of them take four arguments, so the argument types
    // decide which one runs. An implementing class that declares only some of them hides the
    // others from calls made through that class.
    virtual void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect,
                                        Corner corner) = 0;
    virtual void resizeCurrentImageSlot(const Size100mm& size, bool ignoreAspect, Corner corner,
                                        size_t index) = 0;
    virtual void resizeCurrentImageSlot(ImageSlotResizeType type, unsigned value,
                                        const std::vector<Size100mm>& sizes, Corner corner) = 0;
    virtual void resizeCurrentImageSlot(int32_t value, RectSizeType type, bool ignoreAspect,
                                        Corner corner) = 0;
    virtual void updateAllImageSlotWithSlotSizeSettingsAtStartup() = 0;
    virtual bool sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter) = 0;
    // ILayoutAccessor reports a missing current slot as the 32-bit value 0xFFFFFFFF. Widened to a
    // 64-bit size_t that is 4294967295, not the largest size_t, so test for it before passing an
    // index on.
    virtual void setCurrentImageSlotInfoAtIndex(size_t index) = 0;
    virtual void setCurrentImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) = 0;
    virtual void setIsMultiImageSlotSelectMode(bool on) = 0;
    // ILayoutAccessor has no query for this flag or the area select mode, so a caller that
    // switches one for a while must itself keep track of what to restore.
    virtual void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) = 0;
    virtual void setIsAreaSelectMode(bool on) = 0;
    // Edits then apply to every selected slot.
    virtual void setIsApplyAllSelectedImageSlot(bool all) = 0;
    virtual void removeImageSlotInfoAtIndex(size_t index) = 0;
    // Takes all indexes at once, which spares the caller correcting them between removals: taking
    // out slot 1 singly would leave the former slot 3 at index 2.
    virtual void removeImageSlotInfoAtIndexes(const std::vector<size_t>& indexes) = 0;
    virtual void removeImageSlotInfoAll() = 0;
    virtual void selectAllImageSlotInCurrentPage() = 0;
    virtual void deselectAllImageSlotInCurrentPage() = 0;
    virtual void resetToCurrentLayout() = 0;
    virtual void setIsPrintPrintSettings(bool print) = 0;
    virtual void setIsPrintPhotoInfo(bool print) = 0;
    virtual void setIsPrintHeaderSettings(bool print) = 0;
    virtual void setIsPrintFooterSettings(bool print) = 0;
    // Text and print switch are separate calls; this one carries no choice about whether the
    // header is printed.
    virtual void setHeaderText(const std::string& text) = 0;
    virtual void setFooterText(const std::string& text) = 0;
    virtual void setHeaderFooterPosition(HeaderFooterPositionID position) = 0;
    // A const query that only works out a position; applying it takes a call to
    // setHeaderFooterPosition.
    virtual HeaderFooterPositionID headerFooterPositionBasedOnPaperSizeAndOrientation() const = 0;
    // Depends on the header and footer position, so settle that first, then hand the answer to
    // setCurrentPageDirection.
    virtual PreviewOrientID pageDirectionBasedOnPaperOrientationAndHeaderFooterPosition() const = 0;
    virtual void setCurrentPageDirection(PreviewOrientID direction) = 0;
    virtual void setIsAlignPhotoInfoWithHFPosition(bool align) = 0;
};

} // namespace qmk::model
