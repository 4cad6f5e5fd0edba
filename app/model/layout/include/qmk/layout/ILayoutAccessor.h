// Read access to the layout document: its layout type, pages and slots, the
// current slot and the selection, the paper, the settings and what the slot
// commands may do. Presentation models and services read the document only
// through this interface. Queries answer an empty value without a page list.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/layout/LayoutInterfaceTypes.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {

class CenterAlignment;
class ITextSettingAccessor;
class ImageID;
class LayoutInfo;
class LayoutSetting;
class LayoutTypeInfo;
class Margin;
class MarginAlignment;
class Point;
class RegistrationMarks;
class Size;

class ILayoutAccessor {
public:
    virtual ~ILayoutAccessor() = default;

    virtual TypeID layoutCategoryType() const = 0;
    // The layout types of the registered custom layouts.
    virtual std::vector<std::shared_ptr<LayoutTypeInfo>>
    cloneRegisteredCustomLayoutTypes() const = 0;
    // The registered layouts' files that could not be read and were kept
    // aside since the last call: whether the list file was (its layouts
    // were listed again from their own files), and the names of the layouts
    // whose own file was. Each is told to the user once.
    virtual std::pair<bool, std::vector<std::string>> takeUnreadableRegisteredLayouts() const {
        return {};
    }
    virtual bool isApplyBorderlessPrint() const = 0;
    virtual bool isSelectMultiCurrentImageSlot() const = 0;
    virtual bool isSelectedImageSlot(size_t index) const = 0;
    // A copy of the current slot's rectangle; empty without a current slot.
    virtual Rect currentImageSlotRect_100mm() const = 0;
    // The rectangles of the selection; never empty.
    virtual std::vector<Rect> currentImageSlotRects_100mm() const = 0;
    virtual std::shared_ptr<Rect> imageSlotRectAtIndex_100mm(size_t index) const = 0;
    virtual Rect currentPageUnionRect_100mm() const = 0;
    // 0xFFFFFFFF without a current page.
    virtual uint32_t currentLayoutPageIndex() const = 0;
    virtual uint32_t getTotalPageCount() const = 0;
    // 0xFFFFFFFF without a current slot.
    virtual uint32_t currentLayoutImageSlotIndex() const = 0;
    virtual std::vector<size_t> currentLayoutImageSlotIndexes() const = 0;
    virtual std::vector<Rect> currentLayoutPageImageSlotRects_100mm() const = 0;
    // The same rectangles as plain numbers, for a walk over every slot of the
    // page that keeps none of them; by default taken from the rectangles.
    virtual std::vector<common::RectValue<int32_t>> currentLayoutPageImageSlotAreas_100mm() const {
        std::vector<common::RectValue<int32_t>> areas;
        for (const Rect& rect : currentLayoutPageImageSlotRects_100mm()) {
            areas.push_back(rect.getValue());
        }
        return areas;
    }
    // Empty before a paper size is known.
    virtual Rect paperRect_100mm() const = 0;
    virtual Rect pageRect_100mm() const = 0;
    // A copy the caller may edit; none without settings or marks.
    virtual std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const = 0;
    virtual std::shared_ptr<ImageSlotInfo> getCurrentImageSlot() const = 0;
    // The selection.
    virtual ImageSlotList getCurrentImageSlotInfos() const = 0;
    // The paper rectangle of the current paper size; may be null.
    virtual std::shared_ptr<Rect> getPaperRect() const = 0;
    // The paper as the print (preview false) or preview pipeline needs it; for
    // nesting on roll paper as long as the slots need. None without settings
    // or a page list.
    virtual std::shared_ptr<Rect> calcPaperRect(bool preview, unsigned paperWidth) const = 0;
    virtual std::shared_ptr<LayoutTypeInfo> currentLayoutTypeInfo() const = 0;
    virtual bool getIsBlackBlankArea() const = 0;
    virtual std::shared_ptr<LayoutInfo> currentLayoutInfo() const = 0;
    virtual std::shared_ptr<LayoutSetting> layoutSetting() const = 0;
    virtual std::shared_ptr<ImageSlotInfo> imageSlotInfo(const ImageID& id, int itemID) const = 0;
    virtual ImageSlotList getImageSlotsAtPageIndex(size_t index) const = 0;
    virtual std::shared_ptr<MarginAlignment> currentMarginAlignment() const = 0;
    virtual std::shared_ptr<CenterAlignment> currentCenterAlignment() const = 0;
    virtual std::shared_ptr<CenterAlignment> prevCenterAlignment() const = 0;
    virtual bool isUsingRegistrationMarks() const = 0;
    virtual bool canAssignThumbnailDropImage(const Point& point) const = 0;
    virtual std::shared_ptr<ImageSlotInfo> slotInfoAtPosition(const Point& point) const = 0;
    virtual bool canAssignThumbnailCountupImages(size_t count, bool useEmptySlots) const = 0;
    virtual bool canAssignOutsideImages(size_t count) const = 0;
    virtual bool isRollFit() const = 0;
    // The image of every copied slot, in order (empty entries for copies
    // without an image).
    virtual std::vector<std::shared_ptr<ImageID>> getCopiedImageIDs() const = 0;
    virtual bool isAvailableSlotOperation() const = 0;
    virtual std::shared_ptr<Rect> getPrintableRect() const = 0;
    // All image slots of the current page in page order.
    virtual ImageSlotList getCurrentImageSlots() const = 0;
    virtual Rect getCurrentPageUnionRect_100mm() const = 0;
    virtual bool getIsUsingRegistrationMarks() const = 0;
    virtual std::shared_ptr<RegistrationMarks> getRegistrationMarks() const = 0;
    // May be null.
    virtual const ITextSettingAccessor* getTextSettingAccessor() const = 0;
    // The text slots of the current page, or of the page at an index.
    virtual TextSlotList getTextSlots() const = 0;
    virtual TextSlotList getTextSlots(size_t pageIndex) const = 0;
    virtual bool getCurrentImageSlotIsInscribed() const = 0;
    virtual Margin currentImageMargin_100mm() const = 0;
    // Whether the image's own size, not the slot's, sets the image's initial
    // rotation while it is assigned.
    virtual bool useImageSizeForInitializeRotateAtAssignImage(const Size& imageSize) const = 0;
};

} // namespace qmk::model
