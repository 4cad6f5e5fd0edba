#include "qmk/layout/LayoutPageInfo.h"

#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/ILayoutSlotSorter.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ImageTextSlotRectCalculator.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutPrototypeInfo.h"

#include <stdexcept>

namespace qmk::model {

std::shared_ptr<LayoutPageInfo> LayoutPageInfo::create() {
    return qmk::createInstance<LayoutPageInfo, LayoutPageInfoBase>();
}

std::shared_ptr<LayoutPageInfo> LayoutPageInfo::create(size_t maxImageSlots,
                                                       const ImageSlots& imageSlots,
                                                       const TextSlots& textSlots) {
    auto page = create();
    page->maxImageSlots_ = maxImageSlots;
    page->setImageSlots(imageSlots);
    page->setTextSlots(textSlots);
    return page;
}

void LayoutPageInfo::onRegisterToStatusManager(IModelStatusManager* manager) {
    for (const auto& slot : m_ImageSlots) {
        if (slot) {
            slot->registerToStatusManager(modelTypeId(), manager);
        }
    }
}

void LayoutPageInfo::onUnregisterToStatusManager(IModelStatusManager* manager) {
    for (const auto& slot : m_ImageSlots) {
        if (slot) {
            slot->unregisterFromStatusManager(manager);
        }
    }
}

// ---- queries ---------------------------------------------------------------------

std::shared_ptr<ImageSlotInfo> LayoutPageInfo::getImageSlot(size_t index) const {
    return index < m_ImageSlots.size() ? m_ImageSlots[index] : nullptr;
}

int32_t LayoutPageInfo::getImageSlotIndex(const std::shared_ptr<ImageSlotInfo>& slot) const {
    if (!slot) {
        return -1;
    }
    for (size_t i = 0; i < m_ImageSlots.size(); ++i) {
        if (m_ImageSlots[i] == slot) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

bool LayoutPageInfo::isExistImageSlot(const ImageSlotInfo& slot) const {
    for (const auto& s : m_ImageSlots) {
        if (s.get() == &slot) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<ImageSlotInfo> LayoutPageInfo::getFirstEmptyImageSlot() const {
    for (const auto& slot : m_ImageSlots) {
        if (slot && !slot->hasImage()) {
            return slot;
        }
    }
    return nullptr;
}

size_t LayoutPageInfo::getEmptySlotCount() const {
    size_t count = 0;
    for (const auto& slot : m_ImageSlots) {
        if (slot && !slot->hasImage()) {
            ++count;
        }
    }
    return count;
}

std::shared_ptr<ImageID> LayoutPageInfo::getFirstImageID() const {
    for (const auto& slot : m_ImageSlots) {
        if (slot && slot->hasImage()) {
            return slot->getImageID();
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<ImageIDSet>> LayoutPageInfo::getImageIDSets() const {
    std::vector<std::shared_ptr<ImageIDSet>> sets;
    for (const auto& slot : m_ImageSlots) {
        if (slot && slot->getImageIDSet()) {
            sets.push_back(slot->getImageIDSet());
        }
    }
    return sets;
}

std::shared_ptr<ImageSlotInfo> LayoutPageInfo::imageSlotAtPosition(const Point& point) const {
    for (auto it = m_ImageSlots.rbegin(); it != m_ImageSlots.rend(); ++it) {
        if (*it && (*it)->containsPoint(point)) {
            return *it;
        }
    }
    return nullptr;
}

std::vector<common::RectValue<int32_t>> LayoutPageInfo::imageSlotAreas_100mm() const {
    std::vector<common::RectValue<int32_t>> areas;
    areas.reserve(m_ImageSlots.size());
    for (const auto& slot : m_ImageSlots) {
        const auto& rect = slot ? slot->getRect_100mm() : nullptr;
        areas.push_back(rect ? rect->getValue() : common::RectValue<int32_t>{});
    }
    return areas;
}

bool LayoutPageInfo::canAddImageSlot(size_t n) const {
    return m_ImageSlots.size() + n <= maxImageSlots_;
}

size_t LayoutPageInfo::getCanAddImageSlotCount() const {
    return maxImageSlots_ > m_ImageSlots.size() ? maxImageSlots_ - m_ImageSlots.size() : 0;
}

bool LayoutPageInfo::isPrintable(const ImageCheck& check) const {
    for (const auto& slot : m_ImageSlots) {
        if (slot && slot->isPrintTarget() && slot->hasValidImage(check)) {
            return true;
        }
    }
    return false;
}

LayoutPageInfo::ImageSlots LayoutPageInfo::getEmptyCopyImageSlots() const {
    ImageSlots copies;
    for (const auto& slot : m_ImageSlots) {
        if (slot && slot->getRect_100mm()) {
            auto copy = slot->copyAtSlotInfo();
            copy->changeRotate(slot->getRelativeRotate());
            copies.push_back(copy);
        }
    }
    return copies;
}

// ---- slot list edits ---------------------------------------------------------------

void LayoutPageInfo::addImageSlot(const std::shared_ptr<ImageSlotInfo>& slot) {
    ImageSlots slots = m_ImageSlots;
    slots.push_back(slot);
    setImageSlots(std::move(slots));
}

void LayoutPageInfo::addImageSlot(const Rect& rect, bool isAspectRatioFixed, ImageRotate rotate,
                                  RelativeImageRotate relative, bool isInscribed,
                                  const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  const ImageTextSlotRectCalculator* calculator,
                                  std::shared_ptr<ImageSlotInfo>* added) {
    const ImageID imageID = imageIDSet ? imageIDSet->getImageID() : ImageID();
    const int32_t itemID = imageIDSet ? imageIDSet->getImageItemID() : 0;
    auto photoInfo = ImageSlotInfo::createPhotoInfoSlot(rect, imageID, itemID, calculator);
    auto slot = ImageSlotInfo::create(Rect::create(rect), isAspectRatioFixed, rotate, rotate,
                                      isInscribed, imageIDSet, photoInfo);
    slot->changeRotate(relative);
    addImageSlot(slot);
    if (added) {
        *added = slot;
    }
}

void LayoutPageInfo::addImageSlot(const Rect& rect, ImageRotate rotate,
                                  RelativeImageRotate relative,
                                  const std::shared_ptr<ImageIDSet>& imageIDSet,
                                  std::shared_ptr<ImageSlotInfo>* added, bool isInscribed,
                                  const ImageTextSlotRectCalculator* calculator) {
    addImageSlot(rect, true, rotate, relative, isInscribed, imageIDSet, calculator, added);
}

void LayoutPageInfo::deleteImageSlot(const std::shared_ptr<ImageSlotInfo>& slot) {
    ImageSlots slots;
    for (const auto& s : m_ImageSlots) {
        if (s != slot) {
            slots.push_back(s);
        }
    }
    setImageSlots(std::move(slots));
}

void LayoutPageInfo::changeImageSlotZOrderAtIndex(ZOrderOperation operation, size_t index) {
    const size_t n = m_ImageSlots.size();
    const size_t target = operation == ZOrderSendToBack ? 0 : (n == 0 ? 0 : n - 1);
    if (n < 2 || index == target) {
        return;
    }
    ImageSlots slots = m_ImageSlots;
    auto moving = slots.at(index);
    slots.erase(slots.begin() + static_cast<std::ptrdiff_t>(index));
    slots.insert(slots.begin() + static_cast<std::ptrdiff_t>(target), moving);
    setImageSlots(std::move(slots));
}

void LayoutPageInfo::rotateImageAtIndex(RotateOperation operation, size_t index) {
    m_ImageSlots.at(index)->rotateImage(operation);
}

// ---- text input slots --------------------------------------------------------------

void LayoutPageInfo::attachTextInputSlot(TextSlotTypeID type, const Rect& rect,
                                         SlotContentRotate rotate) {
    TextSlots slots;
    for (const auto& s : m_TextSlots) {
        if (s && s->getTextSlotType() != type) {
            slots.push_back(s);
        }
    }
    slots.push_back(TextSlotInfo::create(rect, rotate, type));
    setTextSlots(std::move(slots));
}

void LayoutPageInfo::detachTextInputSlot(TextSlotTypeID type) {
    TextSlots slots;
    for (const auto& s : m_TextSlots) {
        if (s && s->getTextSlotType() != type) {
            slots.push_back(s);
        }
    }
    setTextSlots(std::move(slots));
}

void LayoutPageInfo::setTextInputSlotRect(TextSlotTypeID type, const Rect& rect) {
    for (const auto& s : m_TextSlots) {
        if (s && s->getTextSlotType() == type) {
            s->setRect_100mm(Rect::create(rect));
            return;
        }
    }
}

void LayoutPageInfo::setTextInputSlotRotate(TextSlotTypeID type, SlotContentRotate rotate) {
    for (const auto& s : m_TextSlots) {
        if (s && s->getTextSlotType() == type) {
            s->setRotate(rotate);
            return;
        }
    }
}

// ---- photo-information slots -----------------------------------------------------

void LayoutPageInfo::attachPhotoInfoSlot(const std::shared_ptr<ImageSlotInfo>& slot,
                                         const ImageTextSlotRectCalculator* calculator) {
    if (!slot) {
        return;
    }
    const auto rect = slot->getRect_100mm();
    const auto imageID = slot->getImageID();
    slot->attachPhotoInfoSlot(
        rect ? ImageSlotInfo::createPhotoInfoSlot(*rect, imageID ? *imageID : ImageID(),
                                                  slot->getImageItemID(), calculator)
             : nullptr);
}

void LayoutPageInfo::attachPhotoInfoSlots(const ImageTextSlotRectCalculator* calculator) {
    for (const auto& slot : m_ImageSlots) {
        attachPhotoInfoSlot(slot, calculator);
    }
}

void LayoutPageInfo::detachPhotoInfoSlot(const std::shared_ptr<ImageSlotInfo>& slot) {
    if (slot) {
        slot->detachPhotoInfoSlot();
    }
}

void LayoutPageInfo::detachPhotoInfoSlots() {
    for (const auto& slot : m_ImageSlots) {
        detachPhotoInfoSlot(slot);
    }
}

void LayoutPageInfo::updatePhotoInfoSlotRect(const std::shared_ptr<ImageSlotInfo>& slot,
                                             const ImageTextSlotRectCalculator* calculator) {
    if (!calculator || !slot || !slot->getRect_100mm()) {
        return;
    }
    const auto imageID = slot->getImageID();
    Rect textRect;
    if (calculator->calculateIfNeeded(*slot->getRect_100mm(), imageID ? *imageID : ImageID(),
                                      slot->getImageItemID(), textRect) &&
        slot->getPhotoInfoSlot()) {
        slot->getPhotoInfoSlot()->setRect_100mm(Rect::create(textRect));
    }
}

void LayoutPageInfo::updatePhotoInfoSlotsRect(const ImageTextSlotRectCalculator* calculator) {
    if (!calculator) {
        return;
    }
    for (const auto& slot : m_ImageSlots) {
        updatePhotoInfoSlotRect(slot, calculator);
    }
}

// ---- image assignment ---------------------------------------------------------------

void LayoutPageInfo::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                                 const std::shared_ptr<ImageIDSet>& imageIDSet,
                                 const ImageTextSlotRectCalculator* calculator) {
    if (!slot) {
        return;
    }
    slot->setImageIDSet(imageIDSet);
    slot->setIsOrdered();
    updatePhotoInfoSlotRect(slot, calculator);
}

void LayoutPageInfo::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                                 const std::shared_ptr<ImageSize>& imageSize,
                                 const std::shared_ptr<ImageIDSet>& imageIDSet,
                                 const RotationFunction& rotation,
                                 const SizePredicate& useImageSize,
                                 const ImageTextSlotRectCalculator* calculator) {
    if (!slot) {
        return;
    }
    const Size image = imageSize ? Size(imageSize->width, imageSize->height) : Size(0, 0);
    Size base(0, 0);
    if (useImageSize && useImageSize(image)) {
        base = image;
    } else if (slot->getRect_100mm()) {
        base = slot->getRect_100mm()->getSize();
    }
    if (rotation) {
        const auto [initial, relative] = rotation(base, image, nullptr);
        slot->initializeRotate(initial, relative);
    }
    assignImage(slot, imageIDSet, calculator);
}

std::shared_ptr<ImageSlotInfo> LayoutPageInfo::assignFirstEmptyImageSlotOnCurrentPage(
    const std::shared_ptr<ImageSize>& imageSize, const std::shared_ptr<ImageIDSet>& imageIDSet,
    const RotationFunction& rotation, const ImageTextSlotRectCalculator* calculator) {
    auto slot = getFirstEmptyImageSlot();
    if (slot) {
        assignImage(slot, imageSize, imageIDSet, rotation, nullptr, calculator);
    }
    return slot;
}

std::shared_ptr<ImageSlotInfo> LayoutPageInfo::assignSlotInfoAtPosition(
    const Point& point, const std::shared_ptr<ImageSize>& imageSize,
    const std::shared_ptr<ImageIDSet>& imageIDSet, const RotationFunction& rotation,
    const SizePredicate& useImageSize, const ImageTextSlotRectCalculator* calculator) {
    auto slot = imageSlotAtPosition(point);
    if (slot) {
        assignImage(slot, imageSize, imageIDSet, rotation, useImageSize, calculator);
    }
    return slot;
}

void LayoutPageInfo::removeSlotImageRelation(const std::vector<std::shared_ptr<Image>>& images) {
    for (const auto& slot : m_ImageSlots) {
        if (!slot || !slot->hasImage()) {
            continue;
        }
        const ImageID id = slot->getImageIDSet()->getImageID();
        const int32_t itemID = slot->getImageItemID();
        bool kept = false;
        for (const auto& image : images) {
            if (image && image->getId() && *image->getId() == id &&
                image->isExistImageItemID(itemID)) {
                kept = true;
                break;
            }
        }
        if (!kept) {
            slot->removeImageRelation();
        }
    }
}

void LayoutPageInfo::removeAllSlotImageRelations() {
    for (const auto& slot : m_ImageSlots) {
        if (slot && slot->hasImage()) {
            slot->removeImageRelation();
        }
    }
}

// ---- geometry -------------------------------------------------------------------

bool LayoutPageInfo::sortSlots(const ILayoutSlotSorter& sorter, const Rect& layoutRect,
                               const Point& outOfRange,
                               const ImageTextSlotRectCalculator* calculator) {
    if (m_ImageSlots.empty()) {
        return false;
    }
    ImageSlots slots = m_ImageSlots;
    if (!sorter.sortSlots(slots, layoutRect, outOfRange)) {
        return false;
    }
    updatePhotoInfoSlotsRect(calculator);
    setImageSlots(std::move(slots));
    return true;
}

bool LayoutPageInfo::sortAdditionalSlots(const ILayoutSlotSorter& sorter, const Rect& layoutRect,
                                         const Point& outOfRange,
                                         const ImageTextSlotRectCalculator* calculator) {
    if (m_ImageSlots.empty()) {
        return false;
    }
    ImageSlots additional;
    ImageSlots ordered;
    for (const auto& slot : m_ImageSlots) {
        (slot && slot->isOrdered() ? ordered : additional).push_back(slot);
    }
    if (additional.empty()) {
        return false;
    }
    if (!sorter.sortAdditionalSlots(ordered, additional, layoutRect, outOfRange)) {
        return false;
    }
    ImageSlots slots = ordered;
    slots.insert(slots.end(), additional.begin(), additional.end());
    updatePhotoInfoSlotsRect(calculator);
    setImageSlots(std::move(slots));
    return true;
}

bool LayoutPageInfo::updateImageSlotRect(const Rect& rect, size_t index,
                                         const ImageTextSlotRectCalculator* calculator,
                                         bool updateAspect) {
    const auto slot = m_ImageSlots.at(index);
    const auto before = slot->getRect_100mm();
    slot->placeRect_100mm(Rect::create(rect), updateAspect);
    updatePhotoInfoSlotRect(slot, calculator);
    return !before || *before != *slot->getRect_100mm();
}

void LayoutPageInfo::updateImageSlotRectAll(const Rect& rect,
                                            const std::shared_ptr<ImageSlotInfo>& skip,
                                            const ImageTextSlotRectCalculator* calculator) {
    for (const auto& slot : m_ImageSlots) {
        if (!slot || slot == skip) {
            continue;
        }
        const auto current = slot->getRect_100mm();
        if (!current || *current != rect) {
            slot->placeRect_100mm(Rect::create(rect), true);
            updatePhotoInfoSlotRect(slot, calculator);
        }
    }
}

void LayoutPageInfo::updateImageSlotSizeAll(const Size& size, const RectAdjuster& adjust,
                                            const std::shared_ptr<ImageSlotInfo>& skip,
                                            const ImageTextSlotRectCalculator* calculator,
                                            const Point& previousOrigin) {
    const Point moved = skip ? skip->point() : previousOrigin;
    const int32_t dx = moved.getX() - previousOrigin.getX();
    const int32_t dy = moved.getY() - previousOrigin.getY();
    for (const auto& slot : m_ImageSlots) {
        if (!slot || slot == skip || !slot->getRect_100mm()) {
            continue;
        }
        const auto current = slot->getRect_100mm();
        Rect r(current->getLeft() + dx, current->getTop() + dy, size.getWidth(), size.getHeight());
        if (adjust) {
            r = adjust(r);
        }
        if (r != *current) {
            slot->placeRect_100mm(Rect::create(r), true);
            updatePhotoInfoSlotRect(slot, calculator);
        }
    }
}

bool LayoutPageInfo::maintainOutsideImageSlots(const Rect& paper, const Size& maxSize,
                                               const ImageTextSlotRectCalculator* calculator,
                                               const IRotate90AngleCalculator* rotate) {
    if (m_ImageSlots.empty()) {
        return false;
    }
    const bool turned = rotate && rotate->isActualRotate90Angle();
    // Just outside the paper's bottom-right corner, or its top-right corner
    // while the page is turned.
    const Point parking(paper.getRight(), turned ? 0 : paper.getBottom());
    bool parked = false;
    for (const auto& slot : m_ImageSlots) {
        if (!slot || !slot->getRect_100mm()) {
            continue;
        }
        const auto united = slot->getContainsTextSlotRect_100mm();
        const bool mustPark = !united->getIntersect(paper) ||
                              united->getWidth() > maxSize.getWidth() ||
                              united->getHeight() > maxSize.getHeight();
        if (mustPark) {
            const Rect spot =
                LayoutCalc::limitRect(Rect(parking, united->getSize()), paper, maxSize);
            slot->placeRect_100mm(Rect::create(spot), true);
            updatePhotoInfoSlotRect(slot, calculator);
            if (turned) {
                const auto newUnion = slot->getContainsTextSlotRect_100mm();
                slot->moveOriginOfContainsTextSlot(Point(parking.getX(), -newUnion->getHeight()));
            }
            slot->setIsPrintTarget(false);
            parked = true;
        } else if (!slot->isPrintTarget()) {
            const Point compared =
                turned ? Point(united->getLeft(), united->getBottom()) : united->getOrigin();
            if (compared != parking) {
                slot->setIsPrintTarget(true);
            }
        }
    }
    return parked;
}

void LayoutPageInfo::scaleAllSlotsBySimilarity(double sx, double sy, const RectAdjuster& adjust,
                                               const ImageTextSlotRectCalculator* calculator) {
    for (const auto& slot : m_ImageSlots) {
        if (slot) {
            slot->scaleBySimilarity(sx, sy, adjust);
            updatePhotoInfoSlotRect(slot, calculator);
        }
    }
}

void LayoutPageInfo::rotate90AngleAllSlots(const IRotate90AngleCalculator& rotate,
                                           const Rect& paper) {
    for (const auto& slot : m_ImageSlots) {
        if (slot) {
            slot->rotate90Angle(rotate, paper);
        }
    }
}

void LayoutPageInfo::rotate90AngleAllSlots(bool forced, const IRotate90AngleCalculator& rotate,
                                           const Rect& paper) {
    for (const auto& slot : m_ImageSlots) {
        if (slot) {
            slot->rotate90Angle(forced, rotate, paper);
        }
    }
}

void LayoutPageInfo::fitTopImageSlotToImageSize(const IImageRootAccessor* imageRoot,
                                                const Size& maxSize,
                                                const IRotate90AngleCalculator& rotate,
                                                const Rect& paper) {
    const auto slot = getFirstImageSlot();
    if (!slot || !slot->getImageIDSet() || !slot->getRect_100mm() || !imageRoot) {
        return;
    }
    const auto original = imageRoot->originalImageSize_100mm(slot->getImageIDSet()->getImageID());
    const Size imageSize = original ? original->toSize() : Size(0, 0);
    const Size turned = LayoutCalc::rotatedImageSize(imageSize, slot->getRotate());
    // An image of unknown size (0 x 0) leaves the slot's size as it is.
    const Size newSize = LayoutCalc::calculateSlotSizeWithImageSize(
        turned, *slot->getRect_100mm(), slot->getIsInscribed(), maxSize);
    if (!rotate.isActualRotate90Angle()) {
        const Rect& current = *slot->getRect_100mm();
        const Rect resized =
            Rect(current.getOrigin(), newSize).moveCenterToPoint(current.centerPoint());
        slot->placeRect_100mm(Rect::create(resized), true);
        return;
    }
    auto copy = slot->copyAtSlotInfo();
    rotate.rotateImageSlot(paper, *copy);
    const Rect& copyRect = *copy->getRect_100mm();
    const Rect resized =
        Rect(copyRect.getOrigin(), Size::swap(newSize)).moveCenterToPoint(copyRect.centerPoint());
    copy->placeRect_100mm(Rect::create(resized), true);
    rotate.rotateImageSlot(*copy);
    slot->placeRect_100mm(Rect::create(*copy->getRect_100mm()), true);
}

void LayoutPageInfo::changeCenterAlignment(CenterAlignmentID id, bool swap,
                                           const std::shared_ptr<Rect>& paper) {
    const auto slot = getFirstImageSlot();
    if (!slot) {
        return;
    }
    switch (id) {
    case 3:
        moveImageSlotToPage(slot, swap ? 2 : 3, paper);
        break;
    case 2:
        moveImageSlotToPage(slot, swap ? 3 : 2, paper);
        break;
    case 1:
        moveImageSlotToPage(slot, 1, paper);
        break;
    default:
        break;
    }
}

void LayoutPageInfo::moveImageSlotToPage(const std::shared_ptr<ImageSlotInfo>& slot,
                                         CenterAlignmentID id, const std::shared_ptr<Rect>& paper) {
    if (!slot || !paper || !slot->getRect_100mm()) {
        return;
    }
    const Rect& r = *slot->getRect_100mm();
    switch (id) {
    case 3:
        slot->moveTo(Point((paper->getWidth() - r.getWidth()) / 2, r.getTop()));
        break;
    case 2:
        slot->moveTo(Point(r.getLeft(), (paper->getHeight() - r.getHeight()) / 2));
        break;
    case 1:
        slot->placeRect_100mm(Rect::create(r.moveCenterToPoint(paper->centerPoint())), true);
        break;
    default:
        break;
    }
}

void LayoutPageInfo::applyPrototypeLayout(const LayoutPrototypeInfo& prototype, bool applyInscribed,
                                          const ImageTextSlotRectCalculator* calculator,
                                          const SlotFunction& perSlot) {
    const auto& rects = prototype.getSlotRects();
    for (size_t i = 0; i < rects.size() && i < m_ImageSlots.size(); ++i) {
        const auto& slot = m_ImageSlots[i];
        if (!slot || !rects[i]) {
            continue;
        }
        slot->placeRect_100mm(Rect::create(*rects[i]), true);
        if (perSlot) {
            perSlot(slot);
        }
        if (prototype.getIsForceApplyInscribed() || applyInscribed) {
            slot->setIsInscribed(prototype.getIsInscribed());
        }
        slot->detachPhotoInfoSlot();
        attachPhotoInfoSlot(slot, calculator);
    }
}

void LayoutPageInfo::createImageSlotsWithPrototypeLayout(
    const LayoutPrototypeInfo& prototype,
    const std::vector<std::shared_ptr<ImageIDSet>>& imageIDSets, bool applyInscribed,
    const ImageTextSlotRectCalculator& calculator, const SlotFunction& perSlot) {
    const auto& rects = prototype.getSlotRects();
    ImageSlots slots;
    slots.reserve(rects.size());
    for (size_t i = 0; i < rects.size(); ++i) {
        auto slot = ImageSlotInfo::create();
        slot->placeRect_100mm(rects[i] ? Rect::create(*rects[i]) : Rect::create(), true);
        slot->setIsAspectRatioFixed(true);
        if (i < imageIDSets.size()) {
            slot->setImageIDSet(imageIDSets[i]);
        }
        if (perSlot) {
            perSlot(slot);
        }
        if (prototype.getIsForceApplyInscribed() || applyInscribed) {
            slot->setIsInscribed(prototype.getIsInscribed());
        }
        attachPhotoInfoSlot(slot, &calculator);
        slots.push_back(slot);
    }
    setImageSlots(std::move(slots));
}

Rect LayoutPageInfo::getImageSlotsUnionRect_100mm() const {
    bool first = true;
    Rect united(0, 0, 0, 0);
    for (const auto& slot : m_ImageSlots) {
        if (!slot || !slot->getRect_100mm()) {
            continue;
        }
        united = first ? Rect(*slot->getRect_100mm()) : united.getUnionRect(*slot->getRect_100mm());
        first = false;
    }
    return united;
}

std::shared_ptr<Rect> LayoutPageInfo::getImageSlotRectAtIndex_100mm(size_t index) const {
    return m_ImageSlots.at(index)->getRect_100mm();
}

} // namespace qmk::model
