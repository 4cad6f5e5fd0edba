#include "LayoutInfoPageList.h"

#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/RegisteredPageSetting.h"

#include <algorithm>

namespace qmk::model {

LayoutInfoPageList::LayoutInfoPageList(LayoutInfoBase& info, size_t maxSlotCount,
                                       const LayoutInfoTextSlots& texts,
                                       const LayoutInfoRotations& rotations)
    : info_(info)
    , maxSlotCount_(maxSlotCount)
    , texts_(texts)
    , rotations_(rotations) {}

bool LayoutInfoPageList::currentPagePosition(size_t* index) const {
    const auto current = info_.getCurrentLayoutPageInfo();
    if (!current) {
        return false;
    }
    const Pages pages = info_.getLayoutPages();
    auto it = std::find(pages.begin(), pages.end(), current);
    if (it == pages.end()) {
        return false;
    }
    if (index) {
        *index = static_cast<size_t>(it - pages.begin());
    }
    return true;
}

std::shared_ptr<ImageSlotInfo> LayoutInfoPageList::makeDefaultSlot(const Rect& rect) const {
    return ImageSlotInfo::create(Rect::create(rect), true, 0, true, nullptr,
                                 ImageSlotInfo::createPhotoInfoSlot(rect, texts_.photoInfo()));
}

void LayoutInfoPageList::insertAfterCurrentAndSelect(const std::shared_ptr<LayoutPageInfo>& page) {
    if (insertPageAtCurrentPage(page)) {
        info_.setCurrentLayoutPageInfo(page);
    }
}

// ---- adding and deleting --------------------------------------------------------------

bool LayoutInfoPageList::addPage(const Rect& slotRect) {
    if (getIsExistImageSlotInFirstpage()) {
        return addPageAtFirstPageCopied();
    }
    return addPageWithOneSlot(slotRect);
}

bool LayoutInfoPageList::addPageAtFirstPageCopied() {
    auto first = getFirstPage();
    if (!first) {
        return false;
    }
    auto page = createNewPage(first->getEmptyCopyImageSlots(), {});
    if (!insertPageAtCurrentPage(page)) {
        return false;
    }
    info_.setCurrentLayoutPageInfo(page);
    return true;
}

bool LayoutInfoPageList::addPageWithOneSlot(const Rect& rect) {
    auto page = createNewPage(ImageSlots{makeDefaultSlot(rect)}, {});
    if (info_.getCurrentLayoutPageInfo()) {
        if (!insertPageAtCurrentPage(page)) {
            return false;
        }
    } else {
        addPage(page);
    }
    info_.setCurrentLayoutPageInfo(page);
    return true;
}

bool LayoutInfoPageList::addLastPage(const Rect& rect) {
    std::shared_ptr<LayoutPageInfo> page;
    if (getIsExistImageSlotInFirstpage()) {
        page = createNewPage(getFirstPage()->getEmptyCopyImageSlots(), {});
    } else {
        page = createNewPage(ImageSlots{makeDefaultSlot(rect)}, {});
    }
    addPage(page);
    info_.setCurrentLayoutPageInfo(page);
    return true;
}

void LayoutInfoPageList::addEmptyPage() {
    insertAfterCurrentAndSelect(createNewPage({}, {}));
}

void LayoutInfoPageList::addLastEmptyPage() {
    auto page = createNewPage({}, {});
    addPage(page);
    info_.setCurrentLayoutPageInfo(page);
}

void LayoutInfoPageList::addPage(const std::shared_ptr<LayoutPageInfo>& page) {
    Pages pages = info_.getLayoutPages();
    pages.push_back(page);
    info_.setLayoutPages(std::move(pages));
}

bool LayoutInfoPageList::insertPageAtCurrentPage(const std::shared_ptr<LayoutPageInfo>& page) {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        return false;
    }
    Pages pages = info_.getLayoutPages();
    pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(index + 1), page);
    info_.setLayoutPages(std::move(pages));
    return true;
}

bool LayoutInfoPageList::insertPagesAtCurrentPage(const Pages& newPages, bool changeCenter,
                                                  CenterAlignmentID center,
                                                  const std::shared_ptr<Rect>& paperRect,
                                                  bool reattachPhotoInfo, bool centerFlag,
                                                  const Size& maxSize) {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        return false;
    }
    constexpr size_t kMax = LayoutInfo::kMaxPageCount;
    Pages pages = info_.getLayoutPages();
    size_t n = newPages.size();
    if (pages.size() + n > kMax) {
        n = kMax - std::min(kMax, pages.size());
    }
    auto at = pages.begin() + static_cast<std::ptrdiff_t>(index + 1);
    const Rect paper = paperRect ? Rect(*paperRect) : Rect();
    for (size_t i = 0; i < n; ++i) {
        const auto& page = newPages[i];
        if (!page) {
            continue;
        }
        if (changeCenter) {
            page->changeCenterAlignment(center, centerFlag, paperRect);
            if (reattachPhotoInfo) {
                texts_.reattachPhotoInfoSlots(*page);
            }
        }
        page->maintainOutsideImageSlots(paper, maxSize, texts_.photoInfo(), rotations_.rotate90());
        at = pages.insert(at, page) + 1;
    }
    info_.setLayoutPages(std::move(pages));
    return true;
}

bool LayoutInfoPageList::addPageWithPrototypeLayout(
    int position, const LayoutPrototypeInfo& prototype, const ImageIDSets& imageIDSets,
    bool initializeRotation, const IImageRootAccessor* imageRoot, bool squareUsesImageSize) {
    LayoutPageInfo::SlotFunction initializer;
    if (imageRoot && initializeRotation) {
        initializer = rotations_.initializer(imageRoot, squareUsesImageSize, false, false);
    }
    auto page = createNewPage({}, {});
    static const ImageTextSlotRectCalculator noPhotoInfo;
    const ImageTextSlotRectCalculator* photoInfo = texts_.photoInfo();
    page->createImageSlotsWithPrototypeLayout(prototype, imageIDSets, true,
                                              photoInfo ? *photoInfo : noPhotoInfo, initializer);
    if (position == 0 || !info_.getCurrentLayoutPageInfo()) {
        addPage(page);
    } else if (!insertPageAtCurrentPage(page)) {
        addPage(page);
    }
    info_.setCurrentLayoutPageInfo(page);
    return true;
}

void LayoutInfoPageList::deletePage() {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        return;
    }
    const Pages pages = info_.getLayoutPages();
    auto old = info_.getCurrentLayoutPageInfo();
    std::shared_ptr<LayoutPageInfo> next;
    if (index + 1 < pages.size()) {
        next = pages[index + 1];
    } else if (pages.size() >= 2) {
        next = pages[index - 1];
    }
    info_.setCurrentLayoutPageInfo(next);
    deletePage(*old);
}

void LayoutInfoPageList::deletePage(const LayoutPageInfo& page) {
    Pages pages = info_.getLayoutPages();
    auto end =
        std::remove_if(pages.begin(), pages.end(),
                       [&](const std::shared_ptr<LayoutPageInfo>& p) { return p.get() == &page; });
    if (end == pages.end()) {
        return;
    }
    pages.erase(end, pages.end());
    info_.setLayoutPages(std::move(pages));
}

// ---- moving between pages -------------------------------------------------------------

bool LayoutInfoPageList::gotoPreviousPage() {
    size_t index = 0;
    if (!currentPagePosition(&index) || index == 0) {
        return false;
    }
    info_.setCurrentLayoutPageInfo(info_.getLayoutPages()[index - 1]);
    return true;
}

bool LayoutInfoPageList::gotoNextPage() {
    size_t index = 0;
    const Pages pages = info_.getLayoutPages();
    if (!currentPagePosition(&index) || index + 1 >= pages.size()) {
        return false;
    }
    info_.setCurrentLayoutPageInfo(pages[index + 1]);
    return true;
}

bool LayoutInfoPageList::gotoPageAt(unsigned pageNumber) {
    const Pages pages = info_.getLayoutPages();
    if (pageNumber == 0 || pageNumber > pages.size()) {
        return false;
    }
    info_.setCurrentLayoutPageInfo(pages[pageNumber - 1]);
    return true;
}

std::shared_ptr<LayoutPageInfo>
LayoutInfoPageList::createNewPage(const ImageSlots& imageSlots,
                                  LayoutPageInfoBase::TextSlots textSlots) const {
    texts_.appendNewPageTextSlots(textSlots);
    return LayoutPageInfo::create(maxSlotCount_, imageSlots, textSlots);
}

// ---- limits and state -----------------------------------------------------------------

bool LayoutInfoPageList::canAddPage(size_t count) const {
    return info_.getLayoutPages().size() + count <= LayoutInfo::kMaxPageCount;
}

bool LayoutInfoPageList::canAddPageAtSlotCount(size_t slots) const {
    if (maxSlotCount_ == 0) {
        return false;
    }
    const size_t pages = (slots + maxSlotCount_ - 1) / maxSlotCount_;
    return info_.getLayoutPages().size() + pages <= LayoutInfo::kMaxPageCount;
}

void LayoutInfoPageList::updatePageAddAndDeleteEnable() {
    const size_t count = info_.getLayoutPages().size();
    info_.setIsPageDeleteEnable(count >= 2);
    info_.setIsPageAddEnable(count < LayoutInfo::kMaxPageCount);
}

void LayoutInfoPageList::updatePageTransitionEnable() {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        info_.setIsGotoPreviousPageEnable(false);
        info_.setIsGotoNextPageEnable(false);
        return;
    }
    info_.setIsGotoPreviousPageEnable(index > 0);
    info_.setIsGotoNextPageEnable(index + 1 < info_.getLayoutPages().size());
}

size_t LayoutInfoPageList::getCurrentPageIndex() const {
    size_t index = 0;
    return currentPagePosition(&index) ? index : 0;
}

bool LayoutInfoPageList::isPrintablePage(
    int index, const std::function<bool(const ImageID&, int)>& valid) const {
    const Pages pages = info_.getLayoutPages();
    if (!info_.getCurrentLayoutPageInfo() || !valid || index < 0 ||
        static_cast<size_t>(index) >= pages.size()) {
        return false;
    }
    return pages[static_cast<size_t>(index)]->isPrintable(valid);
}

void LayoutInfoPageList::updateCurrentPageNum() {
    size_t index = 0;
    info_.setCurrentPageNum(currentPagePosition(&index) ? static_cast<uint32_t>(index + 1) : 1u);
}

void LayoutInfoPageList::onLayoutPagesChanged() {
    updatePageAddAndDeleteEnable();
    updatePageTransitionEnable();
    updateCurrentPageNum();
    info_.setTotalPageCount(static_cast<uint32_t>(info_.getLayoutPages().size()));
}

void LayoutInfoPageList::onCurrentLayoutPageInfoChanged() {
    updatePageTransitionEnable();
    updateCurrentPageNum();
}

// ---- queries --------------------------------------------------------------------------

std::shared_ptr<LayoutPageInfo> LayoutInfoPageList::getFirstPage() const {
    const Pages pages = info_.getLayoutPages();
    return pages.empty() ? nullptr : pages.front();
}

bool LayoutInfoPageList::getIsExistImageSlotInFirstpage() const {
    auto first = getFirstPage();
    return first && first->hasImageSlot();
}

LayoutInfoPageList::ImageSlots LayoutInfoPageList::getImageSlotsAtPageIndex(size_t index) const {
    const Pages pages = info_.getLayoutPages();
    return index < pages.size() && pages[index] ? pages[index]->getImageSlots() : ImageSlots{};
}

LayoutPageInfoBase::TextSlots LayoutInfoPageList::getTextSlots() const {
    const auto current = info_.getCurrentLayoutPageInfo();
    return current ? current->getTextSlots() : LayoutPageInfoBase::TextSlots{};
}

LayoutPageInfoBase::TextSlots LayoutInfoPageList::getTextSlots(size_t index) const {
    const Pages pages = info_.getLayoutPages();
    return index < pages.size() && pages[index] ? pages[index]->getTextSlots()
                                                : LayoutPageInfoBase::TextSlots{};
}

LayoutInfoPageList::ImageIDSets LayoutInfoPageList::getImageIDSetsOnCurrentPage() const {
    const auto current = info_.getCurrentLayoutPageInfo();
    return current ? current->getImageIDSets() : ImageIDSets{};
}

LayoutInfoPageList::ImageIDSets LayoutInfoPageList::getAllImageIDSets() const {
    const Pages pages = info_.getLayoutPages();
    ImageIDSets sets;
    sets.reserve(pages.size() * maxSlotCount_);
    for (const auto& page : pages) {
        for (const auto& slot : page->getImageSlots()) {
            if (slot && slot->hasImage()) {
                sets.push_back(std::make_shared<ImageIDSet>(*slot->getImageIDSet()));
            }
        }
    }
    sets.shrink_to_fit();
    return sets;
}

std::shared_ptr<ImageID> LayoutInfoPageList::getFirstImageIDOfAllPages() const {
    for (const auto& page : info_.getLayoutPages()) {
        if (auto id = page->getFirstImageID()) {
            return id;
        }
    }
    return nullptr;
}

std::shared_ptr<ImageSlotInfo> LayoutInfoPageList::findFirstEmptyImageSlot(const Pages& pages,
                                                                           int& pageIndex) {
    for (size_t i = static_cast<size_t>(std::max(0, pageIndex)); i < pages.size(); ++i) {
        if (auto slot = pages[i]->getFirstEmptyImageSlot()) {
            pageIndex = static_cast<int>(i);
            return slot;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<RegisteredPageSetting>>
LayoutInfoPageList::createRegisteredPageSetting() const {
    std::vector<std::shared_ptr<RegisteredPageSetting>> result;
    for (const auto& page : info_.getLayoutPages()) {
        auto setting = RegisteredPageSetting::create();
        RegisteredPageSetting::Slots slots;
        for (const auto& slot : page->getImageSlots()) {
            slots.push_back(RegisteredSlotSetting::create(
                slot->getIsAspectRatioFixed(), slot->getRelativeRotate(), slot->getIsInscribed(),
                slot->getRect_100mm()));
        }
        setting->setImageSlots(std::move(slots));
        result.push_back(setting);
    }
    return result;
}

} // namespace qmk::model
