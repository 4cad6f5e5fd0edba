// Putting images into the layout: assigned to a known slot, dropped onto the
// preview, counted up without a drop point, or imported from outside together;
// fitting a fixed standard slot to its image afterwards; the rule that decides
// which size sets an image's initial rotation; the inscribed flag and the
// image rotation of the current slot.
#include "qmk/layout/LayoutNewSlotEditor.h"

#include "LayoutEditorGeometry.h"

#include "qmk/common/ImageSize.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/ImageIDSet.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/LayoutCalcInfo.h"
#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/layout/LayoutPageEditor.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/LayoutSlotEditor.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

namespace qmk::model {

// All three conditions must hold: a setting exists, the category is standard, and roll fit is on.
// A missing setting counts as false. This answer comes from the layout setting, while
// assignOutsideImages asks the print setting a question of the same name, so the two can differ.
bool LayoutNewSlotEditor::isBasedOnImageSize() const {
    auto setting = context_.setting();
    return setting && setting->getLayoutCategoryType() == kCategoryStandard &&
           setting->getIsRollFit();
}

// Looks up the rules for the current category. A category without rules gives false, so the image
// then has to go onto the current page.
bool LayoutNewSlotEditor::isAddEmptyPageByAddSlotWithImage() const {
    auto spec = LayoutCategoryTypeRulesFactory::factory(layoutCategory());
    return spec && spec->isAddEmptyPageByAddSlotWithImage();
}

// ---- a known slot and the fit to the image

void LayoutNewSlotEditor::assignImage(const std::shared_ptr<ImageSlotInfo>& slot,
                                      const std::shared_ptr<ImageIDSet>& imageIDSet) {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    info->assignImage(slot, imageIDSet);
    // The fit works on the page info's current slot, not on the slot passed in here, and it has to
    // follow the assignment.
    resizeImageWithAspectRatio(imageIDSet);
}

// Callers can run this after any assignment, because it returns without a change unless the layout
// is a fixed one in the standard category, with neither borderless nor roll fit set. Since roll
// fit is excluded, this fit and isBasedOnImageSize never apply to the same setting.
void LayoutNewSlotEditor::resizeImageWithAspectRatio(
    const std::shared_ptr<ImageIDSet>& imageIDSet) {
    auto info = context_.pages();
    auto slot = info ? info->getCurrentImageSlotInfo() : nullptr;
    auto type = host_.pageEditorCurrentLayoutType();
    auto setting = context_.setting();
    if (!slot || !type || !setting || !imageIDSet || !context_.imageRoot ||
        setting->getLayoutCategoryType() != kCategoryStandard || !type->isFixedLayout() ||
        setting->getIsBorderlessLayout() || setting->getIsRollFit()) {
        return;
    }
    // The record is looked up with the ratio the slot has before the fit, so this must come ahead
    // of the call that refits the slot.
    auto record = slots_.getCalcInfo(false, slot->getAspectRatio());
    auto imageSize = context_.imageRoot->originalImageSize_100mm(imageIDSet->getImageID());
    // An image whose size cannot be read is passed on as 0 x 0; the fit is still called.
    const Size100mm size = imageSize ? Size100mm(*imageSize) : Size100mm(0, 0);
    info->fitCurrentImageSlotToImageSize(size, *record, ImageSlotApplyingCurrent,
                                         paperRect_100mm(context_));
    // Comes after the fit so that the last slot setting is updated from the refitted state.
    slots_.updateLastSlotSetting();
}

// ---- a thumbnail dropped at a point

void LayoutNewSlotEditor::assignThumbnailDropImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                   const std::shared_ptr<ImageSize>& imageSize,
                                                   const Completion& completion, const Point& point,
                                                   const Size& slotSize, bool inscribed,
                                                   const ILayoutSlotSorter& sorter) {
    // Both lambdas capture by reference. That works because executeAssignThumbnailDropImage calls
    // them before it returns and does not store them.
    auto assignToSlot = [&] {
        if (auto info = context_.pages()) {
            info->assignSlotInfoAtPosition(point, imageSize, imageIDSet,
                                           basedOnImageSizeAtInitializeRotateFunction());
        }
        resizeImageWithAspectRatio(imageIDSet);
    };
    auto addSlot = [&](bool addEmptyPage) {
        auto info = context_.pages();
        if (!info) {
            return false;
        }
        // The page has to be there before the slot is added. The flag is the one the capacity
        // check used, so the slot goes where room was confirmed.
        if (addEmptyPage) {
            info->addLastEmptyPage();
        }
        // Only the type layout uses the drop point. In the other layouts the image goes to the
        // paper centre and the point merely decides whether an existing slot was hit.
        if (isTypeLayout()) {
            addImageSlot(imageIDSet, point, imageSize, slotSize, inscribed);
        } else {
            addImageSlotAtPaperCenter(imageIDSet, imageSize, slotSize, inscribed, completion);
        }
        // An image that brought its own page is not fitted here.
        if (!addEmptyPage) {
            resizeImageWithAspectRatio(imageIDSet);
        }
        return true;
    };
    bool slotAdded = false;
    executeAssignThumbnailDropImage(point, assignToSlot, addSlot, &slotAdded);
    // Listeners are told about the new slot before the sort runs. A drop onto an existing slot
    // adds nothing, so it skips both steps.
    if (slotAdded) {
        host_.pageEditorPagesChanged(nullptr);
        host_.pageEditorSortAddedSlots(sorter);
    }
}

// With null callbacks the shared routine makes its decision and changes nothing, so this test and
// the real drop follow the same rules.
bool LayoutNewSlotEditor::canAssignThumbnailDropImage(const Point& point) const {
    return executeAssignThumbnailDropImage(point, nullptr, nullptr, nullptr);
}

// The return value says whether the drop is accepted; slotAdded says whether it created a slot. A
// drop on an existing slot therefore returns true with slotAdded false.
bool LayoutNewSlotEditor::executeAssignThumbnailDropImage(const Point& point,
                                                          const std::function<void()>& assignToSlot,
                                                          const std::function<bool(bool)>& addSlot,
                                                          bool* slotAdded) const {
    if (slotAdded) {
        *slotAdded = false;
    }
    auto info = context_.pages();
    // The hit test comes before the capacity check, so a full page still accepts a drop onto one
    // of its slots.
    if (info && info->imageSlotAtPosition(point)) {
        if (assignToSlot) {
            assignToSlot();
        }
        return true;
    }
    const bool addEmptyPage = isAddEmptyPageByAddSlotWithImage();
    if (!isAvailableSlotOperation() || !canAddImageSlots(1, addEmptyPage)) {
        return false;
    }
    // addSlot stands before slotAdded in the condition, so the slot is added even when the caller
    // passes no flag to fill.
    if (addSlot && addSlot(addEmptyPage) && slotAdded) {
        *slotAdded = true;
    }
    return true;
}

// Measures the count against additional pages or against the current page alone, depending on the
// flag. Without pages nothing can be added.
bool LayoutNewSlotEditor::canAddImageSlots(size_t count, bool onNewPages) const {
    auto info = context_.pages();
    if (!info) {
        return false;
    }
    return onNewPages ? info->canAddPageAtSlotCount(count)
                      : info->canAddImageSlotOnCurrentPage(count);
}

// ---- counting up

MQTResult
LayoutNewSlotEditor::assignThumbnailCountupImage(const std::shared_ptr<ImageIDSet>& imageIDSet,
                                                 const std::shared_ptr<ImageSize>& imageSize,
                                                 const Completion& completion, const Size& slotSize,
                                                 bool inscribed, const ILayoutSlotSorter& sorter) {
    auto info = context_.pages();
    if (!info) {
        return MQTResult::Nothing;
    }
    leaveMultiSelection();
    MQTResult result = MQTResult::Success;
    if (pages_.needToCreateNewPageAndSlotToAssignImage()) {
        // The call returns true when no page was added, hence the inverted mapping to a result on
        // the next line.
        const bool nothingAdded = pages_.addLastPageWithPrototypeLayout({imageIDSet}, completion);
        result = nothingAdded ? MQTResult::Nothing : MQTResult::Success;
    } else if (info->isExistEmptySlotOnCurrentPage() || !isAvailableSlotOperation()) {
        result = assignThumbnailCountupImageToEmptySlot(imageIDSet, imageSize, completion);
    } else {
        // Returns directly, so an image in a newly created slot does not reach the fit below.
        return assignImageToNewSlot(imageIDSet, imageSize, slotSize, inscribed, sorter, completion);
    }
    if (result == MQTResult::Success) {
        resizeImageWithAspectRatio(imageIDSet);
    }
    return result;
}

MQTResult LayoutNewSlotEditor::assignThumbnailCountupImageToEmptySlot(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const Completion& completion) {
    auto info = context_.pages();
    if (!info) {
        return MQTResult::Nothing;
    }
    if (!info->isExistEmptySlotOnCurrentPage()) {
        // Checked before anything is changed, so NoPageAdded leaves the pages as they were.
        if (!info->canAddPage(1)) {
            return MQTResult::NoPageAdded;
        }
        pages_.addLastPage(completion);
    }
    // Looks for the slot on the current page, so after a page was appended this relies on
    // addLastPage having made that page current.
    info->assignFirstEmptyImageSlotOnCurrentPage(imageSize, imageIDSet);
    return MQTResult::Success;
}

// Unlike the empty slot variant, this never looks for a free slot on the present page: each call
// appends a page, even if slots are still open.
MQTResult LayoutNewSlotEditor::assignThumbnailCountupImageToNewPage(
    const std::shared_ptr<ImageIDSet>& imageIDSet, const std::shared_ptr<ImageSize>& imageSize,
    const Completion& completion) {
    auto info = context_.pages();
    if (!info) {
        return MQTResult::Nothing;
    }
    if (!info->canAddPage(1)) {
        return MQTResult::NoPageAdded;
    }
    pages_.addLastPage(completion);
    info->assignFirstEmptyImageSlotOnCurrentPage(imageSize, imageIDSet);
    return MQTResult::Success;
}

// Takes the count down in stages: empty slots, room on the current page, then new pages. For 10
// images with useEmptySlots, 3 empty slots and room for 4 more, 7 remain, then 3, and
// canAddPageAtSlotCount is asked about 3. Borderless layouts count empty slots regardless of the
// flag and skip the room stage.
bool LayoutNewSlotEditor::canAssignThumbnailCountupImages(size_t count, bool useEmptySlots) const {
    auto info = context_.pages();
    auto setting = context_.setting();
    if (!info) {
        return false;
    }
    const bool borderless = setting && setting->getIsBorderlessLayout();
    size_t n = count;
    if (borderless || useEmptySlots) {
        const size_t empty = info->getEmptySlotCountOnCurrentPage();
        // Returning here keeps the unsigned subtraction below from wrapping around; the room stage
        // does the same.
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
        // A type layout does not spill over to new pages, so whatever exceeds the current page
        // means no.
        if (isTypeLayout()) {
            return false;
        }
    }
    return info->canAddPageAtSlotCount(n);
}

// ---- images imported from outside

MQTResult LayoutNewSlotEditor::assignOutsideImages(const ImageIDSets& imageIDSets,
                                                   const ImageSizeList& imageSizes,
                                                   const Point& start, const Completion& completion,
                                                   const std::vector<Size>& slotSizes,
                                                   bool inscribed, const ILayoutSlotSorter& sorter,
                                                   ImageIDSets* notAssigned) {
    if (!context_.pages() || imageIDSets.empty()) {
        return MQTResult::Nothing;
    }
    leaveMultiSelection();
    Point place(start.getX(), start.getY());
    // A caller that shows one message per batch must learn of any image left
    // out, not only of the last one.
    MQTResult firstFailure = MQTResult::Success;
    for (size_t i = 0; i < imageIDSets.size(); ++i) {
        const auto& image = imageIDSets[i];
        // The size list may be shorter than the image list; images beyond its end go on with a
        // null size.
        const std::shared_ptr<ImageSize> size = i < imageSizes.size() ? imageSizes[i] : nullptr;
        const TypeID category = layoutCategory();
        MQTResult result = MQTResult::Success;
        if (!isAvailableSlotOperation()) {
            // Without slot operations, standard layouts give each image a page of its own, while
            // other categories use up empty slots first.
            result = category == kCategoryStandard
                         ? assignThumbnailCountupImageToNewPage(image, size, completion)
                         : assignThumbnailCountupImageToEmptySlot(image, size, completion);
        } else {
            // Stays 0 x 0 when neither a calculated size nor one from the caller is available.
            Size slotSize(0, 0);
            // When the print setting is based on image size, the caller's slotSizes are ignored,
            // even if the calculation yields nothing.
            if (context_.printSetting && context_.printSetting->isBasedOnImageSize()) {
                if (context_.slotSizeSettings) {
                    const Size100mm pixels =
                        size ? Size100mm(size->width, size->height) : Size100mm(0, 0);
                    auto calculated = context_.slotSizeSettings->calcSlotSize(
                        category, host_.pageEditorLayout(), *context_.printSetting,
                        context_.rotate90, &pixels);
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
                // Staggers the slots so they do not all start at one point: from a start of (0, 0)
                // the third image is placed at (2000, 2000). The step is taken even if the image
                // could not be added.
                place = Point(place.getX() + 1000, place.getY() + 1000);
            }
        }
        if (result == MQTResult::Success) {
            resizeImageWithAspectRatio(image);
        } else {
            // A failure does not stop the loop. For Success, NoPageAdded, Success the method
            // returns NoPageAdded, and notAssigned gains just the second image. The list is
            // appended to, not cleared.
            if (firstFailure == MQTResult::Success) {
                firstFailure = result;
            }
            if (notAssigned) {
                notAssigned->push_back(image);
            }
        }
    }
    return firstFailure;
}

bool LayoutNewSlotEditor::canAssignOutsideImages(size_t count) const {
    // Passing false means empty slots count as room only in a borderless layout.
    return canAssignThumbnailCountupImages(count, false);
}

// ---- the initial rotation of an assigned image

bool LayoutNewSlotEditor::useImageSizeInsteadOfSlotSizeAtInitializeRotate(
    const Size& imageSize) const {
    // The rule applies only with an actual 90 degree rotation and a roll fit standard layout;
    // otherwise the slot size decides.
    if (!context_.rotate90 || !context_.rotate90->isActualRotate90Angle() ||
        !isBasedOnImageSize()) {
        return false;
    }
    const int32_t w = imageSize.getWidth();
    const int32_t h = imageSize.getHeight();
    // Only square images with a real size go on. This also rules out a zero height in the image
    // ratio below.
    if (w != h || (w == 0 && h == 0)) {
        return false;
    }
    auto setting = context_.setting();
    auto paper = setting ? setting->getPaperSizeInfo() : nullptr;
    auto printable = paper ? paper->getPrintableRect() : nullptr;
    if (!printable) {
        return false;
    }
    const double printableRatio =
        static_cast<double>(printable->getWidth()) / static_cast<double>(printable->getHeight());
    const double imageRatio = static_cast<double>(w) / static_cast<double>(h);
    // The image is square here, so its ratio is exactly 1.0 and the exact comparison asks whether
    // the printable area is not square. With 3000 x 3000 on a 2000 x 3000 area, 0.67 differs from
    // 1.0 and the result is true; on a square area it is false.
    return printableRatio != imageRatio;
}

LayoutNewSlotEditor::ImageSizeRule
LayoutNewSlotEditor::basedOnImageSizeAtInitializeRotateFunction() const {
    // The lambda holds this, so it must not be kept longer than the editor lives.
    return [this](const Size& imageSize) {
        return useImageSizeInsteadOfSlotSizeAtInitializeRotate(imageSize);
    };
}

// ---- the current slot's inscribed flag and image rotation

bool LayoutNewSlotEditor::getCurrentImageSlotIsInscribed() const {
    // No pages or no current slot reads the same as a slot that is not inscribed.
    auto info = context_.pages();
    auto slot = info ? info->getCurrentImageSlotInfo() : nullptr;
    return slot && slot->getIsInscribed();
}

void LayoutNewSlotEditor::setCurrentImageSlotInscribed(bool inscribed) {
    auto info = context_.pages();
    if (!info) {
        return;
    }
    // Both conditions are needed: the host applies edits to the whole selection, and several slots
    // are selected. Otherwise only the current slot changes.
    if (host_.pageEditorAppliesToAllSelected() && isSelectMulti()) {
        for (const auto& slot : info->getCurrentImageSlotInfos()) {
            if (!slot) {
                break;
            }
            if (slot->getIsInscribed() != inscribed) {
                slot->setIsInscribed(inscribed);
            }
        }
        // Sent once after the loop, not per slot, and even when no flag differed. The single slot
        // path below notifies only on a real change.
        host_.pageEditorPagesChanged(nullptr);
        slots_.updateLastSlotSetting();
        return;
    }
    auto slot = info->getCurrentImageSlotInfo();
    if (slot && slot->getIsInscribed() != inscribed) {
        slot->setIsInscribed(inscribed);
        host_.pageEditorPagesChanged(nullptr);
        slots_.updateLastSlotSetting();
    }
}

void LayoutNewSlotEditor::rotateCurrentImage(RotateOperation operation) {
    if (auto info = context_.pages()) {
        // Rotates first, so listeners see the turned image when the change is announced.
        info->rotateCurrentImage(operation);
        host_.pageEditorPagesChanged(nullptr);
    }
}

} // namespace qmk::model
