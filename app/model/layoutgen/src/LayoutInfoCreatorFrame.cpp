/*
 * Holds the common course of layout creation and the helpers that concrete creators build on.
 * layoutInfo asks the delegate first, falls back to the creator's own onMakeLayout, and then
 * selects the first page and slot. fillPages is the shared engine: it turns a prototype's
 * rectangles and the image list into pages. The calculators handed out here are built from the
 * same stored paper, text settings and rotation state, which keeps slots and text bands consistent
 * with each other.
 */
#include "qmk/layoutgen/LayoutInfoCreatorFrame.h"

#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutPageInfo.h"

#include <algorithm>

namespace qmk::model {

// Takes the image data by value but keeps text and rotate90 as plain pointers, so the caller must
// keep both alive while the creator is in use. Either may be null.
LayoutInfoCreatorFrame::LayoutInfoCreatorFrame(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                                               const PaperSizeInfo& paperSizeInfo,
                                               const IRotate90AngleCalculator* rotate90,
                                               const ITextSettingAccessor* text)
    : imageSizes_(std::move(imageSizes))
    , imageIDSets_(std::move(imageIDSets))
    , text_(text)
    , rotate90_(rotate90) {
    paperSizeInfo_.setPaperRect(paperSizeInfo.getPaperRect());
    paperSizeInfo_.setPrintableRect(paperSizeInfo.getPrintableRect());
}

LayoutInfoCreatorFrame::LayoutInfoCreatorFrame() = default;

std::shared_ptr<LayoutInfo> LayoutInfoCreatorFrame::layoutInfo() {
    auto layout = makeLayout();
    if (!layout) {
        return layout;
    }
    // The page is made current before its slot. A layout without pages, or a first page without
    // slots, is returned with nothing selected at that level.
    const auto pages = layout->getLayoutPages();
    if (!pages.empty() && pages.front()) {
        layout->setCurrentLayoutPageInfo(pages.front());
        const auto slots = pages.front()->getImageSlots();
        if (!slots.empty()) {
            layout->setCurrentImageSlotInfo(slots.front(), true);
        }
    }
    return layout;
}

std::shared_ptr<LayoutInfo> LayoutInfoCreatorFrame::makeLayout() {
    if (delegate_ != nullptr) {
        // A null layout from the delegate means it declines, and the creator's own method takes
        // over.
        if (auto layout = delegate_->layoutInfoCreatorMakeLayout(*this)) {
            return layout;
        }
    }
    return onMakeLayout();
}

LayoutInfoCreatorFrame::Prototype LayoutInfoCreatorFrame::getGeneratedPrototypeLayout() const {
    if (delegate_ != nullptr) {
        Prototype result;
        // Here the delegate's return value decides, not the pointer: true with a null result is
        // passed on as null without the fallback.
        if (delegate_->layoutInfoCreatorGetPrototypeLayout(*this, &result)) {
            return result;
        }
    }
    return onGetPrototypeLayout();
}

ILayoutInfoDelegate* LayoutInfoCreatorFrame::getLayoutInfoDelegate() const {
    return delegate_ != nullptr ? delegate_->layoutInfoCreatorGetLayoutInfoDelegate(*this)
                                : nullptr;
}

// Rounds up: 10 images in 4 slots give (10 + 3) / 4 = 3 pages. No images still give 1 page, and so
// does a slot count of 0, which would otherwise divide by zero. Images beyond kMaxPageCount pages
// get no slot.
size_t LayoutInfoCreatorFrame::getPageCount(size_t imageCount, size_t slotCount) const {
    if (slotCount == 0) {
        return 1;
    }
    const size_t pages = (imageCount + slotCount - 1) / slotCount;
    return std::clamp<size_t>(pages, 1, kMaxPageCount);
}

// An unknown image yields a default ImageSize rather than an error.
ImageSize LayoutInfoCreatorFrame::getImageSize(const ImageID& id) const {
    const auto it = imageSizes_.find(id);
    return it != imageSizes_.end() ? it->second : ImageSize{};
}

Rect LayoutInfoCreatorFrame::paperRect() const {
    const auto r = paperSizeInfo_.getPaperRect();
    return r ? Rect(*r) : Rect(0, 0, 0, 0);
}

Rect LayoutInfoCreatorFrame::printableRect() const {
    const auto r = paperSizeInfo_.getPrintableRect();
    return r ? Rect(*r) : Rect(0, 0, 0, 0);
}

// Without a prototype the layout is portrait and has no text calculators.
std::shared_ptr<LayoutInfo>
LayoutInfoCreatorFrame::createLayoutInfo(size_t maxSlotCount, const Prototype& prototype) const {
    LayoutInfo::TextInputCalcs calcs;
    std::shared_ptr<ImageTextSlotRectCalculator> photo;
    LayoutOrientation orientation = LayoutOrientationPortrait;
    if (prototype) {
        calcs = prototype->getTextInputCalcs();
        photo = prototype->getPhotoInfoCalc();
        orientation = prototype->getOrientation();
    }
    auto layout = LayoutInfo::create(maxSlotCount, rotate90_, std::move(calcs), std::move(photo),
                                     getLayoutInfoDelegate());
    layout->setPaperOrient(orientation);
    return layout;
}

std::shared_ptr<FixedLayoutTextSlotCalculator> LayoutInfoCreatorFrame::createTextInputCalculator(
    LayoutOrientation orientation, LayoutPosition position, const LayoutMargin& margin) const {
    return createHeaderFooterTextSlotCalculator(orientation, position, margin);
}

std::shared_ptr<HeaderFooterTextSlotCalculator>
LayoutInfoCreatorFrame::createHeaderFooterTextSlotCalculator(LayoutOrientation orientation,
                                                             LayoutPosition position,
                                                             const LayoutMargin& margin) const {
    // The calculator takes the settings by reference, so without settings there is none; callers
    // must expect null.
    if (text_ == nullptr) {
        return nullptr;
    }
    return std::make_shared<HeaderFooterTextSlotCalculator>(
        *text_, rotate90_, orientation, paperRect(), printableRect(), position, margin);
}

// Unlike the header and footer factory this never returns null: missing settings are passed on as
// a null pointer and lead to a 0 x 0 size.
std::shared_ptr<ImageTextSlotSizeCalculator>
LayoutInfoCreatorFrame::createPhotoInfoSizeCalculator(LayoutOrientation orientation) const {
    return std::make_shared<ImageTextSlotSizeCalculator>(text_, rotate90_, orientation,
                                                         paperRect());
}

std::shared_ptr<PhotoInfoTextSlotRectCalculator>
LayoutInfoCreatorFrame::createPhotoInfoRectCalculator(
    const std::shared_ptr<ImageTextSlotSizeCalculator>& size) const {
    return std::make_shared<PhotoInfoTextSlotRectCalculator>(size);
}

LayoutMargin LayoutInfoCreatorFrame::calcTextInputInfoMargin() const {
    return HeaderFooterTextSlotCalculator::printableMargin(paperRect(), printableRect());
}

bool LayoutInfoCreatorFrame::isRotate90Angle() const {
    return rotate90_ != nullptr && rotate90_->isActualRotate90Angle();
}

// A slot without an image set gets a default ImageID and item 0, so empty slots can have a text
// slot too.
std::shared_ptr<TextSlotInfo>
LayoutInfoCreatorFrame::createPhotoInfoSlot(LayoutOrientation orientation, const Rect& rect,
                                            const std::shared_ptr<ImageIDSet>& set) const {
    const auto calc = createPhotoInfoRectCalculator(createPhotoInfoSizeCalculator(orientation));
    return ImageSlotInfo::createPhotoInfoSlot(rect, set ? set->getImageID() : ImageID(),
                                              set ? set->getImageItemID() : 0, calc.get());
}

std::shared_ptr<LayoutInfo> LayoutInfoCreatorFrame::fillPages(const Prototype& prototype,
                                                              size_t maxSlotCount,
                                                              const FillRule& rule) const {
    if (!prototype || prototype->getSlotRects().empty()) {
        return nullptr;
    }
    // Works on a copy of the list, so the cut to one rectangle leaves the prototype as it was. The
    // empty check above ensures that resize(1) does not add a null entry.
    auto rects = prototype->getSlotRects();
    if (rule.firstRectOnly) {
        rects.resize(1);
    }
    const LayoutOrientation orientation = prototype->getOrientation();
    const size_t pageCount = getPageCount(imageIDSets_.size(), rects.size());
    auto layout = createLayoutInfo(maxSlotCount, prototype);
    // k counts slots across all pages, not per page. With 5 images and 4 slots, page 2 starts at k
    // = 4 with the last image, and its other three slots get a null set.
    size_t k = 0;
    for (size_t page = 0; page < pageCount; ++page) {
        LayoutInfo::ImageSlots slots;
        for (const auto& rect : rects) {
            std::shared_ptr<ImageIDSet> set;
            ImageSize imageSize;
            if (k < imageIDSets_.size()) {
                set = imageIDSets_[k];
                // A null entry in the list still uses up its slot, which stays empty.
                if (set) {
                    imageSize = getImageSize(set->getImageID());
                }
            }
            ++k;
            // Under portraitSlotSizeOnly, other orientations pass 0 x 0, so the rotation is then
            // chosen without the slot's real size.
            const Size slotSize =
                (!rule.portraitSlotSizeOnly || orientation == LayoutOrientationPortrait)
                    ? rect->getSize()
                    : Size(0, 0);
            std::pair<ImageRotate, RelativeImageRotate> rotates{0, 0};
            if (rotate90_ != nullptr) {
                rotates = rotate90_->getInitialIImageRotates(orientation, slotSize, Size(imageSize),
                                                             nullptr);
            }
            auto photo = rule.withPhotoInfo ? createPhotoInfoSlot(orientation, *rect, set)
                                            : std::shared_ptr<TextSlotInfo>();
            auto slot = ImageSlotInfo::create(Rect::create(*rect), true, rotates.first,
                                              prototype->getIsInscribed(), set, photo);
            // The second value is a relative rotation, so it is applied on top of the one the slot
            // was created with.
            slot->changeRotate(rotates.second);
            slots.push_back(slot);
        }
        layout->addPage(layout->createNewPage(slots));
    }
    return layout;
}

} // namespace qmk::model
