/*
 * Builds pages for a single image on roll paper from one rectangle, the printable area. The
 * prototype combines that rectangle with the orientation and the header, footer and photo-info
 * calculators. Both onMakeLayout and makePages start from the generated prototype, so slot
 * geometry has one source.
 */
#include "FitRollEdge1in1LayoutCreator.h"

#include "PresetLayoutSeed.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutPageInfo.h"

namespace qmk::model {

FitRollEdge1in1LayoutCreator::FitRollEdge1in1LayoutCreator(
    ImageSizeMap imageSizes, ImageIDSets imageIDSets, const PaperSizeInfo& paperSizeInfo,
    const IRotate90AngleCalculator& rotate90, const ITextSettingAccessor& text, size_t maxSlotCount)
    : LayoutInfoCreatorFrame(std::move(imageSizes), std::move(imageIDSets), paperSizeInfo,
                             &rotate90, &text)
    , maxSlotCount_(maxSlotCount) {}

std::vector<std::shared_ptr<Rect>> FitRollEdge1in1LayoutCreator::getPrototypeSlotRects() const {
    return {Rect::create(printableRect())};
}

LayoutInfoCreatorFrame::Prototype FitRollEdge1in1LayoutCreator::onGetPrototypeLayout() const {
    // The seed is a temporary used only for its orientation. The text calculators, the photo-info
    // calculator and the prototype all take this one value, so they agree.
    const LayoutOrientation orientation =
        PresetLayoutSeed(PresetLayoutOne, false, rotate90AngleCalculator()).orientation();
    const LayoutMargin margin = calcTextInputInfoMargin();
    GeneratedLayoutPrototypeInfo::TextInputCalcs calcs;
    for (const LayoutPosition position : {kLayoutPositionHeader, kLayoutPositionFooter}) {
        // A position without a calculator is skipped, so calcs may hold none, one or two entries.
        if (auto calc = createTextInputCalculator(orientation, position, margin)) {
            calcs.push_back(calc);
        }
    }
    auto photo = createPhotoInfoRectCalculator(createPhotoInfoSizeCalculator(orientation));
    return std::make_shared<GeneratedLayoutPrototypeInfo>(getPrototypeSlotRects(), false, true,
                                                          orientation, &calcs, photo);
}

std::shared_ptr<LayoutInfo> FitRollEdge1in1LayoutCreator::onMakeLayout() {
    FillRule rule;
    // The prototype has a single rectangle, and the rule limits filling to the first.
    rule.firstRectOnly = true;
    return fillPages(getGeneratedPrototypeLayout(), maxSlotCount_, rule);
}

LayoutInfoCreatorFrame::Pages FitRollEdge1in1LayoutCreator::makePages() const {
    const auto prototype = getGeneratedPrototypeLayout();
    // Guards the front() call below; without a prototype rectangle there are no pages.
    if (!prototype || prototype->getSlotRects().empty()) {
        return {};
    }
    const auto layout = createLayoutInfo(maxSlotCount_, prototype);
    // A copy, so the new slot gets its own Rect and does not share the prototype's.
    const Rect rect = *prototype->getSlotRects().front();
    auto slot =
        ImageSlotInfo::create(Rect::create(rect), true, 0, prototype->getIsInscribed(), nullptr,
                              createPhotoInfoSlot(prototype->getOrientation(), rect, nullptr));
    return {layout->createNewPage(LayoutInfo::ImageSlots{slot})};
}

} // namespace qmk::model
