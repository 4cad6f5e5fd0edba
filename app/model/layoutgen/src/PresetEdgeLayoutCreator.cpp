/*
 * Generates preset pages by wrapping layout seeds around one another: the scaled preset grid
 * within the printable area, then each header or footer band, then the photo-information block.
 * The slot rectangles from the outermost seed go into a prototype together with the text
 * calculators. onMakeLayout() fills pages from that prototype, while makePages() turns it directly
 * into a single page.
 */
#include "PresetEdgeLayoutCreator.h"

#include "PresetLayoutSeed.h"
#include "PrintableRectLayoutSeed.h"
#include "TextRectLayoutSeedFactory.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <algorithm>

namespace qmk::model {

PresetEdgeLayoutCreator::PresetEdgeLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                                                 const PaperSizeInfo& paperSizeInfo,
                                                 const IRotate90AngleCalculator& rotate90,
                                                 const ITextSettingAccessor& text,
                                                 PresetLayoutType type, size_t maxSlotCount,
                                                 const IPrintSettingAccessor* printSetting)
    : LayoutInfoCreatorFrame(std::move(imageSizes), std::move(imageIDSets), paperSizeInfo,
                             &rotate90, &text)
    , type_(type)
    , maxSlotCount_(maxSlotCount) {
    // Without print settings, roll fitting stays off and the paper size keeps its default value.
    if (printSetting != nullptr) {
        rollFit_ = printSetting->isFitRoll();
        const Size paper = printSetting->paperRectSize_100mm();
        paperSize_ = Size(paper.getWidth(), paper.getHeight());
    }
}

// The preset's own orientation drives everything here: the photo text size, the bands and the
// prototype.
LayoutInfoCreatorFrame::Prototype PresetEdgeLayoutCreator::onGetPrototypeLayout() const {
    const PresetLayoutSeed preset(type_, false, rotate90AngleCalculator());
    const LayoutOrientation orientation = preset.orientation();
    auto printable = std::make_shared<PrintableRectLayoutSeed>(
        preset.scaled(paperSize_), isRotate90Angle(), printableRect(), false, rollFit_);
    const LayoutMargin textMargin = calcTextInputInfoMargin();
    auto photo = createPhotoInfoRectCalculator(createPhotoInfoSizeCalculator(orientation));
    std::vector<std::shared_ptr<HeaderFooterTextSlotCalculator>> bands;
    GeneratedLayoutPrototypeInfo::TextInputCalcs calcs;
    // A position that yields no calculator is left out. Each band goes into both lists as the same
    // object: one list shapes the slots, the other lets the prototype place the text.
    for (const LayoutPosition position : {kLayoutPositionHeader, kLayoutPositionFooter}) {
        if (auto band = createHeaderFooterTextSlotCalculator(orientation, position, textMargin)) {
            bands.push_back(band);
            calcs.push_back(band);
        }
    }
    auto rects = getPrototypeSlotRects(type_, bands, *photo, printable);
    return std::make_shared<GeneratedLayoutPrototypeInfo>(std::move(rects), true, false,
                                                          orientation, &calcs, photo);
}

std::vector<std::shared_ptr<Rect>> PresetEdgeLayoutCreator::getPrototypeSlotRects(
    PresetLayoutType type,
    const std::vector<std::shared_ptr<HeaderFooterTextSlotCalculator>>& textCalcs,
    const PhotoInfoTextSlotRectCalculator& photoCalc, std::shared_ptr<LayoutSeed> seed) const {
    // Each band wraps the seed built so far, so the footer is applied to a layout that already
    // allows for the header. Only the local pointer is replaced; the caller's seed pointer is
    // unchanged.
    for (const auto& band : textCalcs) {
        if (!band) {
            continue;
        }
        seed = TextRectLayoutSeedFactory::createPrintSettingsRectLayoutSeed(
            seed, isRotate90Angle(), band->calculate(), band->position(), rollFit_,
            band->isHeaderFooterPositionHorizontal());
    }
    // The photo block's size depends on the slot it belongs to, yet the block also changes the
    // slots. A first layout without the block therefore supplies the widest slot for measuring,
    // and the slots are laid out again once the block is included.
    auto probe = seed->createSlotInfos(nullptr);
    // Stays 0 by 0 when the first layout has no slots, so the block is still measured, from an
    // empty slot.
    Rect widest(0, 0, 0, 0);
    if (!probe.empty()) {
        std::sort(probe.begin(), probe.end(), Rect::sortDescriptorWidthDesc);
        widest = *probe.front();
    }
    const Rect photoRect = photoCalc.calculate(widest);
    seed = TextRectLayoutSeedFactory::createPhotoInfoRectLayoutSeed(
        type, seed, isRotate90Angle(), photoRect, rollFit_,
        photoCalc.getIsHeaderFooterPositionHorizontal(),
        photoCalc.getIsAlignPhotoInfoWithHFPosition());
    std::vector<std::shared_ptr<Rect>> rects;
    // Copies each rectangle, so the prototype does not share them with the seed's result.
    for (const auto& r : seed->createSlotInfos(nullptr)) {
        rects.push_back(Rect::create(*r));
    }
    return rects;
}

// Uses the default fill rule; maxSlotCount_ is passed on as the slot limit.
std::shared_ptr<LayoutInfo> PresetEdgeLayoutCreator::onMakeLayout() {
    return fillPages(getGeneratedPrototypeLayout(), maxSlotCount_, FillRule{});
}

// Returns no pages without a prototype, otherwise exactly one, with a slot for each prototype
// rectangle.
LayoutInfoCreatorFrame::Pages PresetEdgeLayoutCreator::makePages() const {
    const auto prototype = getGeneratedPrototypeLayout();
    if (!prototype) {
        return {};
    }
    const auto layout = createLayoutInfo(maxSlotCount_, prototype);
    LayoutInfo::ImageSlots slots;
    for (const auto& rect : prototype->getSlotRects()) {
        const ImageRotate rotate =
            LayoutCalc::getDefaultRotate(prototype->getOrientation(), Size(0, 0), rect->getSize());
        // The slot gets its own copy of the rectangle, so a change to the page does not reach the
        // prototype. The photo-information slot is worked out from the same rectangle and
        // orientation.
        slots.push_back(ImageSlotInfo::create(
            Rect::create(*rect), true, rotate, prototype->getIsInscribed(), nullptr,
            createPhotoInfoSlot(prototype->getOrientation(), *rect, nullptr)));
    }
    Pages pages;
    pages.reserve(1);
    pages.push_back(layout->createNewPage(slots));
    return pages;
}

} // namespace qmk::model
