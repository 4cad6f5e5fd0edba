// A layout document reader that answers every query with an empty value, for
// tests of code that reads only a few of them; override what the test needs.
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/RegistrationMarks.h"

namespace qmk::model {

// Answers are constants and no state is kept, so overriding one query leaves related ones as they
// are. A test that needs a consistent document has to override each query its code reads, for
// instance the page count together with the page index.
class LayoutAccessorStub : public ILayoutAccessor {
public:
    // There is no empty category to give, so code that branches on the category takes its standard
    // path.
    TypeID layoutCategoryType() const override { return kCategoryStandard; }
    std::vector<std::shared_ptr<LayoutTypeInfo>> cloneRegisteredCustomLayoutTypes() const override {
        return {};
    }
    bool isApplyBorderlessPrint() const override { return false; }
    bool isSelectMultiCurrentImageSlot() const override { return false; }
    bool isSelectedImageSlot(size_t) const override { return false; }
    Rect currentImageSlotRect_100mm() const override { return Rect(); }
    // One empty rectangle, not an empty list: a loop over it runs once, although the lists of
    // current slots and their indexes are empty.
    std::vector<Rect> currentImageSlotRects_100mm() const override { return {Rect()}; }
    // Gives a new empty rectangle for whatever index is asked, so null does not signal an index
    // out of range here.
    std::shared_ptr<Rect> imageSlotRectAtIndex_100mm(size_t) const override {
        return Rect::create();
    }
    Rect currentPageUnionRect_100mm() const override { return Rect(); }
    // The largest uint32_t serves as "no page". It is not below the page count of 0, so a range
    // check rejects it, but adding 1 wraps it round to 0.
    uint32_t currentLayoutPageIndex() const override { return 0xFFFFFFFF; }
    uint32_t getTotalPageCount() const override { return 0; }
    // The same "no index" value as for the page; as a subscript it would be far out of range.
    uint32_t currentLayoutImageSlotIndex() const override { return 0xFFFFFFFF; }
    std::vector<size_t> currentLayoutImageSlotIndexes() const override { return {}; }
    std::vector<Rect> currentLayoutPageImageSlotRects_100mm() const override { return {}; }
    Rect paperRect_100mm() const override { return Rect(); }
    Rect pageRect_100mm() const override { return Rect(); }
    std::shared_ptr<RegistrationMarks> cloneRegistrationMarks() const override { return nullptr; }
    // Null, in step with the empty selection below; code under test has to cope with having no
    // current slot.
    std::shared_ptr<ImageSlotInfo> getCurrentImageSlot() const override { return nullptr; }
    ImageSlotList getCurrentImageSlotInfos() const override { return {}; }
    // Null, while paperRect_100mm gives an empty rectangle by value; the two do not follow each
    // other when one is overridden.
    std::shared_ptr<Rect> getPaperRect() const override { return nullptr; }
    std::shared_ptr<Rect> calcPaperRect(bool, unsigned) const override { return nullptr; }
    std::shared_ptr<LayoutTypeInfo> currentLayoutTypeInfo() const override { return nullptr; }
    bool getIsBlackBlankArea() const override { return false; }
    // Null here and for the setting below, so code that goes on to either object needs an override
    // first.
    std::shared_ptr<LayoutInfo> currentLayoutInfo() const override { return nullptr; }
    std::shared_ptr<LayoutSetting> layoutSetting() const override { return nullptr; }
    std::shared_ptr<ImageSlotInfo> imageSlotInfo(const ImageID&, int) const override {
        return nullptr;
    }
    ImageSlotList getImageSlotsAtPageIndex(size_t) const override { return {}; }
    std::shared_ptr<MarginAlignment> currentMarginAlignment() const override { return nullptr; }
    std::shared_ptr<CenterAlignment> currentCenterAlignment() const override { return nullptr; }
    std::shared_ptr<CenterAlignment> prevCenterAlignment() const override { return nullptr; }
    bool isUsingRegistrationMarks() const override { return false; }
    // The assignment queries refuse, so code that asks before it assigns takes its refusing
    // branch.
    bool canAssignThumbnailDropImage(const Point&) const override { return false; }
    std::shared_ptr<ImageSlotInfo> slotInfoAtPosition(const Point&) const override {
        return nullptr;
    }
    bool canAssignThumbnailCountupImages(size_t, bool) const override { return false; }
    bool canAssignOutsideImages(size_t) const override { return false; }
    bool isRollFit() const override { return false; }
    std::vector<std::shared_ptr<ImageID>> getCopiedImageIDs() const override { return {}; }
    bool isAvailableSlotOperation() const override { return false; }
    std::shared_ptr<Rect> getPrintableRect() const override { return nullptr; }
    // Separate from getCurrentImageSlotInfos; override both when the code under test may call
    // either.
    ImageSlotList getCurrentImageSlots() const override { return {}; }
    Rect getCurrentPageUnionRect_100mm() const override { return Rect(); }
    // Independent of isUsingRegistrationMarks, so a test that turns the marks on has to override
    // the pair.
    bool getIsUsingRegistrationMarks() const override { return false; }
    std::shared_ptr<RegistrationMarks> getRegistrationMarks() const override { return nullptr; }
    const ITextSettingAccessor* getTextSettingAccessor() const override { return nullptr; }
    TextSlotList getTextSlots() const override { return {}; }
    // A derived class that overrides just one of the two overloads hides the other for calls made
    // through the derived type; calls through the interface still reach both.
    TextSlotList getTextSlots(size_t) const override { return {}; }
    bool getCurrentImageSlotIsInscribed() const override { return false; }
    Margin currentImageMargin_100mm() const override { return Margin(); }
    bool useImageSizeForInitializeRotateAtAssignImage(const Size&) const override { return false; }
};

} // namespace qmk::model
