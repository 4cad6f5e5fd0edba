/*
 * Turns a registered layout into pages of image slots, either filled with the job's images or,
 * through makePages(), empty. One running index, nextImage, passes by reference from page to page
 * and slot to slot, so images are handed out in registered order without repeats. Each slot is
 * checked against the paper, created from its registered values and then turned if the print is
 * turned. When the registered pages run out, addNecessaryPages() repeats the first one for the
 * images left over.
 */
#include "RegisterEdgeLayoutCreator.h"

#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

namespace qmk::model {

RegisterEdgeLayoutCreator::RegisterEdgeLayoutCreator(
    ImageSizeMap imageSizes, ImageIDSets imageIDSets, const PaperSizeInfo& paperSizeInfo,
    const IPrintSettingAccessor* printSetting, const IRotate90AngleCalculator& rotate90,
    const ITextSettingAccessor& text, size_t maxSlotCount,
    std::shared_ptr<RegisteredLayoutSetting> layout)
    : LayoutInfoCreatorFrame(std::move(imageSizes), std::move(imageIDSets), paperSizeInfo,
                             &rotate90, &text)
    , printSetting_(printSetting)
    , maxSlotCount_(maxSlotCount)
    , layout_(std::move(layout)) {}

// Without a registered layout the orientation falls back to portrait, so the callers need no null
// check of their own.
LayoutOrientation RegisterEdgeLayoutCreator::registeredOrientation() const {
    return layout_ ? layout_->getOrientation() : LayoutOrientationPortrait;
}

std::shared_ptr<LayoutInfo>
RegisterEdgeLayoutCreator::createLayoutInfo(size_t maxSlotCount,
                                            LayoutOrientation orientation) const {
    const LayoutMargin margin = calcTextInputInfoMargin();
    LayoutInfo::TextInputCalcs calcs;
    for (const LayoutPosition position : {kLayoutPositionHeader, kLayoutPositionFooter}) {
        // A position for which no calculator is created is left out, so the list may hold none,
        // one or two entries.
        if (auto calc = createTextInputCalculator(orientation, position, margin)) {
            calcs.push_back(calc);
        }
    }
    auto photo =
        createPhotoInfoRectCalculator(createPhotoInfoSizeCalculator(registeredOrientation()));
    // The calculators are moved into the layout; calcs and photo must not be used after this call.
    auto layout = LayoutInfo::create(maxSlotCount, rotate90AngleCalculator(), std::move(calcs),
                                     std::move(photo), getLayoutInfoDelegate());
    layout->setPaperOrient(orientation);
    return layout;
}

std::shared_ptr<ImageSlotInfo>
RegisterEdgeLayoutCreator::createImageSlot(const RegisteredSlotSetting& slot, size_t& nextImage,
                                           const ImageIDSets& images,
                                           bool keepSlotsOffPaper) const {
    const auto registeredRect = slot.getRect();
    if (!registeredRect) {
        return nullptr;
    }
    const bool rotated = isRotate90Angle();
    Rect paper = paperRect();
    if (rotated) {
        // Width and height change places because the registered rectangle is compared with the
        // page as it lies when turned: paper of 21000 by 29700 is tested as 29700 by 21000.
        paper = Rect(paper.getLeft(), paper.getTop(), paper.getHeight(), paper.getWidth());
    }
    // Must come before an image is taken. A slot dropped here leaves nextImage alone, so its image
    // goes to the next slot instead of being lost.
    if (!keepSlotsOffPaper && !registeredRect->getIntersect(paper)) {
        return nullptr;
    }
    std::shared_ptr<ImageIDSet> set;
    ImageSize imageSize;
    // Once the images run out the slot is still created, with a null set. A null entry in the list
    // uses up its turn as well, leaving that slot empty.
    if (nextImage < images.size()) {
        set = images[nextImage];
        ++nextImage;
        if (set) {
            imageSize = getImageSize(set->getImageID());
        }
    }
    const LayoutOrientation orientation = registeredOrientation();
    auto imageSlot = ImageSlotInfo::create(
        Rect::create(*registeredRect), slot.getIsAspectRatioFixed(),
        LayoutCalc::getDefaultRotate(orientation, Size(imageSize), registeredRect->getSize()),
        slot.getIsInscribed(), set, createPhotoInfoSlot(orientation, *registeredRect, set));
    // Applied after creation, when the slot already holds the default rotation worked out from the
    // image and slot sizes.
    imageSlot->changeRotate(slot.getRotate());
    const bool square = imageSize.width == imageSize.height;
    const bool basedOnImage = printSetting_ != nullptr && printSetting_->isBasedOnImageSize();
    // When the print is based on image size, a slot whose image is as wide as it is high is left
    // unturned.
    if (rotated && !(basedOnImage && square) && rotate90AngleCalculator() != nullptr) {
        rotate90AngleCalculator()->rotateImageSlot(paper, *imageSlot);
        if (imageSlot->hasPhotoInfoSlot() && imageSlot->getRect_100mm()) {
            // The caption slot was built for the rectangle before the turn. It is detached and
            // built again from the new rectangle, or the caption would keep its old place.
            imageSlot->detachPhotoInfoSlot();
            imageSlot->attachPhotoInfoSlot(
                createPhotoInfoSlot(orientation, *imageSlot->getRect_100mm(), set));
        }
    }
    return imageSlot;
}

LayoutInfo::ImageSlots RegisterEdgeLayoutCreator::makePageSlots(const RegisteredPageSetting& page,
                                                                size_t& nextImage,
                                                                const ImageIDSets& images,
                                                                bool keepSlotsOffPaper) const {
    LayoutInfo::ImageSlots slots;
    for (const auto& slot : page.getImageSlots()) {
        if (!slot) {
            continue;
        }
        if (auto imageSlot = createImageSlot(*slot, nextImage, images, keepSlotsOffPaper)) {
            slots.push_back(imageSlot);
        }
    }
    return slots;
}

std::shared_ptr<LayoutInfo> RegisterEdgeLayoutCreator::onMakeLayout() {
    auto layout = createLayoutInfo(maxSlotCount_, registeredOrientation());
    // With nothing registered the result is a layout without pages, not null.
    if (!layout_ || layout_->getPages().empty()) {
        return layout;
    }
    const ImageIDSets images = getImageIDSets();
    size_t nextImage = 0;
    for (const auto& page : layout_->getPages()) {
        if (!page) {
            continue;
        }
        layout->addPage(layout->createNewPage(makePageSlots(*page, nextImage, images, false)));
        // Checked after each page, so a full layout ends the work even if registered pages or
        // images remain.
        if (!layout->canAddPage(1)) {
            return layout;
        }
    }
    addNecessaryPages(*layout, nextImage, images);
    return layout;
}

// Takes nextImage by value and goes on from the first image not yet placed. If two registered
// pages of four usable slots meet 11 images, the index arrives as 8; one more page takes the last
// three and keeps its fourth slot empty.
void RegisterEdgeLayoutCreator::addNecessaryPages(LayoutInfo& layout, size_t nextImage,
                                                  const ImageIDSets& images) const {
    if (!layout_ || layout_->getPages().empty()) {
        return;
    }
    const auto first = layout_->getPages().front();
    if (nextImage >= images.size() || !first || first->getImageSlots().empty()) {
        return;
    }
    while (nextImage < images.size() && layout.canAddPage(1)) {
        // Remembered to detect a page that took no image; without this test the loop could go on
        // adding pages while the index stands still.
        const size_t before = nextImage;
        auto slots = makePageSlots(*first, nextImage, images, false);
        if (nextImage == before) {
            // No slot of the first page lies on the paper: further pages
            // would stay empty.
            break;
        }
        layout.addPage(layout.createNewPage(slots));
    }
}

LayoutInfoCreatorFrame::Pages RegisterEdgeLayoutCreator::makePages() const {
    Pages pages;
    if (!layout_ || layout_->getPages().empty()) {
        return pages;
    }
    // Serves only to create the pages; they are returned to the caller and not added to it.
    const auto layout = createLayoutInfo(maxSlotCount_, registeredOrientation());
    const ImageIDSets none;
    for (const auto& page : layout_->getPages()) {
        if (!page) {
            continue;
        }
        size_t next = 0;
        // With an empty image list every slot stays without an image and next remains 0. Slots off
        // the paper are kept, so the pages show the registration in full.
        pages.push_back(layout->createNewPage(makePageSlots(*page, next, none, true)));
    }
    return pages;
}

} // namespace qmk::model
