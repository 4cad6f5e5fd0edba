// Putting images into the layout: assigned to a known slot, dropped onto the
// preview, counted up without a drop point, or imported from outside together;
// fitting a fixed standard slot to its image afterwards; the rule that decides
// which size sets an image's initial rotation; the inscribed flag and the
// image rotation of the current slot.
#include "qmk/layout/Layout.h"

#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/IPrintSettingAccessor.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/LayoutCalcInfo.h"

namespace qmk::model {

namespace {

void leaveMultiSelection(Layout& layout) {
    if (layout.isSelectMultiCurrentImageSlot()) {
        layout.setIsMultiImageSlotSelectMode(false);
    }
}

} // namespace

// ---- a known slot and the fit to the image

void Layout::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                         const std::shared_ptr<ImageIDSet>& imageIDSet) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return;
    }
    info->assignImage(slot, imageIDSet);
    resizeImageWithAspectRatio(imageIDSet);
}

void Layout::resizeImageWithAspectRatio(const std::shared_ptr<ImageIDSet>& imageIDSet) {
    auto info = getCurrentLayoutInfo();
    auto slot = info ? info->getCurrentImageSlotInfo() : nullptr;
    auto type = getCurrentLayoutTypeInfo();
    auto setting = getSetting();
    if (!slot || !type || !setting || !imageIDSet || !context_.imageRoot ||
        setting->getLayoutCategoryType() != kCategoryStandard || !type->isFixedLayout() ||
        setting->getIsBorderlessLayout() || setting->getIsRollFit()) {
        return;
    }
    auto record = getCalcInfo(false, slot->getAspectRatio());
    auto imageSize = context_.imageRoot->originalImageSize_100mm(imageIDSet->getImageID());
    const Size100mm size = imageSize ? Size100mm(*imageSize) : Size100mm(0, 0);
    info->fitCurrentImageSlotToImageSize(size, *record, ImageSlotApplyingCurrent,
                                         paperRect_100mm());
    updateLastSlotSetting();
}

// ---- a thumbnail dropped at a point

void Layout::assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                      const std::shared_ptr<ImageSize>& imageSize,
                                      const Completion& completion, const Point& point,
                                      const Size& slotSize, bool inscribed,
                                      const ILayoutSlotSorter& sorter) {
    auto assignToSlot = [&] {
        if (auto info = getCurrentLayoutInfo()) {
            info->assignSlotInfoAtPosition(point, imageSize, imageIDSet,
                                           basedOnImageSizeAtInitializeRotateFunction());
        }
        resizeImageWithAspectRatio(imageIDSet);
    };
    auto addSlot = [&](bool addEmptyPage) {
        auto info = getCurrentLayoutInfo();
        if (!info) {
            return false;
        }
        if (addEmptyPage) {
            info->addLastEmptyPage();
        }
        if (isTypeLayout()) {
            addImageSlot(imageIDSet, point, imageSize, slotSize, inscribed);
        } else {
            addImageSlotAtPaperCenter(imageIDSet, imageSize, slotSize, inscribed, completion);
        }
        if (!addEmptyPage) {
            resizeImageWithAspectRatio(imageIDSet);
        }
        return true;
    };
    bool slotAdded = false;
    executeAssignThumbnailDropImage(point, assignToSlot, addSlot, &slotAdded);
    if (slotAdded) {
        changeCurrentToCustom(nullptr);
        sortAdditionalSlotsOnCurrentPage(sorter);
    }
}

bool Layout::canAssignThumbnailDropImage(const Point& point) const {
    return executeAssignThumbnailDropImage(point, nullptr, nullptr, nullptr);
}

bool Layout::executeAssignThumbnailDropImage(const Point& point,
                                             const std::function<void()>& assignToSlot,
                                             const std::function<bool(bool)>& addSlot,
                                             bool* slotAdded) const {
    if (slotAdded) {
        *slotAdded = false;
    }
    if (slotInfoAtPosition(point)) {
        if (assignToSlot) {
            assignToSlot();
        }
        return true;
    }
    const bool addEmptyPage = isAddEmptyPageByAddSlotWithImage();
    if (!isAvailableSlotOperation() || !canAddImageSlots(1, addEmptyPage)) {
        return false;
    }
    if (addSlot && addSlot(addEmptyPage) && slotAdded) {
        *slotAdded = true;
    }
    return true;
}

bool Layout::canAddImageSlots(size_t count, bool onNewPages) const {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return false;
    }
    return onNewPages ? info->canAddPageAtSlotCount(count)
                      : info->canAddImageSlotOnCurrentPage(count);
}

// ---- counting up

MQTResult Layout::assignThumbnailCountupImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                              const std::shared_ptr<ImageSize>& imageSize,
                                              const Completion& completion, const Size& slotSize,
                                              bool inscribed, const ILayoutSlotSorter& sorter) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return MQTResultNothing;
    }
    leaveMultiSelection(*this);
    MQTResult result = MQTResultSuccess;
    if (needToCreateNewPageAndSlotToAssignImage()) {
        const bool nothingAdded = addLastPageWithPrototypeLayout({imageIDSet}, completion);
        result = nothingAdded ? MQTResultNothing : MQTResultSuccess;
    } else if (info->isExistEmptySlotOnCurrentPage() || !isAvailableSlotOperation()) {
        result = assignThumbnailCountupImageToEmptySlot(imageIDSet, imageSize, completion);
    } else {
        return assignImageToNewSlot(imageIDSet, imageSize, slotSize, inscribed, sorter, completion);
    }
    if (result == MQTResultSuccess) {
        resizeImageWithAspectRatio(imageIDSet);
    }
    return result;
}

MQTResult
Layout::assignThumbnailCountupImageToEmptySlot(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                               const std::shared_ptr<ImageSize>& imageSize,
                                               const Completion& completion) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return MQTResultNothing;
    }
    if (!info->isExistEmptySlotOnCurrentPage()) {
        if (!info->canAddPage(1)) {
            return MQTResultNoPageAdded;
        }
        addLastPage(completion);
    }
    info->assignFirstEmptyImageSlotOnCurrentPage(imageSize, imageIDSet);
    return MQTResultSuccess;
}

MQTResult Layout::assignThumbnailCountupImageToNewPage(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const std::shared_ptr<Point>&, const Completion& completion) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return MQTResultNothing;
    }
    if (!info->canAddPage(1)) {
        return MQTResultNoPageAdded;
    }
    addLastPage(completion);
    info->assignFirstEmptyImageSlotOnCurrentPage(imageSize, imageIDSet);
    return MQTResultSuccess;
}

bool Layout::canAssignThumbnailCountupImages(size_t count, bool useEmptySlots) const {
    auto info = getCurrentLayoutInfo();
    auto setting = getSetting();
    if (!info) {
        return false;
    }
    const bool borderless = setting && setting->getIsBorderlessLayout();
    size_t n = count;
    if (borderless || useEmptySlots) {
        const size_t empty = info->getEmptySlotCountOnCurrentPage();
        if (n <= empty) {
            return true;
        }
        n -= empty;
    }
    if (!borderless) {
        const size_t room = info->getCanAddImageSlotCountOnCurrentPage();
        if (n <= room) {
            return true;
        }
        n -= room;
        if (isTypeLayout()) {
            return false;
        }
    }
    return info->canAddPageAtSlotCount(n);
}

// ---- images imported from outside

MQTResult Layout::assignOutsideImages(const ImageIDSets& imageIDSets,
                                      const ImageSizeList& imageSizes, const Point& start,
                                      const Completion& completion,
                                      const std::vector<Size>& slotSizes, bool inscribed,
                                      const ILayoutSlotSorter& sorter, ImageIDSets* notAssigned) {
    if (!getCurrentLayoutInfo() || imageIDSets.empty()) {
        return MQTResultNothing;
    }
    leaveMultiSelection(*this);
    Point place(start.getX(), start.getY());
    // A caller that shows one message per batch must learn of any image left
    // out, not only of the last one.
    MQTResult firstFailure = MQTResultSuccess;
    for (size_t i = 0; i < imageIDSets.size(); ++i) {
        const auto& image = imageIDSets[i];
        const std::shared_ptr<ImageSize> size = i < imageSizes.size() ? imageSizes[i] : nullptr;
        const TypeID category = layoutCategoryType();
        MQTResult result = MQTResultSuccess;
        if (!isAvailableSlotOperation()) {
            result = category == kCategoryStandard
                         ? assignThumbnailCountupImageToNewPage(image, size, nullptr, completion)
                         : assignThumbnailCountupImageToEmptySlot(image, size, completion);
        } else {
            Size slotSize(0, 0);
            if (context_.printSetting && context_.printSetting->isBasedOnImageSize()) {
                if (context_.slotSizeSettings) {
                    const Size100mm pixels =
                        size ? Size100mm(size->width, size->height) : Size100mm(0, 0);
                    auto calculated = context_.slotSizeSettings->calcSlotSize(
                        category, *this, *context_.printSetting, context_.rotate90, &pixels);
                    if (calculated) {
                        slotSize = calculated->toSize();
                    }
                }
            } else if (i < slotSizes.size()) {
                slotSize = slotSizes[i];
            }
            result =
                assignImageToNewSlot(image, size, place, slotSize, inscribed, sorter, completion);
            if (isTypeLayout()) {
                place = Point(place.getX() + 1000, place.getY() + 1000);
            }
        }
        if (result == MQTResultSuccess) {
            resizeImageWithAspectRatio(image);
        } else {
            if (firstFailure == MQTResultSuccess) {
                firstFailure = result;
            }
            if (notAssigned) {
                notAssigned->push_back(image);
            }
        }
    }
    return firstFailure;
}

bool Layout::canAssignOutsideImages(size_t count) const {
    return canAssignThumbnailCountupImages(count, false);
}

// ---- the initial rotation of an assigned image

bool Layout::useImageSizeInsteadOfSlotSizeAtInitializeRotate(const Size& imageSize) const {
    if (!context_.rotate90 || !context_.rotate90->isActualRotate90Angle() ||
        !isBasedOnImageSize()) {
        return false;
    }
    const int32_t w = imageSize.getWidth();
    const int32_t h = imageSize.getHeight();
    if (w != h || (w == 0 && h == 0)) {
        return false;
    }
    auto setting = getSetting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    auto printable = paper ? paper->getPrintableRect() : nullptr;
    if (!printable) {
        return false;
    }
    const double printableRatio =
        static_cast<double>(printable->getWidth()) / static_cast<double>(printable->getHeight());
    const double imageRatio = static_cast<double>(w) / static_cast<double>(h);
    return printableRatio != imageRatio;
}

Layout::ImageSizeRule Layout::basedOnImageSizeAtInitializeRotateFunction() const {
    return [this](const Size& imageSize) {
        return useImageSizeInsteadOfSlotSizeAtInitializeRotate(imageSize);
    };
}

// ---- the current slot's inscribed flag and image rotation

bool Layout::getCurrentImageSlotIsInscribed() const {
    auto slot = getCurrentImageSlot();
    return slot && slot->getIsInscribed();
}

void Layout::setCurrentImageSlotInscribed(bool inscribed) {
    auto info = getCurrentLayoutInfo();
    if (!info) {
        return;
    }
    if (getIsApplyAllSelectedImageSlot() && isSelectMultiCurrentImageSlot()) {
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            if (!slot) {
                break;
            }
            if (slot->getIsInscribed() != inscribed) {
                slot->setIsInscribed(inscribed);
            }
        }
        changeCurrentToCustom(nullptr);
        updateLastSlotSetting();
        return;
    }
    auto slot = info->getCurrentImageSlotInfo();
    if (slot && slot->getIsInscribed() != inscribed) {
        slot->setIsInscribed(inscribed);
        changeCurrentToCustom(nullptr);
        updateLastSlotSetting();
    }
}

void Layout::rotateCurrentImage(RotateOperation operation) {
    if (auto info = getCurrentLayoutInfo()) {
        info->rotateCurrentImage(operation);
        changeCurrentToCustom(nullptr);
    }
}

} // namespace qmk::model
