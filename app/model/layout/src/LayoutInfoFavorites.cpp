#include "LayoutInfoFavorites.h"

#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/IImageRootModifier.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/LayoutCalc.h"

namespace qmk::model {

using Pages = LayoutInfoBase::Pages;

LayoutInfoFavorites::LayoutInfoFavorites(LayoutInfoBase& info, const LayoutInfoPageList& pages,
                                         LayoutInfoSelection& selection,
                                         const LayoutInfoTextSlots& texts,
                                         const LayoutInfoRotations& rotations)
    : info_(info)
    , pages_(pages)
    , selection_(selection)
    , texts_(texts)
    , rotations_(rotations) {}

namespace {

favorite::LayoutPageInfoData pageRecord(const LayoutPageInfo& page, LayoutPageMemento* memento,
                                        const IImageRootAccessor* imageRoot) {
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
            m.aspectRatio = slot->getAspectRatio();
            m.isOrdered = slot->isOrdered();
            m.isPrintTarget = slot->isPrintTarget();
            m.imageIDSet = slot->getImageIDSet();
            if (imageRoot && m.imageIDSet) {
                Rect trim;
                m.hasTrimRect = imageRoot->imageTrimRect(m.imageIDSet->getImageID(),
                                                         m.imageIDSet->getImageItemID(), &trim);
                m.trimRect_px = m.hasTrimRect ? trim : Rect();
            }
            memento->slots.push_back(m);
        }
    }
    return record;
}

// False when the snapshot holds another number of slots.
bool restorePage(LayoutPageInfo& page, const LayoutPageMemento& memento,
                 IImageRootModifier* imageRoot) {
    const auto slots = page.getImageSlots();
    if (slots.size() != memento.slots.size()) {
        return false;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        const ImageSlotMemento& m = memento.slots[i];
        auto& slot = *slots[i];
        slot.placeRect_100mm(m.hasRect ? Rect::create(m.rect) : nullptr, false);
        // The flag re-reads the ratio from the rectangle when it changes: the
        // ratio as it was goes after it.
        slot.setIsAspectRatioFixed(m.isAspectRatioFixed);
        slot.setAspectRatio(m.aspectRatio);
        slot.setIsInscribed(m.isInscribed);
        slot.initializeRotate(m.initialRotate, ((m.rotate - m.initialRotate) % 4 + 4) % 4);
        slot.setImageIDSet(m.imageIDSet);
        slot.setIsOrdered(m.isOrdered);
        slot.setIsPrintTarget(m.isPrintTarget);
        if (imageRoot && m.imageIDSet) {
            imageRoot->setTrimRect(m.imageIDSet->getImageID(), m.imageIDSet->getImageItemID(),
                                   m.hasTrimRect ? m.trimRect_px : Rect());
        }
    }
    return true;
}

} // namespace

void LayoutInfoFavorites::serializeFavorite(favorite::LayoutInfoData& data,
                                            LayoutInfoMemento* memento,
                                            const IImageRootAccessor* imageRoot) const {
    size_t index = 0;
    const bool found = pages_.currentPagePosition(&index);
    data.currentLayoutPageIndex = found ? static_cast<uint32_t>(index) : 0;
    data.orientation = static_cast<uint32_t>(info_.getPaperOrient());
    if (memento) {
        memento->currentPageIndex = found ? static_cast<int>(index) : -1;
        memento->currentSlotIndexes.clear();
        if (found) {
            const auto current = info_.getCurrentImageSlotInfo();
            if (info_.getIsMultiImageSlotSelectMode()) {
                memento->currentSlotIndexes = selection_.getCurrentSlotIndexes();
            } else if (current) {
                const int slot = info_.getCurrentLayoutPageInfo()->getImageSlotIndex(current);
                if (slot >= 0) {
                    memento->currentSlotIndexes.push_back(static_cast<size_t>(slot));
                }
            }
        }
        memento->isMultiImageSlotSelectMode = info_.getIsMultiImageSlotSelectMode();
    }
    data.pages.clear();
    for (const auto& page : info_.getLayoutPages()) {
        LayoutPageMemento* pageMemento = memento ? &memento->addPageMemento() : nullptr;
        data.pages.push_back(pageRecord(*page, pageMemento, imageRoot));
    }
}

void LayoutInfoFavorites::serializeFavoriteOnCurrentPage(favorite::LayoutInfoData& data) const {
    data.orientation = static_cast<uint32_t>(info_.getPaperOrient());
    data.pages.clear();
    const auto current = info_.getCurrentLayoutPageInfo();
    if (!current) {
        data.currentLayoutPageIndex = 0;
        return;
    }
    data.currentLayoutPageIndex = static_cast<uint32_t>(pages_.getCurrentPageIndex());
    data.pages.push_back(pageRecord(*current, nullptr, nullptr));
}

bool LayoutInfoFavorites::deserializeFavorite(const favorite::LayoutInfoData& data,
                                              const LayoutInfoMemento& memento,
                                              IImageRootModifier* imageRoot) {
    const Pages pages = info_.getLayoutPages();
    if (data.orientation > 1 || pages.size() != memento.numOfPages()) {
        return false;
    }
    info_.setPaperOrient(static_cast<LayoutOrientation>(data.orientation));
    if (pages.empty()) {
        return true;
    }
    bool result = true;
    for (size_t i = 0; i < memento.numOfPages(); ++i) {
        if (!restorePage(*pages[i], memento.getPageMemento(i), imageRoot)) {
            result = false;
        }
    }
    const bool valid = memento.currentPageIndex >= 0 &&
                       static_cast<size_t>(memento.currentPageIndex) < pages.size();
    auto page = pages[valid ? static_cast<size_t>(memento.currentPageIndex) : 0];
    const std::vector<size_t> indexes = valid ? memento.currentSlotIndexes : std::vector<size_t>{};
    info_.setCurrentLayoutPageInfo(page);
    selection_.removeImageSlotInfoAll();
    info_.setIsMultiImageSlotSelectMode(memento.isMultiImageSlotSelectMode);
    if (indexes.empty()) {
        selection_.setCurrentImageSlotAtIndex(0, true);
    } else {
        for (size_t index : indexes) {
            selection_.setCurrentImageSlotAtIndex(index < page->numOfImageSlots() ? index : 0,
                                                  true);
        }
    }
    return result;
}

bool LayoutInfoFavorites::canDeserializeFavorite(const favorite::LayoutInfoData& data) const {
    return data.orientation < 2 && data.hasOnlyPlaceableSlots();
}

std::shared_ptr<LayoutPageInfo> LayoutInfoFavorites::createPageByFavorite(
    const std::vector<favorite::ImageSlotInfoData>& records) const {
    if (records.empty()) {
        return pages_.createNewPage({}, {});
    }
    LayoutInfoBase::ImageSlots slots;
    for (const auto& record : records) {
        const Rect rect(record.rect);
        const ImageRotate rotate =
            LayoutCalc::getDefaultRotate(info_.getPaperOrient(), Size(0, 0), rect.getSize());
        slots.push_back(ImageSlotInfo::create(
            Rect::create(rect), record.isAspectRatioFixed, rotate, record.isInscribed, nullptr,
            ImageSlotInfo::createPhotoInfoSlot(rect, texts_.photoInfo())));
        if (slots.size() == pages_.getMaxSlotCount()) {
            break;
        }
    }
    return pages_.createNewPage(slots, {});
}

bool LayoutInfoFavorites::deserializeFavorite(IImageRootModifier& root,
                                              const favorite::LayoutInfoData& data,
                                              const ImageIDSets& imageIDSets, bool fitSquareImages,
                                              bool ignorePageCountChange, bool* pageCountChanged) {
    if (pageCountChanged) {
        *pageCountChanged = false;
    }
    if (data.orientation > 1 || !data.hasOnlyPlaceableSlots()) {
        return false;
    }
    info_.setPaperOrient(static_cast<LayoutOrientation>(data.orientation));
    root.clearAllImageCount();

    Pages pages;
    bool result = true;
    if (data.pages.empty()) {
        if (auto first = pages_.getFirstPage()) {
            first->removeAllSlotImageRelations();
            pages.push_back(first);
        }
        result = false;
    } else {
        for (const auto& record : data.pages) {
            if (pages.size() == LayoutInfo::kMaxPageCount) {
                result = false;
                break;
            }
            pages.push_back(createPageByFavorite(record.imageSlots));
        }
    }
    if (!ignorePageCountChange && pageCountChanged &&
        pages.size() != info_.getLayoutPages().size()) {
        *pageCountChanged = true;
    }
    auto first = pages.empty() ? nullptr : pages.front();
    info_.setLayoutPages(std::move(pages));
    info_.setCurrentLayoutPageInfo(first);
    const bool images = deserializeFavoriteImages(root, imageIDSets, fitSquareImages);
    return result && images;
}

void LayoutInfoFavorites::deserializeToDefault(IImageRootModifier& root,
                                               const ImageIDSets& imageIDSets,
                                               bool fitSquareImages) {
    info_.setPaperOrient(LayoutOrientationLandscape);
    root.clearAllImageCount();
    removeAllSlotImageRelations();
    deserializeFavoriteImages(root, imageIDSets, fitSquareImages);
}

bool LayoutInfoFavorites::deserializeFavoriteImages(IImageRootModifier& root,
                                                    const ImageIDSets& imageIDSets,
                                                    bool fitSquareImages) {
    const Pages present = info_.getLayoutPages();
    if (present.empty()) {
        return false;
    }
    if (imageIDSets.empty()) {
        return true;
    }
    Pages pages = present;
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
        auto slot = LayoutInfoPageList::findFirstEmptyImageSlot(pages, cursor);
        if (!slot) {
            if (!firstHasSlots || pages.size() >= LayoutInfo::kMaxPageCount) {
                break;
            }
            pages.push_back(pages_.createNewPage(pages.front()->getEmptyCopyImageSlots(), {}));
            cursor = static_cast<int>(pages.size() - 1);
            slot = pages.back()->getFirstEmptyImageSlot();
            if (!slot) {
                break;
            }
        }
        std::shared_ptr<ImageIDSet> counted;
        if (root.countUpImage(id, &counted) != MQTResult::Success || !counted) {
            break;
        }
        slot->setImageIDSet(counted);
        const ImageSize pixels = root.getImageSize(id);
        const Size imageSize(pixels.width, pixels.height);
        const auto* rotate90 = rotations_.rotate90();
        const bool squareFit = fitSquareImages && isSquareSize(imageSize) && rotate90 &&
                               rotate90->isActualRotate90Angle();
        const Size slotSize = squareFit ? imageSize : slotRectSize(*slot);
        const auto r = rotations_.getInitialISlotImageRotates(slotSize, imageSize, nullptr);
        slot->initializeRotate(r.first, r.second);
    }
    if (pages.size() > present.size()) {
        info_.setLayoutPages(std::move(pages));
    }
    selection_.setCurrentImageSlotAtIndex(0, true);
    return true;
}

void LayoutInfoFavorites::removeAllSlotImageRelations() {
    for (const auto& page : info_.getLayoutPages()) {
        page->removeAllSlotImageRelations();
    }
}

} // namespace qmk::model
