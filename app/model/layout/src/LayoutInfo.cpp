#include "qmk/layout/LayoutInfo.h"

#include "LayoutInfoComponents.h"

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

LayoutInfo::LayoutInfo()
    : LayoutInfo(0, nullptr, {}, nullptr, nullptr) {}

LayoutInfo::LayoutInfo(size_t maxSlotCount, const IRotate90AngleCalculator* rotate90,
                       TextInputCalcs textInputCalcs,
                       std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc,
                       ILayoutInfoDelegate* delegate)
    : c_(std::make_unique<Components>(*this, maxSlotCount, rotate90, std::move(textInputCalcs),
                                      std::move(photoInfoCalc)))
    , delegate_(delegate) {}

LayoutInfo::~LayoutInfo() = default;

std::shared_ptr<LayoutInfo> LayoutInfo::create() {
    return qmk::createInstance<LayoutInfo, LayoutInfoBase>();
}

std::shared_ptr<LayoutInfo> LayoutInfo::create(
    size_t maxSlotCount, const IRotate90AngleCalculator* rotate90, TextInputCalcs textInputCalcs,
    std::shared_ptr<ImageTextSlotRectCalculator> photoInfoCalc, ILayoutInfoDelegate* delegate) {
    return qmk::createInstance<LayoutInfo, LayoutInfoBase>(
        maxSlotCount, rotate90, std::move(textInputCalcs), std::move(photoInfoCalc), delegate);
}

size_t LayoutInfo::getMaxSlotCount() const {
    return c_->pages.getMaxSlotCount();
}

ILayoutInfoDelegate* LayoutInfo::getDelegate() const {
    return delegate_;
}

// ---- page list ------------------------------------------------------------------------

bool LayoutInfo::addPage(const Rect& slotRect) {
    return c_->pages.addPage(slotRect);
}

bool LayoutInfo::addPageAtFirstPageCopied() {
    return c_->pages.addPageAtFirstPageCopied();
}

bool LayoutInfo::addPageWithOneSlot(const Rect& rect) {
    return c_->pages.addPageWithOneSlot(rect);
}

bool LayoutInfo::addLastPage(const Rect& rect) {
    return c_->pages.addLastPage(rect);
}

void LayoutInfo::addEmptyPage() {
    c_->pages.addEmptyPage();
}

void LayoutInfo::addLastEmptyPage() {
    c_->pages.addLastEmptyPage();
}

void LayoutInfo::addPage(const std::shared_ptr<LayoutPageInfo>& page) {
    c_->pages.addPage(page);
}

bool LayoutInfo::insertPageAtCurrentPage(const std::shared_ptr<LayoutPageInfo>& page) {
    return c_->pages.insertPageAtCurrentPage(page);
}

bool LayoutInfo::insertPagesAtCurrentPage(const Pages& pages, bool changeCenter,
                                          CenterAlignmentID center,
                                          const std::shared_ptr<Rect>& paperRect,
                                          bool reattachPhotoInfo, bool centerFlag,
                                          const Size& maxSize) {
    return c_->pages.insertPagesAtCurrentPage(pages, changeCenter, center, paperRect,
                                              reattachPhotoInfo, centerFlag, maxSize);
}

bool LayoutInfo::addLayoutPages(const Pages& pages, bool changeCenter, CenterAlignmentID center,
                                const std::shared_ptr<Rect>& paperRect, bool reattachPhotoInfo,
                                bool centerFlag, const Size& maxSize) {
    return c_->pages.insertPagesAtCurrentPage(pages, changeCenter, center, paperRect,
                                              reattachPhotoInfo, centerFlag, maxSize);
}

bool LayoutInfo::addPageWithPrototypeLayout(int position, const LayoutPrototypeInfo& prototype,
                                            const ImageIDSets& imageIDSets, bool initializeRotation,
                                            const IImageRootAccessor* imageRoot,
                                            bool squareUsesImageSize) {
    return c_->pages.addPageWithPrototypeLayout(position, prototype, imageIDSets,
                                                initializeRotation, imageRoot, squareUsesImageSize);
}

void LayoutInfo::deletePage() {
    c_->pages.deletePage();
}

void LayoutInfo::deletePage(const LayoutPageInfo& page) {
    c_->pages.deletePage(page);
}

bool LayoutInfo::gotoPreviousPage() {
    return c_->pages.gotoPreviousPage();
}

bool LayoutInfo::gotoNextPage() {
    return c_->pages.gotoNextPage();
}

bool LayoutInfo::gotoPageAt(unsigned pageNumber) {
    return c_->pages.gotoPageAt(pageNumber);
}

std::shared_ptr<LayoutPageInfo> LayoutInfo::createNewPage() const {
    return c_->pages.createNewPage({}, {});
}

std::shared_ptr<LayoutPageInfo> LayoutInfo::createNewPage(const ImageSlots& imageSlots) const {
    return c_->pages.createNewPage(imageSlots, {});
}

std::shared_ptr<LayoutPageInfo>
LayoutInfo::createNewPage(const ImageSlots& imageSlots,
                          LayoutPageInfoBase::TextSlots textSlots) const {
    return c_->pages.createNewPage(imageSlots, std::move(textSlots));
}

// ---- limits and state -----------------------------------------------------------------

bool LayoutInfo::canAddPage(size_t count) const {
    return c_->pages.canAddPage(count);
}

bool LayoutInfo::canAddPageAtSlotCount(size_t slots) const {
    return c_->pages.canAddPageAtSlotCount(slots);
}

void LayoutInfo::updatePageAddAndDeleteEnable() {
    c_->pages.updatePageAddAndDeleteEnable();
}

void LayoutInfo::updatePageTransitionEnable() {
    c_->pages.updatePageTransitionEnable();
}

size_t LayoutInfo::getCurrentPageIndex() const {
    return c_->pages.getCurrentPageIndex();
}

bool LayoutInfo::isPrintablePage(int index,
                                 const std::function<bool(const ImageID&, int)>& valid) const {
    return c_->pages.isPrintablePage(index, valid);
}

void LayoutInfo::onLayoutPagesChanged() {
    c_->pages.onLayoutPagesChanged();
}

void LayoutInfo::onCurrentLayoutPageInfoChanged() {
    c_->selection.validateCurrentImageSlot();
    c_->pages.onCurrentLayoutPageInfoChanged();
}

void LayoutInfo::onObservingCurrentImageSlotsChanged() {
    c_->selection.validateCurrentImageSlot();
}

// ---- page queries -----------------------------------------------------------------------

std::shared_ptr<LayoutPageInfo> LayoutInfo::getFirstPage() const {
    return c_->pages.getFirstPage();
}

bool LayoutInfo::getIsExistImageSlotInFirstpage() const {
    return c_->pages.getIsExistImageSlotInFirstpage();
}

LayoutInfo::ImageSlots LayoutInfo::getImageSlotsAtPageIndex(size_t index) const {
    return c_->pages.getImageSlotsAtPageIndex(index);
}

LayoutPageInfoBase::TextSlots LayoutInfo::getTextSlots() const {
    return c_->pages.getTextSlots();
}

LayoutPageInfoBase::TextSlots LayoutInfo::getTextSlots(size_t index) const {
    return c_->pages.getTextSlots(index);
}

LayoutInfo::ImageIDSets LayoutInfo::getImageIDSetsOnCurrentPage() const {
    return c_->pages.getImageIDSetsOnCurrentPage();
}

LayoutInfo::ImageIDSets LayoutInfo::getAllImageIDSets() const {
    return c_->pages.getAllImageIDSets();
}

std::shared_ptr<ImageID> LayoutInfo::getFirstImageIDOfAllPages() const {
    return c_->pages.getFirstImageIDOfAllPages();
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::findFirstEmptyImageSlot(const Pages& pages,
                                                                   int& pageIndex) {
    return LayoutInfoPageList::findFirstEmptyImageSlot(pages, pageIndex);
}

std::vector<std::shared_ptr<RegisteredPageSetting>>
LayoutInfo::createRegisteredPageSetting() const {
    return c_->pages.createRegisteredPageSetting();
}

// ---- fixed text slots -------------------------------------------------------------------

std::shared_ptr<FixedLayoutTextSlotCalculator>
LayoutInfo::getTextInputCalc(TextSlotTypeID type) const {
    return c_->texts.getTextInputCalc(type);
}

void LayoutInfo::attachTextInputSlot(TextSlotTypeID type) {
    c_->texts.attachTextInputSlot(type);
}

void LayoutInfo::detachTextInputSlot(TextSlotTypeID type) {
    c_->texts.detachTextInputSlot(type);
}

void LayoutInfo::updateTextInputSlotSlot(TextSlotTypeID type) {
    c_->texts.updateTextInputSlotSlot(type);
}

void LayoutInfo::setTextInputCalcs(TextInputCalcs calcs) {
    c_->texts.setTextInputCalcs(std::move(calcs));
}

void LayoutInfo::attachPhotoInfoSlot() {
    c_->texts.attachPhotoInfoSlot();
}

void LayoutInfo::detachPhotoInfoSlot() {
    c_->texts.detachPhotoInfoSlot();
}

std::shared_ptr<ImageTextSlotRectCalculator> LayoutInfo::getPhotoInfoCalc() const {
    return c_->texts.getPhotoInfoCalc();
}

void LayoutInfo::onPaperSizeInfoChanged(const PaperSizeInfo& info) {
    c_->texts.onPaperSizeInfoChanged(info);
}

Rect LayoutInfo::calcSlotLayoutRect_100mm(const Rect& area) const {
    return c_->texts.calcSlotLayoutRect_100mm(area);
}

// ---- selection --------------------------------------------------------------------------

size_t LayoutInfo::getCurrentSlotIndex() const {
    return c_->selection.getCurrentSlotIndex();
}

std::vector<size_t> LayoutInfo::getCurrentSlotIndexes() const {
    return c_->selection.getCurrentSlotIndexes();
}

int LayoutInfo::getTargetSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const {
    return c_->selection.getTargetSlotIndex(slot);
}

void LayoutInfo::setCurrentImageSlotAtIndex(size_t index, bool makeCurrent) {
    c_->selection.setCurrentImageSlotAtIndex(index, makeCurrent);
}

void LayoutInfo::removeImageSlotInfoAtIndex(size_t index) {
    c_->selection.removeImageSlotInfoAtIndex(index);
}

void LayoutInfo::removeImageSlotInfoAll() {
    c_->selection.removeImageSlotInfoAll();
}

void LayoutInfo::validateCurrentImageSlot() {
    c_->selection.validateCurrentImageSlot();
}

// ---- slot look-ups ----------------------------------------------------------------------

std::shared_ptr<ImageSlotInfo> LayoutInfo::imageSlotAtPosition(const Point& point) const {
    return c_->lookup.imageSlotAtPosition(point);
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::getImageSlotInfoAtIndex(size_t index) const {
    return c_->lookup.getImageSlotInfoAtIndex(index);
}

std::shared_ptr<Rect> LayoutInfo::getImageSlotRectAtIndex_100mm(size_t index) const {
    return c_->lookup.getImageSlotRectAtIndex_100mm(index);
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::searchImageSlotInfo(const ImageID& id,
                                                               int itemID) const {
    return c_->lookup.searchImageSlotInfo(id, itemID);
}

bool LayoutInfo::isExistEmptySlotOnCurrentPage() const {
    return c_->lookup.isExistEmptySlotOnCurrentPage();
}

std::shared_ptr<ImageSlotInfo> LayoutInfo::getFirstEmptyImageSlotOnCurrentPage() const {
    return c_->lookup.getFirstEmptyImageSlotOnCurrentPage();
}

size_t LayoutInfo::getEmptySlotCountOnCurrentPage() const {
    return c_->lookup.getEmptySlotCountOnCurrentPage();
}

size_t LayoutInfo::getCanAddImageSlotCountOnCurrentPage() const {
    return c_->lookup.getCanAddImageSlotCountOnCurrentPage();
}

bool LayoutInfo::canAddImageSlotOnCurrentPage(size_t n) const {
    return c_->lookup.canAddImageSlotOnCurrentPage(n);
}

// ---- slot edits -------------------------------------------------------------------------

bool LayoutInfo::sortSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                        const Point& outOfRange) {
    return m_CurrentLayoutPageInfo &&
           m_CurrentLayoutPageInfo->sortSlots(sorter, area, outOfRange, c_->texts.photoInfo());
}

bool LayoutInfo::sortAdditionalSlotsOnCurrentPage(const ILayoutSlotSorter& sorter, const Rect& area,
                                                  const Point& outOfRange) {
    return m_CurrentLayoutPageInfo && m_CurrentLayoutPageInfo->sortAdditionalSlots(
                                          sorter, area, outOfRange, c_->texts.photoInfo());
}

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
                                                  isInscribed, c_->texts.photoInfo());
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
                                                  isInscribed, imageIDSet, c_->texts.photoInfo(),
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
        imageSize, imageIDSet, createGetInitialISlotImageRotatesFunction(), c_->texts.photoInfo());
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
        c_->texts.photoInfo());
    setCurrentImageSlotInfo(slot, true);
}

void LayoutInfo::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                             const std::shared_ptr<ImageIDSet>& imageIDSet) {
    if (!m_CurrentLayoutPageInfo) {
        return;
    }
    setCurrentImageSlotInfo(nullptr, true);
    m_CurrentLayoutPageInfo->assignImage(slot, imageIDSet, c_->texts.photoInfo());
    setCurrentImageSlotInfo(slot, true);
}

LayoutPageInfo::RotationFunction LayoutInfo::createGetInitialISlotImageRotatesFunction() const {
    return c_->rotations.rotationFunction();
}

LayoutInfo::RotatePair LayoutInfo::getInitialISlotImageRotates(const Size& slotSize,
                                                               const Size& imageSize,
                                                               const ImageRotate* fixed) const {
    return c_->rotations.getInitialISlotImageRotates(slotSize, imageSize, fixed);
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
    if (!page->updateImageSlotRect(rect, index, c_->texts.photoInfo(), flag)) {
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
    return page->updateImageSlotRect(rect, static_cast<size_t>(index), c_->texts.photoInfo(), flag);
}

void LayoutInfo::applyCurrentImageSlotRectToAll() {
    if (!m_CurrentImageSlotInfo || !m_CurrentImageSlotInfo->getRect_100mm()) {
        return;
    }
    const Rect rect(*m_CurrentImageSlotInfo->getRect_100mm());
    for (const auto& page : m_LayoutPages) {
        page->updateImageSlotRectAll(rect, m_CurrentImageSlotInfo, c_->texts.photoInfo());
    }
}

void LayoutInfo::applyCurrentImageSlotSizeToCurrentPage(const RectLimiter& limit,
                                                        const Point& anchor) {
    if (!m_CurrentImageSlotInfo || !m_CurrentLayoutPageInfo) {
        return;
    }
    m_CurrentLayoutPageInfo->updateImageSlotSizeAll(slotRectSize(*m_CurrentImageSlotInfo), limit,
                                                    m_CurrentImageSlotInfo, c_->texts.photoInfo(),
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
    if (!imageRoot || !c_->rotations.rotate90()) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->fitTopImageSlotToImageSize(imageRoot, maxSize, *c_->rotations.rotate90(), area);
        if (reattachPhotoInfo) {
            page->detachPhotoInfoSlots();
            page->attachPhotoInfoSlots(c_->texts.photoInfo());
        }
    }
}

void LayoutInfo::scaleAllSlotsBySimilarity(double sx, double sy, const RectLimiter& limit) {
    for (const auto& page : m_LayoutPages) {
        page->scaleAllSlotsBySimilarity(sx, sy, limit, c_->texts.photoInfo());
    }
}

void LayoutInfo::scaleAllSlotsOnPageBySimilarity(int page, double sx, double sy,
                                                 const RectLimiter& limit) {
    if (page < 0 || static_cast<size_t>(page) >= m_LayoutPages.size()) {
        return;
    }
    m_LayoutPages[static_cast<size_t>(page)]->scaleAllSlotsBySimilarity(sx, sy, limit,
                                                                        c_->texts.photoInfo());
}

bool LayoutInfo::maintainOutsideImageSlots(const Rect& paperRect, const Size& maxSize) {
    bool changed = false;
    for (const auto& page : m_LayoutPages) {
        if (page->maintainOutsideImageSlots(paperRect, maxSize, c_->texts.photoInfo(),
                                            c_->rotations.rotate90())) {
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
            page->attachPhotoInfoSlots(c_->texts.photoInfo());
        }
    }
}

void LayoutInfo::rotate90AngleAllPages(const Rect& paperRect, bool reattachPhotoInfo) {
    if (!c_->rotations.rotate90()) {
        return;
    }
    for (const auto& page : m_LayoutPages) {
        page->rotate90AngleAllSlots(*c_->rotations.rotate90(), paperRect);
        if (reattachPhotoInfo) {
            page->detachPhotoInfoSlots();
            page->attachPhotoInfoSlots(c_->texts.photoInfo());
        }
    }
    c_->texts.rebuildTextInputSlots();
}

void LayoutInfo::rotate90AngleAllPagesWithScaleAllSlots(const Rect& paperRect,
                                                        bool reattachPhotoInfo,
                                                        bool rotateBeforeCallback,
                                                        const PageCallback& onPage,
                                                        const IImageRootAccessor* imageRoot) {
    if (!c_->rotations.rotate90()) {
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
            page->rotate90AngleAllSlots(false, *c_->rotations.rotate90(), paperRect);
            if (onPage) {
                onPage(true, index);
            }
        } else {
            if (onPage) {
                onPage(true, index);
            }
            page->rotate90AngleAllSlots(true, *c_->rotations.rotate90(), paperRect);
        }
        if (reattachPhotoInfo) {
            page->detachPhotoInfoSlots();
            page->attachPhotoInfoSlots(c_->texts.photoInfo());
        }
    }
    c_->texts.rebuildTextInputSlots();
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

void LayoutInfo::applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool flag,
                                      const std::pair<bool, bool>& reinitialize,
                                      bool reinitializeSquare, const IImageRootAccessor* imageRoot,
                                      bool squareUsesImageSize) {
    LayoutPageInfo::SlotFunction initializer;
    if (imageRoot && (reinitialize.first || reinitializeSquare)) {
        if (reinitialize.first) {
            initializer = c_->rotations.initializer(imageRoot, squareUsesImageSize, false,
                                                    reinitialize.second);
        } else {
            initializer = c_->rotations.initializer(imageRoot, squareUsesImageSize, true, false);
        }
    }
    for (const auto& page : m_LayoutPages) {
        page->applyPrototypeLayout(prototype, flag, c_->texts.photoInfo(), initializer);
    }
    c_->texts.rebuildTextInputSlots();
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
    const bool found = c_->pages.currentPagePosition(&index);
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
            ImageSlotInfo::createPhotoInfoSlot(rect, c_->texts.photoInfo())));
        if (slots.size() == c_->pages.getMaxSlotCount()) {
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
        const bool squareFit = fitSquareImages && isSquareSize(imageSize) &&
                               c_->rotations.rotate90() &&
                               c_->rotations.rotate90()->isActualRotate90Angle();
        const Size slotSize = squareFit ? imageSize : slotRectSize(*slot);
        const RotatePair r = c_->rotations.rotate90()
                                 ? c_->rotations.rotate90()->getInitialIImageRotates(
                                       getPaperOrient(), slotSize, imageSize, nullptr)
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
