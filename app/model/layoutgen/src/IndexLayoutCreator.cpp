/*
 * Builds an index print by wrapping one layout seed in another and reading the slot rectangles
 * from the outermost. The preset grid is wrapped first by the printable area, then by the footer
 * and header bands, and last by the photo-information text. The resulting prototype carries the
 * text calculators along, and is built anew on each request. onMakeLayout spreads the images over
 * pages made from it, while makePages gives a single page of slots without images.
 */
#include "IndexLayoutCreator.h"

#include "PresetLayoutSeed.h"
#include "PrintableRectLayoutSeed.h"
#include "TextRectLayoutSeedFactory.h"
#include "qmk/layout/IRotate90AngleCalculator.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <algorithm>

namespace qmk::model {

// The roll setting is read once here, so a later change to the print settings does not reach this
// creator.
IndexLayoutCreator::IndexLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                                       const PaperSizeInfo& paperSizeInfo,
                                       const IRotate90AngleCalculator& rotate90,
                                       const IPrintSettingAccessor& printSetting,
                                       const ITextSettingAccessor& text, unsigned rows,
                                       unsigned columns, bool rollPaperPreview,
                                       LayoutOrientation orientation, size_t maxSlotCount)
    : LayoutInfoCreatorFrame(std::move(imageSizes), std::move(imageIDSets), paperSizeInfo,
                             &rotate90, &text)
    , rows_(rows)
    , columns_(columns)
    , rollPaperPreview_(rollPaperPreview)
    , orientation_(orientation)
    , maxSlotCount_(maxSlotCount)
    , fitRoll_(printSetting.isFitRoll()) {}

LayoutInfoCreatorFrame::Prototype IndexLayoutCreator::getPrototypeLayoutCore() const {
    const Rect paper = paperRect();
    auto seed = PresetLayoutSeed(PresetLayoutIndex, false, rotate90AngleCalculator())
                    .scaled(Size(paper.getWidth(), paper.getHeight()));
    unsigned rows = rows_;
    unsigned columns = columns_;
    // Rows and columns swap when just one of landscape and 90-degree rotation applies: 4 rows by 3
    // columns on an unrotated landscape page become 3 by 4. With both, or neither, the numbers
    // stay. The roll paper preview takes the user's numbers as they are.
    if (!rollPaperPreview_ && ((orientation_ == LayoutOrientationLandscape) != isRotate90Angle())) {
        std::swap(rows, columns);
    }
    seed->setRow(rows);
    seed->setCol(columns);
    seed->setOrientation(orientation_);

    std::shared_ptr<LayoutSeed> current = std::make_shared<PrintableRectLayoutSeed>(
        seed, isRotate90Angle(), printableRect(), false, fitRoll_);
    const LayoutMargin margin = calcTextInputInfoMargin();
    auto header = createHeaderFooterTextSlotCalculator(orientation_, kLayoutPositionHeader, margin);
    auto footer = createHeaderFooterTextSlotCalculator(orientation_, kLayoutPositionFooter, margin);
    GeneratedLayoutPrototypeInfo::TextInputCalcs calcs;
    // The footer is wrapped first, so the header seed is built on a grid that already knows the
    // footer. calculate() is used, so the band is handed over whatever the display switches say.
    for (const auto& band : {footer, header}) {
        if (!band) {
            continue;
        }
        current = TextRectLayoutSeedFactory::createPrintSettingsRectLayoutSeed(
            current, isRotate90Angle(), band->calculate(), band->position(), fitRoll_,
            band->isHeaderFooterPositionHorizontal());
    }
    for (const auto& calc : {header, footer}) {
        if (calc) {
            calcs.push_back(calc);
        }
    }
    auto photo = createPhotoInfoRectCalculator(createPhotoInfoSizeCalculator(orientation_));
    // The photo-information size depends on the slot's length, so a trial run of the slots comes
    // first. Sorting touches this trial list only; the final slots are created afresh below and
    // keep their order. Without slots, widest stays an empty rectangle.
    auto probe = current->createSlotInfos(nullptr);
    Rect widest(0, 0, 0, 0);
    if (!probe.empty()) {
        std::sort(probe.begin(), probe.end(), Rect::sortDescriptorWidthDesc);
        widest = *probe.front();
    }
    current = TextRectLayoutSeedFactory::createPhotoInfoRectLayoutSeed(
        current, isRotate90Angle(), photo->calculate(widest), fitRoll_,
        photo->getIsHeaderFooterPositionHorizontal(), photo->getIsAlignPhotoInfoWithHFPosition());
    // Passing the address of the local calcs is fine because the constructor copies its entries.
    return std::make_shared<GeneratedLayoutPrototypeInfo>(current->createSlotInfos(nullptr), true,
                                                          false, orientation_, &calcs, photo);
}

std::shared_ptr<LayoutInfo> IndexLayoutCreator::onMakeLayout() {
    return fillPages(getPrototypeLayoutCore(), maxSlotCount_, FillRule{});
}

LayoutInfoCreatorFrame::Pages IndexLayoutCreator::makePages() const {
    const auto prototype = getPrototypeLayoutCore();
    // Zero rows or columns can leave no slots, and then no page is returned.
    if (!prototype || prototype->getSlotRects().empty()) {
        return {};
    }
    const auto layout = createLayoutInfo(maxSlotCount_, prototype);
    LayoutInfo::ImageSlots slots;
    for (const auto& rect : prototype->getSlotRects()) {
        // There is no image yet, so the default rotation is asked for with an image size of 0 x 0
        // and the image set is null.
        slots.push_back(ImageSlotInfo::create(
            Rect::create(*rect), true,
            LayoutCalc::getDefaultRotate(prototype->getOrientation(), Size(0, 0), rect->getSize()),
            prototype->getIsInscribed(), nullptr,
            createPhotoInfoSlot(prototype->getOrientation(), *rect, nullptr)));
    }
    // The page is created through the layout but not added to it; the caller gets it only in the
    // returned list.
    return {layout->createNewPage(slots)};
}

} // namespace qmk::model
