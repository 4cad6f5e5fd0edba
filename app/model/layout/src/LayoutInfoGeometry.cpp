#include "LayoutInfoGeometry.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/LayoutPrototypeInfo.h"

#include <algorithm>
#include <stdexcept>

namespace qmk::model {

LayoutInfoGeometry::LayoutInfoGeometry(LayoutInfoBase& info, const LayoutInfoSelection& selection,
                                       LayoutInfoTextSlots& texts,
                                       const LayoutInfoRotations& rotations)
    : info_(info)
    , selection_(selection)
    , texts_(texts)
    , rotations_(rotations) {}

bool LayoutInfoGeometry::updateCurrentImageSlotRect(const Rect& rect, ImageSlotApplyingMode mode,
                                                    const RectLimiter& limit, bool flag,
                                                    size_t slotIndex, bool useSlotIndex) {
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!page || !info_.getCurrentImageSlotInfo()) {
        return false;
    }
    const size_t index = useSlotIndex ? slotIndex : selection_.getCurrentSlotIndex();
    if (index >= page->numOfImageSlots()) {
        throw std::out_of_range("LayoutInfo::updateCurrentImageSlotRect");
    }
    auto before = page->getImageSlot(index)->getRect_100mm();
    const Rect old = before ? Rect(*before) : Rect();
    if (!page->updateImageSlotRect(rect, index, texts_.photoInfo(), flag)) {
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

bool LayoutInfoGeometry::updateImageSlotRect(const Rect& rect, bool flag,
                                             const std::shared_ptr<LayoutPageInfo>& page,
                                             const std::shared_ptr<ImageSlotInfo>& slot) {
    if (!page || !slot) {
        return false;
    }
    const int index = page->getImageSlotIndex(slot);
    if (index < 0) {
        return false;
    }
    return page->updateImageSlotRect(rect, static_cast<size_t>(index), texts_.photoInfo(), flag);
}

void LayoutInfoGeometry::applyCurrentImageSlotRectToAll() {
    const auto current = info_.getCurrentImageSlotInfo();
    if (!current || !current->getRect_100mm()) {
        return;
    }
    const Rect rect(*current->getRect_100mm());
    for (const auto& page : info_.getLayoutPages()) {
        page->updateImageSlotRectAll(rect, current, texts_.photoInfo());
    }
}

void LayoutInfoGeometry::applyCurrentImageSlotSizeToCurrentPage(const RectLimiter& limit,
                                                                const Point& anchor) {
    const auto current = info_.getCurrentImageSlotInfo();
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!current || !page) {
        return;
    }
    page->updateImageSlotSizeAll(slotRectSize(*current), limit, current, texts_.photoInfo(),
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

bool LayoutInfoGeometry::fitCurrentImageSlotToImageSize(const Size100mm& imageSize,
                                                        const LayoutCalcInfo& info,
                                                        ImageSlotApplyingMode mode,
                                                        const Rect& bounds) {
    const auto current = info_.getCurrentImageSlotInfo();
    if (!info_.getCurrentLayoutPageInfo() || !current) {
        return false;
    }
    const Rect rect = fittedRect(*current, imageSize, info, bounds);
    const Rect area = info.limitArea;
    const Size maxSize = info.maxSize;
    auto limit = [area, maxSize](const Rect& r) { return LayoutCalc::limitRect(r, area, maxSize); };
    return updateCurrentImageSlotRect(rect, mode, limit, true, 0, false);
}

bool LayoutInfoGeometry::fitTargetImageSlotToImageSize(const Size100mm& imageSize,
                                                       const LayoutCalcInfo& info,
                                                       ImageSlotApplyingMode mode,
                                                       const Rect& bounds, size_t slotIndex) {
    const auto page = info_.getCurrentLayoutPageInfo();
    if (!page) {
        return false;
    }
    if (slotIndex >= page->numOfImageSlots()) {
        throw std::out_of_range("LayoutInfo::fitTargetImageSlotToImageSize");
    }
    auto slot = page->getImageSlot(slotIndex);
    const Rect rect = fittedRect(*slot, imageSize, info, bounds);
    const Rect area = info.limitArea;
    const Size maxSize = info.maxSize;
    auto limit = [area, maxSize](const Rect& r) { return LayoutCalc::limitRect(r, area, maxSize); };
    return updateCurrentImageSlotRect(rect, mode, limit, true, slotIndex, true);
}

void LayoutInfoGeometry::fitImageSlotToImageSizeAllPage(const IImageRootAccessor* imageRoot,
                                                        const Size& maxSize, bool reattachPhotoInfo,
                                                        const Rect& area) {
    if (!imageRoot || !rotations_.rotate90()) {
        return;
    }
    for (const auto& page : info_.getLayoutPages()) {
        page->fitTopImageSlotToImageSize(imageRoot, maxSize, *rotations_.rotate90(), area);
        if (reattachPhotoInfo) {
            texts_.reattachPhotoInfoSlots(*page);
        }
    }
}

void LayoutInfoGeometry::scaleAllSlotsBySimilarity(double sx, double sy, const RectLimiter& limit) {
    for (const auto& page : info_.getLayoutPages()) {
        page->scaleAllSlotsBySimilarity(sx, sy, limit, texts_.photoInfo());
    }
}

void LayoutInfoGeometry::scaleAllSlotsOnPageBySimilarity(int page, double sx, double sy,
                                                         const RectLimiter& limit) {
    const LayoutInfoBase::Pages pages = info_.getLayoutPages();
    if (page < 0 || static_cast<size_t>(page) >= pages.size()) {
        return;
    }
    pages[static_cast<size_t>(page)]->scaleAllSlotsBySimilarity(sx, sy, limit, texts_.photoInfo());
}

bool LayoutInfoGeometry::maintainOutsideImageSlots(const Rect& paperRect, const Size& maxSize) {
    bool changed = false;
    for (const auto& page : info_.getLayoutPages()) {
        if (page->maintainOutsideImageSlots(paperRect, maxSize, texts_.photoInfo(),
                                            rotations_.rotate90())) {
            changed = true;
        }
    }
    return changed;
}

void LayoutInfoGeometry::changeCenterAlignment(CenterAlignmentID id,
                                               const std::shared_ptr<Rect>& paperRect,
                                               bool reattachPhotoInfo, bool flag) {
    for (const auto& page : info_.getLayoutPages()) {
        page->changeCenterAlignment(id, flag, paperRect);
        if (reattachPhotoInfo) {
            texts_.reattachPhotoInfoSlots(*page);
        }
    }
}

void LayoutInfoGeometry::rotate90AngleAllPages(const Rect& paperRect, bool reattachPhotoInfo) {
    if (!rotations_.rotate90()) {
        return;
    }
    for (const auto& page : info_.getLayoutPages()) {
        page->rotate90AngleAllSlots(*rotations_.rotate90(), paperRect);
        if (reattachPhotoInfo) {
            texts_.reattachPhotoInfoSlots(*page);
        }
    }
    texts_.rebuildTextInputSlots();
}

void LayoutInfoGeometry::rotate90AngleAllPagesWithScaleAllSlots(
    const Rect& paperRect, bool reattachPhotoInfo, bool rotateBeforeCallback,
    const PageCallback& onPage, const IImageRootAccessor* imageRoot) {
    if (!rotations_.rotate90()) {
        return;
    }
    const LayoutInfoBase::Pages pages = info_.getLayoutPages();
    for (size_t i = 0; i < pages.size(); ++i) {
        const auto& page = pages[i];
        const int index = static_cast<int>(i);
        if (!needRotate90AnglePageWithScaleAllSlots(*page, imageRoot)) {
            if (onPage) {
                onPage(false, index);
            }
        } else if (rotateBeforeCallback) {
            page->rotate90AngleAllSlots(false, *rotations_.rotate90(), paperRect);
            if (onPage) {
                onPage(true, index);
            }
        } else {
            if (onPage) {
                onPage(true, index);
            }
            page->rotate90AngleAllSlots(true, *rotations_.rotate90(), paperRect);
        }
        if (reattachPhotoInfo) {
            texts_.reattachPhotoInfoSlots(*page);
        }
    }
    texts_.rebuildTextInputSlots();
}

bool LayoutInfoGeometry::needRotate90AnglePagesWithScaleAllSlots(
    const IImageRootAccessor* imageRoot) const {
    const LayoutInfoBase::Pages pages = info_.getLayoutPages();
    return std::any_of(pages.begin(), pages.end(),
                       [&](const std::shared_ptr<LayoutPageInfo>& page) {
                           return needRotate90AnglePageWithScaleAllSlots(*page, imageRoot);
                       });
}

bool LayoutInfoGeometry::needRotate90AnglePageWithScaleAllSlots(
    const LayoutPageInfo& page, const IImageRootAccessor* imageRoot) {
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

void LayoutInfoGeometry::applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool flag,
                                              const std::pair<bool, bool>& reinitialize,
                                              bool reinitializeSquare,
                                              const IImageRootAccessor* imageRoot,
                                              bool squareUsesImageSize) {
    LayoutPageInfo::SlotFunction initializer;
    if (imageRoot && (reinitialize.first || reinitializeSquare)) {
        if (reinitialize.first) {
            initializer =
                rotations_.initializer(imageRoot, squareUsesImageSize, false, reinitialize.second);
        } else {
            initializer = rotations_.initializer(imageRoot, squareUsesImageSize, true, false);
        }
    }
    for (const auto& page : info_.getLayoutPages()) {
        page->applyPrototypeLayout(prototype, flag, texts_.photoInfo(), initializer);
    }
    texts_.rebuildTextInputSlots();
}

} // namespace qmk::model
