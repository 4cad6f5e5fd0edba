/*
 * Scales the preset seed to the paper, fits it to the printable rectangle and lets the grid spread
 * by the over-size that getEdgeOverSize measures. The resulting rectangles form the prototype,
 * from which two paths start. onMakeLayout fills pages with images by way of fillPages, while
 * makePages builds one page of slots without images and takes their turns from the registered
 * layout, if there is one.
 */
#include "NoEdgeLayoutCreator.h"

#include "PrintableRectLayoutSeed.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/LayoutCalc.h"
#include "qmk/layout/LayoutPageInfo.h"
#include "qmk/layout/RegisteredLayoutSetting.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

namespace qmk::model {

// The seed is copied, but printSetting is kept as a bare pointer and must outlive this object.
// Both it and registered may be null: without print settings there are no slots, without a
// registered layout the default turns stay.
NoEdgeLayoutCreator::NoEdgeLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                                         const PaperSizeInfo& paperSizeInfo,
                                         const PresetLayoutSeed& seed, size_t maxSlotCount,
                                         std::shared_ptr<RegisteredLayoutSetting> registered,
                                         const IPrintSettingAccessor* printSetting,
                                         const IRotate90AngleCalculator& rotate90,
                                         const ITextSettingAccessor& text)
    : LayoutInfoCreatorFrame(std::move(imageSizes), std::move(imageIDSets), paperSizeInfo,
                             &rotate90, &text)
    , seed_(seed)
    , maxSlotCount_(maxSlotCount)
    , registered_(std::move(registered))
    , printSetting_(printSetting) {}

NoEdgeLayoutCreator::NoEdgeLayoutCreator(ImageSizeMap imageSizes, ImageIDSets imageIDSets,
                                         const PaperSizeInfo& paperSizeInfo,
                                         const PresetLayoutSeed& seed, size_t maxSlotCount,
                                         const IPrintSettingAccessor* printSetting,
                                         const IRotate90AngleCalculator& rotate90,
                                         const ITextSettingAccessor& text)
    : NoEdgeLayoutCreator(std::move(imageSizes), std::move(imageIDSets), paperSizeInfo, seed,
                          maxSlotCount, nullptr, printSetting, rotate90, text) {}

std::shared_ptr<FixedLayoutTextSlotCalculator>
NoEdgeLayoutCreator::createTextInputCalculator(LayoutOrientation, LayoutPosition,
                                               const LayoutMargin&) const {
    return nullptr;
}

void NoEdgeLayoutCreator::getEdgeOverSize(LayoutMargin* overSize) const {
    if (overSize == nullptr || printSetting_ == nullptr) {
        return;
    }
    const Size size = printSetting_->paperRectSize_100mm();
    const Rect paper(0, 0, size.getWidth(), size.getHeight());
    const Rect printable = printableRect();
    // Positive where the printable rectangle reaches past the paper: on paper 21000 wide, a
    // printable range from -300 to 21300 gives 300 on the left and 300 on the right. An edge
    // inside the paper gives a negative value.
    overSize->left = paper.getLeft() - printable.getLeft();
    overSize->top = paper.getTop() - printable.getTop();
    overSize->right = printable.getRight() - paper.getRight();
    overSize->bottom = printable.getBottom() - paper.getBottom();
}

std::vector<std::shared_ptr<Rect>> NoEdgeLayoutCreator::getPrototypeSlotRects() const {
    if (printSetting_ == nullptr) {
        return {};
    }
    LayoutMargin overSize;
    getEdgeOverSize(&overSize);
    // The preset is brought to the current paper size before the printable rectangle is applied,
    // and its own turned flag is passed on.
    const PrintableRectLayoutSeed seed(
        seed_.scaled(printSetting_->paperRectSize_100mm()), seed_.isRotate90Angle(),
        printableRect(), printSetting_->isBorderlessPrint(), printSetting_->isFitRoll());
    return seed.createSlotInfos(&overSize);
}

LayoutInfoCreatorFrame::Prototype NoEdgeLayoutCreator::onGetPrototypeLayout() const {
    return std::make_shared<GeneratedLayoutPrototypeInfo>(getPrototypeSlotRects(), false, true,
                                                          seed_.orientation(), nullptr, nullptr);
}

std::shared_ptr<LayoutInfo> NoEdgeLayoutCreator::onMakeLayout() {
    FillRule rule;
    rule.portraitSlotSizeOnly = true;
    // Matches the prototype, which is built with a null photo-information calculator.
    rule.withPhotoInfo = false;
    return fillPages(getGeneratedPrototypeLayout(), maxSlotCount_, rule);
}

LayoutInfoCreatorFrame::Pages NoEdgeLayoutCreator::makePages() const {
    const auto prototype = getGeneratedPrototypeLayout();
    if (!prototype) {
        return {};
    }
    const auto layout = createLayoutInfo(maxSlotCount_, prototype);
    std::shared_ptr<RegisteredPageSetting> firstPage;
    if (registered_ && !registered_->getPages().empty()) {
        // Only the first registered page is used.
        firstPage = registered_->getPages().front();
    }
    LayoutInfo::ImageSlots slots;
    const auto rects = prototype->getSlotRects();
    for (size_t i = 0; i < rects.size(); ++i) {
        const Rect& rect = *rects[i];
        // Landscape prototypes pass 0 x 0 instead of the real slot size, and the image size is 0 x
        // 0 either way because no image is assigned here.
        const Size slotSize =
            prototype->getOrientation() == LayoutOrientationPortrait ? rect.getSize() : Size(0, 0);
        const ImageRotate rotate =
            LayoutCalc::getDefaultRotate(prototype->getOrientation(), Size(0, 0), slotSize);
        auto slot = ImageSlotInfo::create(Rect::create(rect), true, rotate,
                                          prototype->getIsInscribed(), nullptr, nullptr);
        // Slots are matched by index. With 4 rectangles and 2 registered slots, slots 0 and 1 take
        // the registered turn while 2 and 3 keep the default, as does a slot whose registered
        // entry is null.
        if (firstPage && i < firstPage->getImageSlots().size() && firstPage->getImageSlots()[i]) {
            slot->changeRotate(firstPage->getImageSlots()[i]->getRotate());
        }
        slots.push_back(slot);
    }
    Pages pages;
    pages.push_back(layout->createNewPage(slots));
    return pages;
}

} // namespace qmk::model
