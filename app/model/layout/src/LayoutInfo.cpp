#include "qmk/layout/LayoutInfo.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/LayoutPrototypeInfo.h"
#include "qmk/layout/PaperSizeInfo.h"

#include <algorithm>
#include <stdexcept>

namespace qmk::model {

namespace {

bool isSquare(const Size& s) {
    return s.getWidth() == s.getHeight() && !(s.getWidth() == 0 && s.getHeight() == 0);
}

Size sizeOf(const std::shared_ptr<Size100mm>& s) {
    return s ? Size(s->width(), s->height()) : Size(0, 0);
}

Size rectSize(const ImageSlotInfo& slot) {
    auto r = slot.getRect_100mm();
    return r ? r->getSize() : Size(0, 0);
}

} // namespace

LayoutInfo::LayoutInfo(size_t maxSlotCount, const IRotate90AngleCalculator* rotate90,
                       TextInputCalcs textInputCalcs,
                       std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc,
                       ILayoutInfoDelegate* delegate)
    : maxSlotCount_(maxSlotCount)
    , rotate90_(rotate90)
    , textInputCalcs_(std::move(textInputCalcs))
    , photoInfoCalc_(std::move(photoInfoCalc))
    , delegate_(delegate) {}

std::shared_ptr<LayoutInfo> LayoutInfo::create() {
    return qmk::createInstance<LayoutInfo, LayoutInfoBase>();
}

std::shared_ptr<LayoutInfo> LayoutInfo::create(
    size_t maxSlotCount, const IRotate90AngleCalculator* rotate90, TextInputCalcs textInputCalcs,
    std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc, ILayoutInfoDelegate* delegate) {
    return qmk::createInstance<LayoutInfo, LayoutInfoBase>(
        maxSlotCount, rotate90, std::move(textInputCalcs), std::move(photoInfoCalc), delegate);
}

// ---- helpers ------------------------------------------------------------------------

bool LayoutInfo::currentPagePosition(size_t* index) const {
    if (!m_CurrentLayoutPageInfo) {
        return false;
    }
    auto it = std::find(m_LayoutPages.begin(), m_LayoutPages.end(), m_CurrentLayoutPageInfo);
    if (it == m_LayoutPages.end()) {
        return false;
    }
    if (index) {
        *index = static_cast<size_t>(it - m_LayoutPages.begin());
    }
    return true;
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::makeDefaultSlot(const Rect& rect) const {
    return ImageSlotInfo::create(Rect::create(rect), true, 0, true, nullptr,
                                 ImageSlotInfo::createPhotoInfoSlot(rect, photoInfoCalc_.get()));
}

void LayoutInfo::insertAfterCurrentAndSelect(const std::shared_ptr<LayoutPageInfo>& page) {
    if (insertPageAtCurrentPage(page)) {
        setCurrentLayoutPageInfo(page);
    }
}

// ---- page list ------------------------------------------------------------------------

bool LayoutInfo::addPage(const Rect& slotRect) {
    if (getIsExistImageSlotInFirstpage()) {
        return addPageAtFirstPageCopied();
    }
    return addPageWithOneSlot(slotRect);
}

bool LayoutInfo::addPageAtFirstPageCopied() {
    auto first = getFirstPage();
    if (!first) {
        return false;
    }
    auto page = createNewPage(first->getEmptyCopyImageSlots());
    if (!insertPageAtCurrentPage(page)) {
        return false;
    }
    setCurrentLayoutPageInfo(page);
    return true;
}

bool LayoutInfo::addPageWithOneSlot(const Rect& rect) {
    auto page = createNewPage(ImageSlots{makeDefaultSlot(rect)});
    if (m_CurrentLayoutPageInfo) {
        if (!insertPageAtCurrentPage(page)) {
            return false;
        }
    } else {
        addPage(page);
    }
    setCurrentLayoutPageInfo(page);
    return true;
}

bool LayoutInfo::addLastPage(const Rect& rect) {
    std::shared_ptr<LayoutPageInfo> page;
    if (getIsExistImageSlotInFirstpage()) {
        page = createNewPage(getFirstPage()->getEmptyCopyImageSlots());
    } else {
        page = createNewPage(ImageSlots{makeDefaultSlot(rect)});
    }
    addPage(page);
    setCurrentLayoutPageInfo(page);
    return true;
}

void LayoutInfo::addEmptyPage() {
    insertAfterCurrentAndSelect(createNewPage());
}

void LayoutInfo::addLastEmptyPage() {
    auto page = createNewPage();
    addPage(page);
    setCurrentLayoutPageInfo(page);
}

void LayoutInfo::addPage(const std::shared_ptr<LayoutPageInfo>& page) {
    Pages pages = m_LayoutPages;
    pages.push_back(page);
    setLayoutPages(std::move(pages));
}

bool LayoutInfo::insertPageAtCurrentPage(const std::shared_ptr<LayoutPageInfo>& page) {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        return false;
    }
    Pages pages = m_LayoutPages;
    pages.insert(pages.begin() + static_cast<std::ptrdiff_t>(index + 1), page);
    setLayoutPages(std::move(pages));
    return true;
}

bool LayoutInfo::insertPagesAtCurrentPage(const Pages& newPages, bool changeCenter,
                                          CenterAlignmentID center,
                                          const std::shared_ptr<Rect>& paperRect,
                                          bool reattachPhotoInfo, bool centerFlag,
                                          const Size& maxSize) {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        return false;
    }
    size_t n = newPages.size();
    if (m_LayoutPages.size() + n > kMaxPageCount) {
        n = kMaxPageCount - std::min(kMaxPageCount, m_LayoutPages.size());
    }
    Pages pages = m_LayoutPages;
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
                page->detachPhotoInfoSlots();
                page->attachPhotoInfoSlots(photoInfoCalc_.get());
            }
        }
        page->maintainOutsideImageSlots(paper, maxSize, photoInfoCalc_.get(), rotate90_);
        at = pages.insert(at, page) + 1;
    }
    setLayoutPages(std::move(pages));
    return true;
}

bool LayoutInfo::addLayoutPages(const Pages& pages, bool changeCenter, CenterAlignmentID center,
                                const std::shared_ptr<Rect>& paperRect, bool reattachPhotoInfo,
                                bool centerFlag, const Size& maxSize) {
    return insertPagesAtCurrentPage(pages, changeCenter, center, paperRect, reattachPhotoInfo,
                                    centerFlag, maxSize);
}

bool LayoutInfo::addPageWithPrototypeLayout(int position, const LayoutPrototypeInfo& prototype,
                                            const ImageIDSets& imageIDSets, bool initializeRotation,
                                            const IImageRootAccessor* imageRoot,
                                            bool squareUsesImageSize) {
    LayoutPageInfo::SlotFunction initializer;
    if (imageRoot && initializeRotation) {
        initializer = makeRotationInitializer(imageRoot, squareUsesImageSize, false, false);
    }
    auto page = createNewPage();
    static const ImageTextSlotRectCalculator noPhotoInfo;
    page->createImageSlotsWithPrototypeLayout(
        prototype, imageIDSets, true, photoInfoCalc_ ? *photoInfoCalc_ : noPhotoInfo, initializer);
    if (position == 0 || !m_CurrentLayoutPageInfo) {
        addPage(page);
    } else if (!insertPageAtCurrentPage(page)) {
        addPage(page);
    }
    setCurrentLayoutPageInfo(page);
    return true;
}

void LayoutInfo::deletePage() {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        return;
    }
    auto old = m_CurrentLayoutPageInfo;
    std::shared_ptr<LayoutPageInfo> next;
    if (index + 1 < m_LayoutPages.size()) {
        next = m_LayoutPages[index + 1];
    } else if (m_LayoutPages.size() >= 2) {
        next = m_LayoutPages[index - 1];
    }
    setCurrentLayoutPageInfo(next);
    deletePage(*old);
}

void LayoutInfo::deletePage(const LayoutPageInfo& page) {
    Pages pages = m_LayoutPages;
    auto end =
        std::remove_if(pages.begin(), pages.end(),
                       [&](const std::shared_ptr<LayoutPageInfo>& p) { return p.get() == &page; });
    if (end == pages.end()) {
        return;
    }
    pages.erase(end, pages.end());
    setLayoutPages(std::move(pages));
}

bool LayoutInfo::gotoPreviousPage() {
    size_t index = 0;
    if (m_LayoutPages.empty() || !currentPagePosition(&index) || index == 0) {
        return false;
    }
    setCurrentLayoutPageInfo(m_LayoutPages[index - 1]);
    return true;
}

bool LayoutInfo::gotoNextPage() {
    size_t index = 0;
    if (m_LayoutPages.empty() || !currentPagePosition(&index) ||
        index + 1 >= m_LayoutPages.size()) {
        return false;
    }
    setCurrentLayoutPageInfo(m_LayoutPages[index + 1]);
    return true;
}

bool LayoutInfo::gotoPageAt(unsigned pageNumber) {
    if (pageNumber == 0 || pageNumber > m_LayoutPages.size()) {
        return false;
    }
    setCurrentLayoutPageInfo(m_LayoutPages[pageNumber - 1]);
    return true;
}

std::shared_ptr<LayoutPageInfo> LayoutInfo::createNewPage() const {
    return createNewPage(ImageSlots{});
}

std::shared_ptr<LayoutPageInfo> LayoutInfo::createNewPage(const ImageSlots& imageSlots) const {
    return createNewPage(imageSlots, {});
}

std::shared_ptr<LayoutPageInfo>
LayoutInfo::createNewPage(const ImageSlots& imageSlots,
                          LayoutPageInfoBase::TextSlots textSlots) const {
    for (TextSlotTypeID type : {kTextSlotHeader, kTextSlotFooter}) {
        auto calc = getTextInputCalc(type);
        Rect rect;
        if (calc && calc->calculateIfNeeded(rect)) {
            textSlots.push_back(TextSlotInfo::create(rect, calc->getSlotContentRotate(), type));
        }
    }
    return LayoutPageInfo::create(maxSlotCount_, imageSlots, textSlots);
}

// ---- limits and state ---------------------------------------------------------------

bool LayoutInfo::canAddPage(size_t count) const {
    return m_LayoutPages.size() + count <= kMaxPageCount;
}

bool LayoutInfo::canAddPageAtSlotCount(size_t slots) const {
    if (maxSlotCount_ == 0) {
        return false;
    }
    const size_t pages = (slots + maxSlotCount_ - 1) / maxSlotCount_;
    return m_LayoutPages.size() + pages <= kMaxPageCount;
}

void LayoutInfo::updatePageAddAndDeleteEnable() {
    setIsPageDeleteEnable(m_LayoutPages.size() >= 2);
    setIsPageAddEnable(m_LayoutPages.size() < kMaxPageCount);
}

void LayoutInfo::updatePageTransitionEnable() {
    size_t index = 0;
    if (!currentPagePosition(&index)) {
        setIsGotoPreviousPageEnable(false);
        setIsGotoNextPageEnable(false);
        return;
    }
    setIsGotoPreviousPageEnable(index > 0);
    setIsGotoNextPageEnable(index + 1 < m_LayoutPages.size());
}

size_t LayoutInfo::getCurrentPageIndex() const {
    size_t index = 0;
    return currentPagePosition(&index) ? index : 0;
}

bool LayoutInfo::isPrintablePage(int index,
                                 const std::function<bool(const ImageID&, int)>& valid) const {
    if (!m_CurrentLayoutPageInfo || !valid || index < 0 ||
        static_cast<size_t>(index) >= m_LayoutPages.size()) {
        return false;
    }
    return m_LayoutPages[static_cast<size_t>(index)]->isPrintable(valid);
}

void LayoutInfo::updateCurrentPageNum() {
    size_t index = 0;
    setCurrentPageNum(currentPagePosition(&index) ? static_cast<uint32_t>(index + 1) : 1u);
}

void LayoutInfo::onLayoutPagesChanged() {
    updatePageAddAndDeleteEnable();
    updatePageTransitionEnable();
    updateCurrentPageNum();
    setTotalPageCount(static_cast<uint32_t>(m_LayoutPages.size()));
}

void LayoutInfo::onCurrentLayoutPageInfoChanged() {
    validateCurrentImageSlot();
    updatePageTransitionEnable();
    updateCurrentPageNum();
}

void LayoutInfo::onObservingCurrentImageSlotsChanged() {
    validateCurrentImageSlot();
}

// ---- page queries -----------------------------------------------------------------------

std::shared_ptr<LayoutPageInfo> LayoutInfo::getFirstPage() const {
    return m_LayoutPages.empty() ? nullptr : m_LayoutPages.front();
}

bool LayoutInfo::getIsExistImageSlotInFirstpage() const {
    auto first = getFirstPage();
    return first && first->hasImageSlot();
}

LayoutInfo::ImageSlots LayoutInfo::getImageSlotsAtPageIndex(size_t index) const {
    return index < m_LayoutPages.size() && m_LayoutPages[index]
               ? m_LayoutPages[index]->getImageSlots()
               : ImageSlots{};
}

LayoutPageInfoBase::TextSlots LayoutInfo::getTextSlots() const {
    return m_CurrentLayoutPageInfo ? m_CurrentLayoutPageInfo->getTextSlots()
                                   : LayoutPageInfoBase::TextSlots{};
}

LayoutPageInfoBase::TextSlots LayoutInfo::getTextSlots(size_t index) const {
    return index < m_LayoutPages.size() && m_LayoutPages[index]
               ? m_LayoutPages[index]->getTextSlots()
               : LayoutPageInfoBase::TextSlots{};
}

LayoutInfo::ImageIDSets LayoutInfo::getImageIDSetsOnCurrentPage() const {
    return m_CurrentLayoutPageInfo ? m_CurrentLayoutPageInfo->getImageIDSets() : ImageIDSets{};
}

LayoutInfo::ImageIDSets LayoutInfo::getAllImageIDSets() const {
    ImageIDSets sets;
    sets.reserve(m_LayoutPages.size() * maxSlotCount_);
    for (const auto& page : m_LayoutPages) {
        for (const auto& slot : page->getImageSlots()) {
            if (slot && slot->hasImage()) {
                sets.push_back(std::make_shared<ImageIDSet>(*slot->getImageIDSet()));
            }
        }
    }
    sets.shrink_to_fit();
    return sets;
}

std::shared_ptr<ImageID> LayoutInfo::getFirstImageIDOfAllPages() const {
    for (const auto& page : m_LayoutPages) {
        if (auto id = page->getFirstImageID()) {
            return id;
        }
    }
    return nullptr;
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::findFirstEmptyImageSlot(const Pages& pages,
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
LayoutInfo::createRegisteredPageSetting() const {
    std::vector<std::shared_ptr<RegisteredPageSetting>> result;
    for (const auto& page : m_LayoutPages) {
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

// ---- fixed text slots -------------------------------------------------------------------

std::shared_ptr<FixedLayoutTextSlotCalculator>
LayoutInfo::getTextInputCalc(TextSlotTypeID type) const {
    LayoutPosition wanted;
    if (type == kTextSlotHeader) {
        wanted = kLayoutPositionHeader;
    } else if (type == kTextSlotFooter) {
        wanted = kLayoutPositionFooter;
    } else {
        return nullptr;
    }
    for (const auto& calc : textInputCalcs_) {
        if (calc && calc->position() == wanted) {
            return calc;
        }
    }
    return nullptr;
}

void LayoutInfo::attachTextInputSlot(TextSlotTypeID type) {
    auto calc = getTextInputCalc(type);
    Rect rect;
    if (!calc || !calc->calculateIfNeeded(rect)) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->attachTextInputSlot(type, rect, calc->getSlotContentRotate());
    }
}

void LayoutInfo::detachTextInputSlot(TextSlotTypeID type) {
    for (const auto& page : m_LayoutPages) {
        page->detachTextInputSlot(type);
    }
}

void LayoutInfo::updateTextInputSlotSlot(TextSlotTypeID type) {
    auto calc = getTextInputCalc(type);
    Rect rect;
    if (!calc || !calc->calculateIfNeeded(rect)) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->setTextInputSlotRect(type, rect);
        page->setTextInputSlotRotate(type, calc->getSlotContentRotate());
    }
}

void LayoutInfo::rebuildTextInputSlots() {
    detachTextInputSlot(kTextSlotHeader);
    detachTextInputSlot(kTextSlotFooter);
    attachTextInputSlot(kTextSlotHeader);
    attachTextInputSlot(kTextSlotFooter);
}

void LayoutInfo::setTextInputCalcs(TextInputCalcs calcs) {
    textInputCalcs_ = std::move(calcs);
    rebuildTextInputSlots();
}

void LayoutInfo::attachPhotoInfoSlot() {
    if (!photoInfoCalc_) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->attachPhotoInfoSlots(photoInfoCalc_.get());
    }
}

void LayoutInfo::detachPhotoInfoSlot() {
    if (!photoInfoCalc_) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->detachPhotoInfoSlots();
    }
}

void LayoutInfo::onPaperSizeInfoChanged(const PaperSizeInfo& info) {
    for (TextSlotTypeID type : {kTextSlotHeader, kTextSlotFooter}) {
        auto calc = getTextInputCalc(type);
        if (!calc) {
            continue;
        }
        calc->setPaperSize(info.getPaperRect() ? Rect(*info.getPaperRect()) : Rect());
        calc->setPrintableRect(info.getPrintableRect() ? Rect(*info.getPrintableRect()) : Rect());
        updateTextInputSlotSlot(type);
    }
}

Rect LayoutInfo::calcSlotLayoutRect_100mm(const Rect& area) const {
    TextInputCalcs calcs;
    for (const auto& slot : getTextSlots()) {
        if (auto calc = slot ? getTextInputCalc(slot->getTextSlotType()) : nullptr) {
            calcs.push_back(calc);
        }
    }
    return FixedLayoutTextSlotCalculator::calcAvailableArea(calcs, area);
}

// ---- selection and lookup ---------------------------------------------------------------

size_t LayoutInfo::getCurrentSlotIndex() const {
    if (!m_CurrentLayoutPageInfo || !m_CurrentImageSlotInfo) {
        return 0;
    }
    const int index = m_CurrentLayoutPageInfo->getImageSlotIndex(m_CurrentImageSlotInfo);
    return index < 0 ? m_CurrentLayoutPageInfo->numOfImageSlots() : static_cast<size_t>(index);
}

std::vector<size_t> LayoutInfo::getCurrentSlotIndexes() const {
    if (!m_CurrentLayoutPageInfo) {
        return {};
    }
    if (!getIsMultiImageSlotSelectMode()) {
        return {getCurrentSlotIndex()};
    }
    std::vector<size_t> indexes;
    for (const auto& slot : getCurrentImageSlotInfos()) {
        const int index = m_CurrentLayoutPageInfo->getImageSlotIndex(slot);
        indexes.push_back(index < 0 ? m_CurrentLayoutPageInfo->numOfImageSlots()
                                    : static_cast<size_t>(index));
    }
    return indexes;
}

int LayoutInfo::getTargetSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const {
    return m_CurrentLayoutPageInfo ? m_CurrentLayoutPageInfo->getImageSlotIndex(slot) : -1;
}

void LayoutInfo::setCurrentImageSlotAtIndex(size_t index, bool makeCurrent) {
    if (!m_CurrentLayoutPageInfo || index >= m_CurrentLayoutPageInfo->numOfImageSlots()) {
        return;
    }
    auto slot = m_CurrentLayoutPageInfo->getImageSlot(index);
    if (!getIsMultiImageSlotSelectMode() && slot == m_CurrentImageSlotInfo) {
        return;
    }
    setCurrentImageSlotInfo(slot, makeCurrent);
}

void LayoutInfo::removeImageSlotInfoAtIndex(size_t index) {
    if (!m_CurrentLayoutPageInfo || index >= m_CurrentLayoutPageInfo->numOfImageSlots()) {
        return;
    }
    removeImageSlotInfo(m_CurrentLayoutPageInfo->getImageSlot(index));
}

void LayoutInfo::removeImageSlotInfoAll() {
    setCurrentImageSlotInfo(nullptr, true);
}

void LayoutInfo::validateCurrentImageSlot() {
    if (!m_CurrentLayoutPageInfo) {
        if (m_CurrentImageSlotInfo || !getCurrentImageSlotInfos().empty()) {
            setCurrentImageSlotInfo(nullptr, true);
        }
        return;
    }
    if (m_CurrentImageSlotInfo &&
        m_CurrentLayoutPageInfo->isExistImageSlot(*m_CurrentImageSlotInfo)) {
        return;
    }
    setCurrentImageSlotInfo(m_CurrentLayoutPageInfo->getFirstImageSlot(), true);
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::imageSlotAtPosition(const Point& point) const {
    return m_CurrentLayoutPageInfo ? m_CurrentLayoutPageInfo->imageSlotAtPosition(point) : nullptr;
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::getImageSlotInfoAtIndex(size_t index) const {
    if (!m_CurrentLayoutPageInfo) {
        return nullptr;
    }
    if (index >= m_CurrentLayoutPageInfo->numOfImageSlots()) {
        throw std::out_of_range("LayoutInfo::getImageSlotInfoAtIndex");
    }
    return m_CurrentLayoutPageInfo->getImageSlot(index);
}

std::shared_ptr<Rect> LayoutInfo::getImageSlotRectAtIndex_100mm(size_t index) const {
    if (!m_CurrentLayoutPageInfo) {
        return Rect::create();
    }
    return m_CurrentLayoutPageInfo->getImageSlotRectAtIndex_100mm(index);
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::searchImageSlotInfo(const ImageID& id,
                                                               int itemID) const {
    for (const auto& slot : getObservingCurrentImageSlots()) {
        if (slot && slot->hasImage() && slot->getImageIDSet()->getImageID().getId() == id.getId() &&
            slot->getImageItemID() == itemID) {
            return slot;
        }
    }
    return nullptr;
}

bool LayoutInfo::isExistEmptySlotOnCurrentPage() const {
    return m_CurrentLayoutPageInfo && m_CurrentLayoutPageInfo->isExistEmptyImageSlot();
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::getFirstEmptyImageSlotOnCurrentPage() const {
    return m_CurrentLayoutPageInfo ? m_CurrentLayoutPageInfo->getFirstEmptyImageSlot() : nullptr;
}

size_t LayoutInfo::getEmptySlotCountOnCurrentPage() const {
    return m_CurrentLayoutPageInfo ? m_CurrentLayoutPageInfo->getEmptySlotCount() : 0;
}

size_t LayoutInfo::getCanAddImageSlotCountOnCurrentPage() const {
    return m_CurrentLayoutPageInfo ? m_CurrentLayoutPageInfo->getCanAddImageSlotCount() : 0;
}

bool LayoutInfo::canAddImageSlotOnCurrentPage(size_t n) const {
    return m_CurrentLayoutPageInfo && m_CurrentLayoutPageInfo->canAddImageSlot(n);
}

bool LayoutInfo::sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                        const Point& outOfRange) {
    return m_CurrentLayoutPageInfo &&
           m_CurrentLayoutPageInfo->sortSlots(sorter, area, outOfRange, photoInfoCalc_.get());
}

bool LayoutInfo::sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                                  const Point& outOfRange) {
    return m_CurrentLayoutPageInfo && m_CurrentLayoutPageInfo->sortAdditionalSlots(
                                          sorter, area, outOfRange, photoInfoCalc_.get());
}

// ---- slot edits -------------------------------------------------------------------------

std::shared_ptr<ImageSlotInfo> LayoutInfo::addImageSlot(const SlotMaker& maker, bool select) {
    if (!m_CurrentLayoutPageInfo) {
        return nullptr;
    }
    std::shared_ptr<ImageSlotInfo> slot;
    maker(&slot);
    if (slot) {
        setCurrentImageSlotInfo(slot, select);
    }
    return slot;
}

std::shared_ptr<ImageSlotInfo>
LayoutInfo::addImageSlot(const Rect& rect, const Size& imageSize,
                         const std::shared_ptr<ImageIDSet>& imageIDSet, bool isInscribed) {
    return addImageSlot(
        [&](std::shared_ptr<ImageSlotInfo>* out) {
            const RotatePair r = getInitialISlotImageRotates(rect.getSize(), imageSize, nullptr);
            m_CurrentLayoutPageInfo->addImageSlot(rect, r.first, r.second, imageIDSet, out,
                                                  isInscribed, photoInfoCalc_.get());
        },
        true);
}

std::shared_ptr<ImageSlotInfo>
LayoutInfo::addImageSlot(const Rect& rect, bool isAspectRatioFixed, ImageRotate rotate,
                         RelativeImageRotate relative, bool isInscribed,
                         const std::shared_ptr<ImageIDSet>& imageIDSet, bool select) {
    return addImageSlot(
        [&](std::shared_ptr<ImageSlotInfo>* out) {
            m_CurrentLayoutPageInfo->addImageSlot(rect, isAspectRatioFixed, rotate, relative,
                                                  isInscribed, imageIDSet, photoInfoCalc_.get(),
                                                  out);
        },
        select);
}

void LayoutInfo::deleteCurrentImageSlot() {
    if (!m_CurrentImageSlotInfo || !m_CurrentLayoutPageInfo) {
        return;
    }
    auto page = m_CurrentLayoutPageInfo;
    if (getIsMultiImageSlotSelectMode()) {
        const ImageSlots selected = getCurrentImageSlotInfos();
        setIsMultiImageSlotSelectMode(false);
        for (const auto& slot : selected) {
            page->deleteImageSlot(slot);
        }
    } else {
        page->deleteImageSlot(m_CurrentImageSlotInfo);
    }
}

void LayoutInfo::removeSlotImageRelation(const std::vector<std::shared_ptr<Image>>& images) {
    for (const auto& page : m_LayoutPages) {
        page->removeSlotImageRelation(images);
    }
    notifyCurrentImageSlotInfoChanged(nullptr);
}

void LayoutInfo::rotateCurrentImage(RotateOperation operation) {
    if (!m_CurrentLayoutPageInfo || !m_CurrentImageSlotInfo) {
        return;
    }
    if (getIsMultiImageSlotSelectMode()) {
        for (size_t index : getCurrentSlotIndexes()) {
            m_CurrentLayoutPageInfo->rotateImageAtIndex(operation, index);
        }
    } else {
        m_CurrentLayoutPageInfo->rotateImageAtIndex(operation, getCurrentSlotIndex());
    }
}

void LayoutInfo::changeCurrentImageSlotZOrder(ZOrderOperation operation) {
    if (!m_CurrentLayoutPageInfo || !m_CurrentImageSlotInfo) {
        return;
    }
    if (!getIsMultiImageSlotSelectMode()) {
        m_CurrentLayoutPageInfo->changeImageSlotZOrderAtIndex(operation, getCurrentSlotIndex());
        return;
    }
    std::vector<size_t> sorted = getCurrentSlotIndexes();
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    for (size_t i = 0; i < n; ++i) {
        if (operation == ZOrderBringToFront) {
            m_CurrentLayoutPageInfo->changeImageSlotZOrderAtIndex(operation, sorted[i] - i);
        } else {
            m_CurrentLayoutPageInfo->changeImageSlotZOrderAtIndex(operation, sorted[n - 1 - i] + i);
        }
    }
}

bool LayoutInfo::changeIsAspectRatioFixedOfCurrentImageSlot(bool fixed) {
    if (!getIsMultiImageSlotSelectMode()) {
        return m_CurrentImageSlotInfo && m_CurrentImageSlotInfo->changeIsAspectRatioFixed(fixed);
    }
    bool changed = false;
    for (const auto& slot : getCurrentImageSlotInfos()) {
        if (slot && slot->changeIsAspectRatioFixed(fixed)) {
            changed = true;
        }
    }
    return changed;
}

void LayoutInfo::assignFirstEmptyImageSlotOnCurrentPage(
    const std::shared_ptr<ImageSize>& imageSize, const std::shared_ptr<ImageIDSet>& imageIDSet) {
    if (!m_CurrentLayoutPageInfo) {
        return;
    }
    setCurrentImageSlotInfo(nullptr, true);
    auto slot = m_CurrentLayoutPageInfo->assignFirstEmptyImageSlotOnCurrentPage(
        imageSize, imageIDSet, createGetInitialISlotImageRotatesFunction(), photoInfoCalc_.get());
    setCurrentImageSlotInfo(slot, true);
}

void LayoutInfo::assignSlotInfoAtPosition(const Point& point,
                                          const std::shared_ptr<ImageSize>& imageSize,
                                          const std::shared_ptr<ImageIDSet>& imageIDSet,
                                          const std::function<bool(const Size&)>& useImageSize) {
    if (!m_CurrentLayoutPageInfo) {
        return;
    }
    setCurrentImageSlotInfo(nullptr, true);
    auto slot = m_CurrentLayoutPageInfo->assignSlotInfoAtPosition(
        point, imageSize, imageIDSet, createGetInitialISlotImageRotatesFunction(), useImageSize,
        photoInfoCalc_.get());
    setCurrentImageSlotInfo(slot, true);
}

void LayoutInfo::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                             const std::shared_ptr<ImageIDSet>& imageIDSet) {
    if (!m_CurrentLayoutPageInfo) {
        return;
    }
    setCurrentImageSlotInfo(nullptr, true);
    m_CurrentLayoutPageInfo->assignImage(slot, imageIDSet, photoInfoCalc_.get());
    setCurrentImageSlotInfo(slot, true);
}

LayoutPageInfo::RotationFunction LayoutInfo::createGetInitialISlotImageRotatesFunction() const {
    return [this](const Size& slotSize, const Size& imageSize, const ImageRotate* fixed) {
        return getInitialISlotImageRotates(slotSize, imageSize, fixed);
    };
}

LayoutInfo::RotatePair LayoutInfo::getInitialISlotImageRotates(const Size& slotSize,
                                                               const Size& imageSize,
                                                               const ImageRotate* fixed) const {
    if (rotate90_) {
        return rotate90_->getInitialIImageRotates(getPaperOrient(), slotSize, imageSize, fixed);
    }
    const ImageRotate rotate =
        fixed ? *fixed : LayoutCalc::getDefaultRotate(getPaperOrient(), imageSize, slotSize);
    return {rotate, 0};
}

// ---- slot geometry ------------------------------------------------------------------------

bool LayoutInfo::updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                            const RectLimiter& limit, bool flag) {
    return updateCurrentImageSlotRect(rect, mode, limit, flag, 0, false);
}

bool LayoutInfo::updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                            const RectLimiter& limit, bool flag, size_t slotIndex,
                                            bool useSlotIndex) {
    if (!m_CurrentLayoutPageInfo || !m_CurrentImageSlotInfo) {
        return false;
    }
    auto page = m_CurrentLayoutPageInfo;
    const size_t index = useSlotIndex ? slotIndex : getCurrentSlotIndex();
    if (index >= page->numOfImageSlots()) {
        throw std::out_of_range("LayoutInfo::updateCurrentImageSlotRect");
    }
    auto before = page->getImageSlot(index)->getRect_100mm();
    const Rect old = before ? Rect(*before) : Rect();
    if (!page->updateImageSlotRect(rect, index, photoInfoCalc_.get(), flag)) {
        return false;
    }
    if (mode == ImageSlotApplyingAllPages) {
        applyCurrentImageSlotRectToAll();
    } else if (mode == ImageSlotApplyingAllImages) {
        if (old.getSize() != rect.getSize()) {
            applyCurrentImageSlotSizeToCurrentPage(limit, old.getOrigin());
        }
    }
    return true;
}

bool LayoutInfo::updateImageSlotRect(const Rect& rect, bool flag,
                                     const std::shared_ptr<LayoutPageInfo>& page,
                                     const std::shared_ptr<ImageSlotInfo>& slot) {
    if (!page || !slot) {
        return false;
    }
    const int index = page->getImageSlotIndex(slot);
    if (index < 0) {
        return false;
    }
    return page->updateImageSlotRect(rect, static_cast<size_t>(index), photoInfoCalc_.get(), flag);
}

void LayoutInfo::applyCurrentImageSlotRectToAll() {
    if (!m_CurrentImageSlotInfo || !m_CurrentImageSlotInfo->getRect_100mm()) {
        return;
    }
    const Rect rect(*m_CurrentImageSlotInfo->getRect_100mm());
    for (const auto& page : m_LayoutPages) {
        page->updateImageSlotRectAll(rect, m_CurrentImageSlotInfo, photoInfoCalc_.get());
    }
}

void LayoutInfo::applyCurrentImageSlotSizeToCurrentPage(const RectLimiter& limit,
                                                        const Point& anchor) {
    if (!m_CurrentImageSlotInfo || !m_CurrentLayoutPageInfo) {
        return;
    }
    m_CurrentLayoutPageInfo->updateImageSlotSizeAll(rectSize(*m_CurrentImageSlotInfo), limit,
                                                    m_CurrentImageSlotInfo, photoInfoCalc_.get(),
                                                    anchor);
}

namespace {

// The slot resized to the image's proportions around its centre, parked at
// the bounds' bottom-right corner when it lies wholly outside them.
Rect fittedRect(const ImageSlotInfo& slot, const Size100mm& imageSize, const LayoutCalcInfo& info,
                const Rect& bounds) {
    const Rect rect = slot.getRect_100mm() ? Rect(*slot.getRect_100mm()) : Rect();
    const Size turned =
        LayoutCalc::rotatedImageSize(Size(imageSize.width(), imageSize.height()), slot.getRotate());
    const Size size = LayoutCalc::calculateSlotSizeWithImageSize(
        turned, rect, slot.getIsInscribed(), info.maxSize);
    Rect result = rect.createWithCenterOfSize(size);
    const bool outside =
        result.getLeft() > bounds.getRight() || result.getTop() > bounds.getBottom() ||
        result.getRight() < bounds.getLeft() || result.getBottom() < bounds.getTop();
    if (outside) {
        result.setLeft(bounds.getRight());
        result.setTop(bounds.getBottom());
    }
    return result;
}

} // namespace

bool LayoutInfo::fitCurrentImageSlotToImageSize(const Size100mm& imageSize,
                                                const LayoutCalcInfo& info,
                                                ImageSlotApplyingMode mode, const Rect& bounds) {
    if (!m_CurrentLayoutPageInfo || !m_CurrentImageSlotInfo) {
        return false;
    }
    const Rect rect = fittedRect(*m_CurrentImageSlotInfo, imageSize, info, bounds);
    const Rect area = info.limitArea;
    const Size maxSize = info.maxSize;
    auto limit = [area, maxSize](const Rect& r) { return LayoutCalc::limitRect(r, area, maxSize); };
    return updateCurrentImageSlotRect(rect, mode, limit, true);
}

bool LayoutInfo::fitTargetImageSlotToImageSize(const Size100mm& imageSize,
                                               const LayoutCalcInfo& info,
                                               ImageSlotApplyingMode mode, const Rect& bounds,
                                               size_t slotIndex) {
    if (!m_CurrentLayoutPageInfo) {
        return false;
    }
    if (slotIndex >= m_CurrentLayoutPageInfo->numOfImageSlots()) {
        throw std::out_of_range("LayoutInfo::fitTargetImageSlotToImageSize");
    }
    auto slot = m_CurrentLayoutPageInfo->getImageSlot(slotIndex);
    const Rect rect = fittedRect(*slot, imageSize, info, bounds);
    const Rect area = info.limitArea;
    const Size maxSize = info.maxSize;
    auto limit = [area, maxSize](const Rect& r) { return LayoutCalc::limitRect(r, area, maxSize); };
    return updateCurrentImageSlotRect(rect, mode, limit, true, slotIndex, true);
}

void LayoutInfo::fitImageSlotToImageSizeAllPage(const IImageRootAccessor* imageRoot,
                                                const Size& maxSize, bool reattachPhotoInfo,
                                                const Rect& area) {
    if (!imageRoot || !rotate90_) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->fitTopImageSlotToImageSize(imageRoot, maxSize, *rotate90_, area);
        if (reattachPhotoInfo) {
            page->detachPhotoInfoSlots();
            page->attachPhotoInfoSlots(photoInfoCalc_.get());
        }
    }
}

void LayoutInfo::scaleAllSlotsBySimilarity(double sx, double sy, const RectLimiter& limit) {
    for (const auto& page : m_LayoutPages) {
        page->scaleAllSlotsBySimilarity(sx, sy, limit, photoInfoCalc_.get());
    }
}

void LayoutInfo::scaleAllSlotsOnPageBySimilarity(int page, double sx, double sy,
                                                 const RectLimiter& limit) {
    if (page < 0 || static_cast<size_t>(page) >= m_LayoutPages.size()) {
        return;
    }
    m_LayoutPages[static_cast<size_t>(page)]->scaleAllSlotsBySimilarity(sx, sy, limit,
                                                                        photoInfoCalc_.get());
}

bool LayoutInfo::maintainOutsideImageSlots(const Rect& paperRect, const Size& maxSize) {
    bool changed = false;
    for (const auto& page : m_LayoutPages) {
        if (page->maintainOutsideImageSlots(paperRect, maxSize, photoInfoCalc_.get(), rotate90_)) {
            changed = true;
        }
    }
    return changed;
}

void LayoutInfo::changeCenterAlignment(CenterAlignmentID id, const std::shared_ptr<Rect>& paperRect,
                                       bool reattachPhotoInfo, bool flag) {
    for (const auto& page : m_LayoutPages) {
        page->changeCenterAlignment(id, flag, paperRect);
        if (reattachPhotoInfo) {
            page->detachPhotoInfoSlots();
            page->attachPhotoInfoSlots(photoInfoCalc_.get());
        }
    }
}

void LayoutInfo::rotate90AngleAllPages(const Rect& paperRect, bool reattachPhotoInfo) {
    if (!rotate90_) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->rotate90AngleAllSlots(*rotate90_, paperRect);
        if (reattachPhotoInfo) {
            page->detachPhotoInfoSlots();
            page->attachPhotoInfoSlots(photoInfoCalc_.get());
        }
    }
    rebuildTextInputSlots();
}

void LayoutInfo::rotate90AngleAllPagesWithScaleAllSlots(const Rect& paperRect,
                                                        bool reattachPhotoInfo,
                                                        bool rotateBeforeCallback,
                                                        const PageCallback& onPage,
                                                        const IImageRootAccessor* imageRoot) {
    if (!rotate90_) {
        return;
    }
    for (size_t i = 0; i < m_LayoutPages.size(); ++i) {
        const auto& page = m_LayoutPages[i];
        const int index = static_cast<int>(i);
        if (!needRotate90AnglePageWithScaleAllSlots(*page, imageRoot)) {
            if (onPage) {
                onPage(false, index);
            }
        } else if (rotateBeforeCallback) {
            page->rotate90AngleAllSlots(false, *rotate90_, paperRect);
            if (onPage) {
                onPage(true, index);
            }
        } else {
            if (onPage) {
                onPage(true, index);
            }
            page->rotate90AngleAllSlots(true, *rotate90_, paperRect);
        }
        if (reattachPhotoInfo) {
            page->detachPhotoInfoSlots();
            page->attachPhotoInfoSlots(photoInfoCalc_.get());
        }
    }
    rebuildTextInputSlots();
}

bool LayoutInfo::needRotate90AnglePagesWithScaleAllSlots(
    const IImageRootAccessor* imageRoot) const {
    return std::any_of(m_LayoutPages.begin(), m_LayoutPages.end(),
                       [&](const std::shared_ptr<LayoutPageInfo>& page) {
                           return needRotate90AnglePageWithScaleAllSlots(*page, imageRoot);
                       });
}

bool LayoutInfo::needRotate90AnglePageWithScaleAllSlots(const LayoutPageInfo& page,
                                                        const IImageRootAccessor* imageRoot) {
    if (page.numOfImageSlots() != 1) {
        return false;
    }
    auto slot = page.getImageSlot(0);
    if (!slot) {
        return false;
    }
    if (!slot->hasImage()) {
        return true;
    }
    if (!imageRoot) {
        return false;
    }
    const Size size =
        sizeOf(imageRoot->originalImageSize_100mm(slot->getImageIDSet()->getImageID()));
    return size.getWidth() == size.getHeight();
}

std::function<void(const std::shared_ptr<ImageSlotInfo>&)>
LayoutInfo::makeRotationInitializer(const IImageRootAccessor* imageRoot, bool squareUsesImageSize,
                                    bool onlySquare, bool useFixed) const {
    return [this, imageRoot, squareUsesImageSize, onlySquare,
            useFixed](const std::shared_ptr<ImageSlotInfo>& slot) {
        if (!slot || !slot->hasImage() || !slot->getImageIDSet()->getImageID().isValid()) {
            return;
        }
        const Size imageSize =
            sizeOf(imageRoot->originalImageSize_100mm(slot->getImageIDSet()->getImageID()));
        const bool square = isSquare(imageSize);
        if (onlySquare && !square) {
            return;
        }
        const Size slotSize = square && squareUsesImageSize ? imageSize : rectSize(*slot);
        const ImageRotate present = slot->getRotate();
        const RotatePair r =
            getInitialISlotImageRotates(slotSize, imageSize, useFixed ? &present : nullptr);
        slot->initializeRotate(r.first, r.second);
    };
}

void LayoutInfo::applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool flag,
                                      const std::pair<bool, bool>& reinitialize,
                                      bool reinitializeSquare, const IImageRootAccessor* imageRoot,
                                      bool squareUsesImageSize) {
    LayoutPageInfo::SlotFunction initializer;
    if (imageRoot && (reinitialize.first || reinitializeSquare)) {
        if (reinitialize.first) {
            initializer =
                makeRotationInitializer(imageRoot, squareUsesImageSize, false, reinitialize.second);
        } else {
            initializer = makeRotationInitializer(imageRoot, squareUsesImageSize, true, false);
        }
    }
    for (const auto& page : m_LayoutPages) {
        page->applyPrototypeLayout(prototype, flag, photoInfoCalc_.get(), initializer);
    }
    rebuildTextInputSlots();
}

// ---- favourites -------------------------------------------------------------------------

namespace {

favorite::LayoutPageInfoData pageRecord(const LayoutPageInfo& page, LayoutPageMemento* memento) {
    favorite::LayoutPageInfoData record;
    for (const auto& slot : page.getImageSlots()) {
        favorite::ImageSlotInfoData data;
        auto rect = slot->getRect_100mm();
        data.isAspectRatioFixed = slot->getIsAspectRatioFixed();
        data.rect = rect ? rect->getValue() : common::RectValue<int32_t>{};
        data.isInscribed = slot->getIsInscribed();
        data.relativeRotate = slot->getRelativeRotate();
        record.imageSlots.push_back(data);
        if (memento) {
            ImageSlotMemento m;
            m.hasRect = static_cast<bool>(rect);
            m.rect = rect ? Rect(*rect) : Rect();
            m.isAspectRatioFixed = slot->getIsAspectRatioFixed();
            m.isInscribed = slot->getIsInscribed();
            m.initialRotate = slot->getInitialRotate();
            m.rotate = slot->getRotate();
            m.imageIDSet = slot->getImageIDSet();
            memento->slots.push_back(m);
        }
    }
    return record;
}

// False when the snapshot holds another number of slots.
bool restorePage(LayoutPageInfo& page, const LayoutPageMemento& memento) {
    const auto slots = page.getImageSlots();
    if (slots.size() != memento.slots.size()) {
        return false;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const ImageSlotMemento& m = memento.slots[i];
        auto& slot = *slots[i];
        slot.placeRect_100mm(m.hasRect ? Rect::create(m.rect) : nullptr, false);
        slot.setIsAspectRatioFixed(m.isAspectRatioFixed);
        slot.setIsInscribed(m.isInscribed);
        slot.initializeRotate(m.initialRotate, ((m.rotate - m.initialRotate) % 4 + 4) % 4);
        slot.setImageIDSet(m.imageIDSet);
    }
    return true;
}

} // namespace

void LayoutInfo::serializeFavorite(favorite::LayoutInfoData& data, LayoutInfoMemento* memento,
                                   const IImageRootAccessor*) const {
    size_t index = 0;
    const bool found = currentPagePosition(&index);
    data.currentLayoutPageIndex = found ? static_cast<uint32_t>(index) : 0;
    data.orientation = static_cast<uint32_t>(getPaperOrient());
    if (memento) {
        memento->currentPageIndex = found ? static_cast<int>(index) : -1;
        memento->currentSlotIndexes.clear();
        if (found) {
            if (getIsMultiImageSlotSelectMode()) {
                memento->currentSlotIndexes = getCurrentSlotIndexes();
            } else if (m_CurrentImageSlotInfo) {
                const int slot = m_CurrentLayoutPageInfo->getImageSlotIndex(m_CurrentImageSlotInfo);
                if (slot >= 0) {
                    memento->currentSlotIndexes.push_back(static_cast<size_t>(slot));
                }
            }
        }
        memento->isMultiImageSlotSelectMode = getIsMultiImageSlotSelectMode();
    }
    data.pages.clear();
    for (const auto& page : m_LayoutPages) {
        LayoutPageMemento* pageMemento = memento ? &memento->addPageMemento() : nullptr;
        data.pages.push_back(pageRecord(*page, pageMemento));
    }
}

void LayoutInfo::serializeFavoriteOnCurrentPage(bool, favorite::LayoutInfoData& data) const {
    data.orientation = static_cast<uint32_t>(getPaperOrient());
    data.pages.clear();
    if (!m_CurrentLayoutPageInfo) {
        data.currentLayoutPageIndex = 0;
        return;
    }
    data.currentLayoutPageIndex = static_cast<uint32_t>(getCurrentPageIndex());
    data.pages.push_back(pageRecord(*m_CurrentLayoutPageInfo, nullptr));
}

bool LayoutInfo::deserializeFavorite(const favorite::LayoutInfoData& data,
                                     const LayoutInfoMemento& memento, IImageRootModifier*) {
    if (data.orientation > 1 || m_LayoutPages.size() != memento.numOfPages()) {
        return false;
    }
    setPaperOrient(static_cast<LayoutOrientation>(data.orientation));
    if (m_LayoutPages.empty()) {
        return true;
    }
    bool result = true;
    for (size_t i = 0; i < memento.numOfPages(); ++i) {
        if (!restorePage(*m_LayoutPages[i], memento.getPageMemento(i))) {
            result = false;
        }
    }
    const bool valid = memento.currentPageIndex >= 0 &&
                       static_cast<size_t>(memento.currentPageIndex) < m_LayoutPages.size();
    auto page = m_LayoutPages[valid ? static_cast<size_t>(memento.currentPageIndex) : 0];
    const std::vector<size_t> indexes = valid ? memento.currentSlotIndexes : std::vector<size_t>{};
    setCurrentLayoutPageInfo(page);
    removeImageSlotInfoAll();
    setIsMultiImageSlotSelectMode(memento.isMultiImageSlotSelectMode);
    if (indexes.empty()) {
        setCurrentImageSlotAtIndex(0, true);
    } else {
        for (size_t index : indexes) {
            setCurrentImageSlotAtIndex(index < page->numOfImageSlots() ? index : 0, true);
        }
    }
    return result;
}

bool LayoutInfo::canDeserializeFavorite(const favorite::LayoutInfoData& data) const {
    return data.orientation < 2 && data.hasOnlyPlaceableSlots();
}

std::shared_ptr<LayoutPageInfo>
LayoutInfo::createPageByFavorite(const std::vector<favorite::ImageSlotInfoData>& records) const {
    if (records.empty()) {
        return createNewPage();
    }
    ImageSlots slots;
    for (const auto& record : records) {
        const Rect rect(record.rect);
        const ImageRotate rotate =
            LayoutCalc::getDefaultRotate(getPaperOrient(), Size(0, 0), rect.getSize());
        slots.push_back(ImageSlotInfo::create(
            Rect::create(rect), record.isAspectRatioFixed, rotate, record.isInscribed, nullptr,
            ImageSlotInfo::createPhotoInfoSlot(rect, photoInfoCalc_.get())));
        if (slots.size() == maxSlotCount_) {
            break;
        }
    }
    return createNewPage(slots);
}

bool LayoutInfo::deserializeFavorite(IImageRootModifier& root, const favorite::LayoutInfoData& data,
                                     const ImageIDSets& imageIDSets, bool fitSquareImages,
                                     bool ignorePageCountChange, bool* pageCountChanged) {
    if (pageCountChanged) {
        *pageCountChanged = false;
    }
    if (data.orientation > 1 || !data.hasOnlyPlaceableSlots()) {
        return false;
    }
    setPaperOrient(static_cast<LayoutOrientation>(data.orientation));
    root.clearAllImageCount();

    Pages pages;
    bool result = true;
    if (data.pages.empty()) {
        if (auto first = getFirstPage()) {
            first->removeAllSlotImageRelations();
            pages.push_back(first);
        }
        result = false;
    } else {
        for (const auto& record : data.pages) {
            if (pages.size() == kMaxPageCount) {
                result = false;
                break;
            }
            pages.push_back(createPageByFavorite(record.imageSlots));
        }
    }
    if (!ignorePageCountChange && pageCountChanged && pages.size() != m_LayoutPages.size()) {
        *pageCountChanged = true;
    }
    auto first = pages.empty() ? nullptr : pages.front();
    setLayoutPages(std::move(pages));
    setCurrentLayoutPageInfo(first);
    const bool images = deserializeFavoriteImages(root, imageIDSets, fitSquareImages);
    return result && images;
}

void LayoutInfo::deserializeToDefault(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                                      bool fitSquareImages) {
    setPaperOrient(LayoutOrientationLandscape);
    root.clearAllImageCount();
    removeAllSlotImageRelations();
    deserializeFavoriteImages(root, imageIDSets, fitSquareImages);
}

bool LayoutInfo::deserializeFavoriteImages(IImageRootModifier& root, const ImageIDSets& imageIDSets,
                                           bool fitSquareImages) {
    if (m_LayoutPages.empty()) {
        return false;
    }
    if (imageIDSets.empty()) {
        return true;
    }
    Pages pages = m_LayoutPages;
    int cursor = 0;
    const bool firstHasSlots = pages.front()->hasImageSlot();
    for (const auto& set : imageIDSets) {
        if (!set) {
            continue;
        }
        const ImageID id = set->getImageID();
        if (!root.isInMainImages(id)) {
            continue;
        }
        auto slot = findFirstEmptyImageSlot(pages, cursor);
        if (!slot) {
            if (!firstHasSlots || pages.size() >= kMaxPageCount) {
                break;
            }
            pages.push_back(createNewPage(pages.front()->getEmptyCopyImageSlots()));
            cursor = static_cast<int>(pages.size() - 1);
            slot = pages.back()->getFirstEmptyImageSlot();
            if (!slot) {
                break;
            }
        }
        std::shared_ptr<ImageIDSet> counted;
        if (root.countUpImage(id, &counted) != 0 || !counted) {
            break;
        }
        slot->setImageIDSet(counted);
        const ImageSize pixels = root.getImageSize(id);
        const Size imageSize(pixels.width, pixels.height);
        const bool squareFit = fitSquareImages && isSquare(imageSize) && rotate90_ &&
                               rotate90_->isActualRotate90Angle();
        const Size slotSize = squareFit ? imageSize : rectSize(*slot);
        const RotatePair r =
            rotate90_
                ? rotate90_->getInitialIImageRotates(getPaperOrient(), slotSize, imageSize, nullptr)
                : getInitialISlotImageRotates(slotSize, imageSize, nullptr);
        slot->initializeRotate(r.first, r.second);
    }
    if (pages.size() > m_LayoutPages.size()) {
        setLayoutPages(std::move(pages));
    }
    setCurrentImageSlotAtIndex(0, true);
    return true;
}

void LayoutInfo::removeAllSlotImageRelations() {
    for (const auto& page : m_LayoutPages) {
        page->removeAllSlotImageRelations();
    }
}

// ---- status manager -------------------------------------------------------------------------

void LayoutInfo::onRegisterToStatusManager(IModelStatusManager* manager) {
    if (m_CurrentLayoutPageInfo) {
        m_CurrentLayoutPageInfo->registerToStatusManager(modelTypeId(), manager);
    }
    if (m_CurrentImageSlotInfo) {
        m_CurrentImageSlotInfo->registerToStatusManager(modelTypeId(), manager);
    }
}

void LayoutInfo::onUnregisterToStatusManager(IModelStatusManager* manager) {
    if (m_CurrentLayoutPageInfo) {
        m_CurrentLayoutPageInfo->unregisterFromStatusManager(manager);
    }
    if (m_CurrentImageSlotInfo) {
        m_CurrentImageSlotInfo->unregisterFromStatusManager(manager);
    }
}

void LayoutInfo::setFromObserverCurrentLayoutPageInfo(std::shared_ptr<LayoutPageInfo> page,
                                                      Observer* originator) {
    if (m_CurrentLayoutPageInfo) {
        unregisterObservableFromStatusManagers(m_CurrentLayoutPageInfo.get());
    }
    if (page) {
        registerObservableToStatusManagers(page.get());
    }
    LayoutInfoBase::setFromObserverCurrentLayoutPageInfo(std::move(page), originator);
}

void LayoutInfo::setFromObserverCurrentImageSlotInfo(std::shared_ptr<ImageSlotInfo> slot,
                                                     Observer* originator) {
    if (m_CurrentImageSlotInfo) {
        unregisterObservableFromStatusManagers(m_CurrentImageSlotInfo.get());
    }
    if (slot) {
        registerObservableToStatusManagers(slot.get());
    }
    LayoutInfoBase::setFromObserverCurrentImageSlotInfo(std::move(slot), originator);
}

} // namespace qmk::model
