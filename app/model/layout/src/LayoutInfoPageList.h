// The pages of a page list: adding, inserting and deleting pages within the
// page limit, moving between them, the page counters and the enablement of the
// page commands, and the queries over the pages.
//
// Page indexes are 0-based except in gotoPageAt, which counts from 1.
#pragma once

#include "LayoutInfoRotations.h"
#include "LayoutInfoTextSlots.h"

#include "qmk/layout/LayoutInfo.h"

namespace qmk::model {

class LayoutInfoPageList {
public:
    using Pages = LayoutInfoBase::Pages;
    using ImageSlots = LayoutInfoBase::ImageSlots;
    using ImageIDSets = LayoutInfo::ImageIDSets;

    // The page list and the other two outlive this object.
    LayoutInfoPageList(LayoutInfoBase& info, size_t maxSlotCount, const LayoutInfoTextSlots& texts,
                       const LayoutInfoRotations& rotations);

    size_t getMaxSlotCount() const { return maxSlotCount_; }
    // False without a current page or when it is not in the list.
    bool currentPagePosition(size_t* index) const;

    bool addPage(const Rect& slotRect);
    bool addPageAtFirstPageCopied();
    bool addPageWithOneSlot(const Rect& rect);
    bool addLastPage(const Rect& rect);
    void addEmptyPage();
    void addLastEmptyPage();
    void addPage(const std::shared_ptr<LayoutPageInfo>& page);
    bool insertPageAtCurrentPage(const std::shared_ptr<LayoutPageInfo>& page);
    bool insertPagesAtCurrentPage(const Pages& pages, bool changeCenter, CenterAlignmentID center,
                                  const std::shared_ptr<Rect>& paperRect, bool reattachPhotoInfo,
                                  bool centerFlag, const Size& maxSize);
    bool addPageWithPrototypeLayout(int position, const LayoutPrototypeInfo& prototype,
                                    const ImageIDSets& imageIDSets, bool initializeRotation,
                                    const IImageRootAccessor* imageRoot, bool squareUsesImageSize);
    void deletePage();
    void deletePage(const LayoutPageInfo& page);
    bool gotoPreviousPage();
    bool gotoNextPage();
    bool gotoPageAt(unsigned pageNumber);

    // With the header and footer of the calculators.
    std::shared_ptr<LayoutPageInfo> createNewPage(const ImageSlots& imageSlots,
                                                  LayoutPageInfoBase::TextSlots textSlots) const;
    // A page's one default slot: aspect ratio fixed, inscribed, no image.
    std::shared_ptr<ImageSlotInfo> makeDefaultSlot(const Rect& rect) const;

    bool canAddPage(size_t count) const;
    bool canAddPageAtSlotCount(size_t slots) const;
    void updatePageAddAndDeleteEnable();
    void updatePageTransitionEnable();
    size_t getCurrentPageIndex() const;
    bool isPrintablePage(int index, const std::function<bool(const ImageID&, int)>& valid) const;
    // What a changed page list and a changed current page bring in step: the
    // enablement, the current page number and the page count.
    void onLayoutPagesChanged();
    void onCurrentLayoutPageInfoChanged();

    std::shared_ptr<LayoutPageInfo> getFirstPage() const;
    bool getIsExistImageSlotInFirstpage() const;
    ImageSlots getImageSlotsAtPageIndex(size_t index) const;
    LayoutPageInfoBase::TextSlots getTextSlots() const;
    LayoutPageInfoBase::TextSlots getTextSlots(size_t index) const;
    ImageIDSets getImageIDSetsOnCurrentPage() const;
    ImageIDSets getAllImageIDSets() const;
    std::shared_ptr<ImageID> getFirstImageIDOfAllPages() const;
    static std::shared_ptr<ImageSlotInfo> findFirstEmptyImageSlot(const Pages& pages,
                                                                  int& pageIndex);
    std::vector<std::shared_ptr<RegisteredPageSetting>> createRegisteredPageSetting() const;

private:
    void insertAfterCurrentAndSelect(const std::shared_ptr<LayoutPageInfo>& page);
    void updateCurrentPageNum();

    LayoutInfoBase& info_;
    const size_t maxSlotCount_;
    const LayoutInfoTextSlots& texts_;
    const LayoutInfoRotations& rotations_;
};

} // namespace qmk::model
