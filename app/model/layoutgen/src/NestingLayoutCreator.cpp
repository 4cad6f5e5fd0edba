/*
 * Turns image sets into slots on a single page. onMakeLayout asks slotSizeFor for a size per
 * image, lets LayoutCalc pick the turn, and puts the image slot and its photo-information slot on
 * the same rectangle. The rectangles start at (0, 0), so they carry a size but no position. The
 * prototype has no slot rectangles and makePages returns nothing, so the slots come from
 * onMakeLayout alone.
 */
#include "NestingLayoutCreator.h"

#include "PresetLayoutSeed.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/layout/ILastSlotSizeSettingAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ISlotSizeSettingsAccessor.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <algorithm>

namespace qmk::model {

// The base gets null in place of a 90-degree calculator. The accessor pointers are kept without
// ownership, so their objects must outlive this one; a null one is allowed and switches off the
// step that needs it.
NestingLayoutCreator::NestingLayoutCreator(
    ImageSizeMap imageSizes, ImageIDSets imageIDSets, const PaperSizeInfo& paperSizeInfo,
    size_t maxSlotCount, const ITextSettingAccessor& text, const ILayoutAccessor* layout,
    const IPrintSettingAccessor* printSetting, const ISlotSizeSettingsAccessor* slotSizes,
    const IImageRootAccessor* images, const ILastSlotSizeSettingAccessor* lastSlotSize)
    : LayoutInfoCreatorFrame(std::move(imageSizes), std::move(imageIDSets), paperSizeInfo, nullptr,
                             &text)
    , maxSlotCount_(maxSlotCount)
    , layout_(layout)
    , printSetting_(printSetting)
    , slotSizes_(slotSizes)
    , images_(images)
    , lastSlotSize_(lastSlotSize) {}

std::shared_ptr<FixedLayoutTextSlotCalculator>
NestingLayoutCreator::createHeaderPrintCalculator() const {
    PresetLayoutSeed seed(PresetLayoutOne, false, rotate90AngleCalculator());
    // Only the orientation is read from this seed, and it is forced to portrait to match the
    // prototype and the slots.
    seed.setOrientation(LayoutOrientationPortrait);
    return createTextInputCalculator(seed.orientation(), kLayoutPositionHeader,
                                     calcTextInputInfoMargin());
}

LayoutInfoCreatorFrame::Prototype NestingLayoutCreator::onGetPrototypeLayout() const {
    GeneratedLayoutPrototypeInfo::TextInputCalcs calcs;
    if (auto header = createHeaderPrintCalculator()) {
        calcs.push_back(header);
    }
    return std::make_shared<GeneratedLayoutPrototypeInfo>(
        std::vector<std::shared_ptr<Rect>>{}, true, false, LayoutOrientationPortrait, &calcs,
        createPhotoInfoRectCalculator(createPhotoInfoSizeCalculator(LayoutOrientationPortrait)));
}

// Tries the sources in order: the last used size, the calculated size, then 0 x 0. Without
// slot-size settings the image's physical size is the slot size and inscribed keeps the caller's
// value.
Size NestingLayoutCreator::slotSizeFor(const ImageID&, const Size100mm& physical,
                                       bool& inscribed) const {
    if (slotSizes_ == nullptr) {
        return Size(physical.width(), physical.height());
    }
    inscribed = slotSizes_->isInscribed();
    if (slotSizes_->getDefaultSlotSizeType() == DefaultSlotSizeLast && lastSlotSize_ != nullptr) {
        Size100mm last;
        lastSlotSize_->getSlotSizeSetting(&inscribed, &last);
        // One non-zero side is enough: 1000 x 0 is returned as it stands, and only 0 x 0 falls
        // through to the calculation.
        if (last.width() != 0 || last.height() != 0) {
            return Size(last.width(), last.height());
        }
    }
    if (layout_ != nullptr && printSetting_ != nullptr) {
        if (auto size = slotSizes_->calcSlotSize(kCategoryNesting, *layout_, *printSetting_,
                                                 nullptr, &physical)) {
            return Size(size->width(), size->height());
        }
    }
    return Size(0, 0);
}

std::shared_ptr<LayoutInfo> NestingLayoutCreator::onMakeLayout() {
    LayoutInfo::TextInputCalcs calcs;
    if (auto header = createHeaderPrintCalculator()) {
        calcs.push_back(header);
    }
    auto photo =
        createPhotoInfoRectCalculator(createPhotoInfoSizeCalculator(LayoutOrientationPortrait));
    auto layout = LayoutInfo::create(maxSlotCount_, nullptr, std::move(calcs), photo,
                                     getLayoutInfoDelegate());
    const ImageIDSets images = getImageIDSets();
    // With 5 image sets and a limit of 3, the last 2 get no slot.
    const size_t count = std::min(images.size(), maxSlotCount_);
    LayoutInfo::ImageSlots slots;
    slots.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const auto& set = images[i];
        // A null set still takes a slot, with a default image ID and item ID 0.
        const ImageID id = set ? set->getImageID() : ImageID();
        Size100mm physical;
        if (images_ != nullptr) {
            if (auto size = images_->originalImageSize_100mm(id)) {
                physical = Size100mm(size->width(), size->height());
            }
        }
        const Size imageSize(physical.width(), physical.height());
        // Starts at true again for each image, because slotSizeFor may leave it untouched.
        bool inscribed = true;
        const Size slotSize = slotSizeFor(id, physical, inscribed);
        const Rect rect(0, 0, slotSize.getWidth(), slotSize.getHeight());
        const ImageRotate rotate =
            LayoutCalc::getDefaultRotate(LayoutOrientationPortrait, imageSize, slotSize);
        auto textSlot = ImageSlotInfo::createPhotoInfoSlot(
            rect, id, set ? set->getImageItemID() : 0, photo.get());
        slots.push_back(
            ImageSlotInfo::create(Rect::create(rect), true, rotate, inscribed, set, textSlot));
    }
    layout->addPage(layout->createNewPage(slots));
    // The layout stays at one page, so adding, deleting and paging are switched off.
    layout->setIsPageAddEnable(false);
    layout->setIsPageDeleteEnable(false);
    layout->setIsGotoPreviousPageEnable(false);
    layout->setIsGotoNextPageEnable(false);
    return layout;
}

} // namespace qmk::model
