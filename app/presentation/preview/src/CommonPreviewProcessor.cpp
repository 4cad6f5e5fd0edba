/*
 * Turns the page's image, rectangle, text and line draws, measured in hundredths of a millimetre,
 * into items the preview can show, and works out the transforms, scale and scrollable area they
 * are shown with. Nearly everything is read from the preview accessor at the time of the call, so
 * results follow its current state; the rotation calculator is the part settled in the
 * constructor. The affine and scale methods combine paper, page, roll and rotation, while image
 * requests and the draw area depend on the transform the accessor already holds. Where a
 * collaborator is missing, methods mostly return null, zero or their input, or do nothing.
 */
#include "qmk/presentation/preview/CommonPreviewProcessor.h"

#include "qmk/common/MQTViewInfoUtils.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/StringUtil.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/gallerywrap/GWDrawContentsPrintableCheckService.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/RenderUpdateService.h"
#include "qmk/core/layout/IDrawContentsPrintableCheckService.h"
#include "qmk/core/layout/LayoutDoor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/mediator/IOtherSettingDataAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ClipAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/DrawFilterInfoPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/GWRotate90AnglePreviewCalculator.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/IconDrawFactory.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewCalculatorFactory.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewLineDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewScaleCalculator.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"
#include "qmk/presentation/preview/Rotate90AnglePreviewCalculator.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace qmk::view_model {

namespace {

// The page is never turned while the collaborators a real calculator needs
// are missing.
class UprightPreviewCalculator : public IRotate90AnglePreviewCalculator {
public:
    // Keeps createAffine and previewRotate on the unrotated path.
    bool isRotate90Angle() const override { return false; }
    model::ImageRotate getGWImageRotate(const std::shared_ptr<model::GWImageInfo>&) const override {
        return 0;
    }
    // Both frame rectangles are empty because no frame settings are consulted here.
    model::Rect mainFrameOuterRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
    model::Rect mainFrameRect_100mm(const model::IGWFrameSettingAccessor&) const override {
        return model::Rect(0, 0, 0, 0);
    }
};

// The paper's width, narrowed to a narrower roll in the roll-paper preview.
int32_t commonVisibleWidth(const common::RectValue<int32_t>& paper,
                           const model::RollPaperInfo* roll, PreviewTypeID previewType) {
    // Narrows and never widens: with paper 29700 wide, a 21000 roll gives 21000 and a 42000 roll
    // leaves 29700. Both widths are compared as 64-bit values, so the cast back to 32 bits runs
    // only on a value already below an int32_t.
    if (previewType == 1 && roll &&
        static_cast<int64_t>(roll->getWidth_100mm()) < static_cast<int64_t>(paper.width)) {
        return static_cast<int32_t>(roll->getWidth_100mm());
    }
    return paper.width;
}

// Drops the fraction towards zero, so 10.9 becomes 10 and -0.5 becomes 0. calcDrawAreaSize relies
// on it to ignore differences smaller than one unit.
int64_t commonWhole(double value) {
    return static_cast<int64_t>(std::trunc(value));
}

} // namespace

// Leaves m_rotate90 set on every path, which is why createAffine and previewRotate dereference it
// without a check. The choice depends on the layout category, and in gallery wrap also on the
// preview type, as they stand during construction.
CommonPreviewProcessor::CommonPreviewProcessor(const IPreviewAccessor& preview,
                                               model::ImageCacheSystemID cacheSystem)
    : m_preview(preview)
    , m_cacheSystem(cacheSystem) {
    const auto* category = preview.getLayoutCategoryAccessor();
    const auto* printSetting = preview.getPrintSettingAccessor();
    const auto* layout = preview.getLayoutAccessor();
    // Without a mediator m_applicationRotate90 stays null, and the code below then ends in the
    // upright fallback.
    if (const auto mediator = preview.getMainMediator()) {
        m_applicationRotate90 = door::rotate90AngleCalculator(*mediator);
    }
    // All three are dereferenced when a real calculator is built, so one missing is enough to skip
    // this block. A missing category accessor does not skip it: the layout is then treated as not
    // gallery wrap.
    if (printSetting && layout && m_applicationRotate90) {
        const bool galleryWrap =
            category && category->getCurrentLayoutCategoryTypeID() == model::kCategoryGalleryWrap;
        if (!galleryWrap) {
            m_rotate90 = std::make_shared<Rotate90AnglePreviewCalculator>(*printSetting, *layout,
                                                                          *m_applicationRotate90);
        } else if (const auto* wrap = preview.getGalleryWrapAccessor()) {
            // Gallery wrap also needs the wrap accessor. If that is null, nothing is assigned here
            // and the page stays upright; the ordinary calculator is not used in its place.
            m_rotate90 = std::make_shared<GWRotate90AnglePreviewCalculator>(
                preview.getCurrentGWPreviewType(), *printSetting, *layout, *wrap,
                *m_applicationRotate90);
        }
    }
    // Catches every case above that built no calculator.
    if (!m_rotate90) {
        m_rotate90 = std::make_shared<UprightPreviewCalculator>();
    }
}

// Makes one item per draw, in the order the accessor lists them. The draws stay in hundredths of a
// millimetre and travel with the accessor's unit transform; the progress flag is handed to every
// item unchanged.
CommonPreviewProcessor::List<PreviewImageDrawPresentationModel>
CommonPreviewProcessor::createPreviewImageDraws(bool progress) const {
    const auto draws = m_preview.getImageDraws_100mm();
    List<PreviewImageDrawPresentationModel> items;
    items.reserve(draws.size());
    for (const auto& draw : draws) {
        items.push_back(PreviewImageDrawPresentationModel::create(
            draw, m_preview.getUnitConvertAffine_MtoV(), progress));
    }
    return items;
}

// Works as createPreviewImageDraws does, but without a progress flag. setRectExtentions can later
// give these items their clip area.
CommonPreviewProcessor::List<PreviewRectDrawPresentationModel>
CommonPreviewProcessor::createPreviewRectDraws() const {
    const auto draws = m_preview.getRectDraws_100mm();
    List<PreviewRectDrawPresentationModel> items;
    items.reserve(draws.size());
    for (const auto& draw : draws) {
        items.push_back(
            PreviewRectDrawPresentationModel::create(draw, m_preview.getUnitConvertAffine_MtoV()));
    }
    return items;
}

// Keeps the accessor's order, with one text item per draw.
CommonPreviewProcessor::List<PreviewTextDrawPresentationModel>
CommonPreviewProcessor::createPreviewTextDraws() const {
    const auto draws = m_preview.getTextDraws_100mm();
    List<PreviewTextDrawPresentationModel> items;
    items.reserve(draws.size());
    for (const auto& draw : draws) {
        items.push_back(
            PreviewTextDrawPresentationModel::create(draw, m_preview.getUnitConvertAffine_MtoV()));
    }
    return items;
}

// Keeps the accessor's order, with one line item per draw.
CommonPreviewProcessor::List<PreviewLineDrawPresentationModel>
CommonPreviewProcessor::createPreviewLineDraws() const {
    const auto draws = m_preview.getLineDraws_100mm();
    List<PreviewLineDrawPresentationModel> items;
    items.reserve(draws.size());
    for (const auto& draw : draws) {
        items.push_back(
            PreviewLineDrawPresentationModel::create(draw, m_preview.getUnitConvertAffine_MtoV()));
    }
    return items;
}

// Gives each image item a draw filter built from the part of the image that lies inside the
// visible area. The intersection is done in hundredths of a millimetre first, and only its result
// is converted to view units.
void CommonPreviewProcessor::setImageDataExtentions(
    const common::RectValue<int32_t>& paper, const common::RectValue<int32_t>& printable,
    const List<PreviewImageDrawPresentationModel>& items) const {
    if (!m_preview.getPrintSettingAccessor()) {
        return;
    }
    const auto roll = currentRollPaper();
    // Equals paper.width unless the roll-paper preview has a narrower roll.
    const int32_t width = commonVisibleWidth(paper, roll.get(), m_preview.getCurrentPreviewType());
    auto visible = paper;
    // When the printable area is narrower than the paper, it becomes the visible area and loses
    // the same width the roll took off the paper. With paper 21000, printable 20000 and roll 15000
    // the width is 15000 - 21000 + 20000 = 14000, so the 1000 of side margin is kept. With no
    // narrowing roll the sum gives back printable.width.
    if (printable.width < paper.width) {
        visible = printable;
        visible.width = width - paper.width + printable.width;
    }
    const auto visibleRect = RectPresentationModel::create(visible);
    const auto unit = m_preview.getUnitConvertAffine_MtoV();
    for (const auto& item : items) {
        // The list may hold null entries; they are passed over and the rest are still processed.
        if (!item) {
            continue;
        }
        const auto draw = item->getImageDraw();
        const auto part = visibleRect->getIntersect(draw ? draw->getDstRect() : nullptr);
        // Without a unit transform the filter is still set, but with a default rectangle.
        const auto shown =
            unit ? unit->convertRect(part->toRectIntType()) : common::RectValue<double>{};
        item->setDrawFilter(DrawFilterInfoPresentationModel::create(
            RectDoublePresentationModel::create(shown), 128));
    }
}

// Clips every rectangle item to the same sheet. Unlike setImageDataExtentions, this takes the
// whole paper, cut to a narrower roll where there is one, and ignores the printable area.
void CommonPreviewProcessor::setRectExtentions(
    const common::RectValue<int32_t>& paper,
    const List<PreviewRectDrawPresentationModel>& items) const {
    if (!m_preview.getPrintSettingAccessor()) {
        return;
    }
    const auto roll = currentRollPaper();
    auto sheet = paper;
    sheet.width = commonVisibleWidth(paper, roll.get(), m_preview.getCurrentPreviewType());
    const auto unit = m_preview.getUnitConvertAffine_MtoV();
    // The clip depends on the sheet alone, so it is converted once before the loop.
    const auto clip = unit ? unit->convertRect(sheet) : common::RectValue<double>{};
    for (const auto& item : items) {
        if (item) {
            item->setClipArea(
                ClipAreaInfoPresentationModel::create(RectDoublePresentationModel::create(clip)));
        }
    }
}

// Precondition of createAffine. It guarantees a print setting, a display area that can be
// dereferenced, and paper sides other than zero; the page rectangle is not checked.
bool CommonPreviewProcessor::canCreateScallingPaperSizeAffine(
    const common::RectValue<int32_t>& paper) const {
    const auto display = m_preview.getDisplayArea_gunit();
    if (!m_preview.getPrintSettingAccessor() || !display || paper.width == 0 || paper.height == 0) {
        return false;
    }
    // Display sides are doubles, so they are tested against a tiny threshold instead of being
    // compared with zero exactly.
    constexpr double epsilon = std::numeric_limits<double>::epsilon();
    return std::fabs(display->getWidth()) >= epsilon && std::fabs(display->getHeight()) >= epsilon;
}

// Uses create100mmToGunit; otherwise identical to createScalingPaperSizeAffine, since both go
// through createAffine.
std::shared_ptr<AffineTransformPresentationModel>
CommonPreviewProcessor::create100mmToGunitAndScalingPaperSizeAffine(
    const common::RectValue<int32_t>& paper, const common::RectValue<int32_t>& page,
    model::LayoutOrientation orientation) const {
    return createAffine(paper, page, orientation, false);
}

// Uses createModelToGunit, with the same inputs and the same null result as
// create100mmToGunitAndScalingPaperSizeAffine.
std::shared_ptr<AffineTransformPresentationModel>
CommonPreviewProcessor::createScalingPaperSizeAffine(const common::RectValue<int32_t>& paper,
                                                     const common::RectValue<int32_t>& page,
                                                     model::LayoutOrientation orientation) const {
    return createAffine(paper, page, orientation, true);
}

// Collects the accessor's current page direction, zoom, preview type and margins and passes them
// to the chosen factory function. Callers must expect null when canCreateScallingPaperSizeAffine
// refuses.
std::shared_ptr<AffineTransformPresentationModel>
CommonPreviewProcessor::createAffine(const common::RectValue<int32_t>& paper,
                                     const common::RectValue<int32_t>& page,
                                     model::LayoutOrientation orientation, bool modelToView) const {
    if (!canCreateScallingPaperSizeAffine(paper)) {
        return nullptr;
    }
    const bool rotate90 = m_rotate90->isRotate90Angle();
    const auto roll = currentRollPaper();
    // The check above has already established that the display area is not null.
    const auto display = m_preview.getDisplayArea_gunit()->getValue();
    // The two factory functions must keep the same signature, because one function pointer stands
    // for either and the call below is shared.
    const auto make = modelToView ? &PreviewAffineTransformFactory::createModelToGunit
                                  : &PreviewAffineTransformFactory::create100mmToGunit;
    return make(orientation, rotate90, m_preview.getCurrentPageDirection(),
                m_preview.getCurrentZoomPreset(), m_preview.getCurrentPreviewType(), paper, page,
                display, roll.get(), m_preview.getAreaMarginX_gunit(),
                m_preview.getAreaMarginY_gunit());
}

// Works with the transform the accessor holds now, so icons follow the page's current placement.
// The roll is null when there is no print setting, and the factory receives that null.
std::vector<std::shared_ptr<IconDrawPresentationModel>>
CommonPreviewProcessor::createIconDraws(const common::RectValue<int32_t>& rect) const {
    const auto roll = currentRollPaper();
    return IconDrawFactory::create(rect, roll.get(), m_preview.getAffineTransform(),
                                   m_preview.getCurrentPreviewType());
}

// Asks each drawn image to load asynchronously at the size its calculator finds for the current
// transform. Nothing is requested while image creation is suspended.
void CommonPreviewProcessor::requestImageDatas(
    const List<ImageDrawPresentationModel>& draws) const {
    const auto* category = m_preview.getLayoutCategoryAccessor();
    if (!category || m_preview.getIsSuspendCreateImage()) {
        return;
    }
    const auto* imageRoot = m_preview.getImageRootAccessor();
    const auto* frameSet = m_preview.getGWFrameSetAccessor();
    const auto transform = m_preview.getAffineTransform();
    // The image root is dereferenced below and the transform decides the size, so both are
    // required. The gallery wrap frame set may be null and is passed on as it is.
    if (!imageRoot || !transform) {
        return;
    }
    for (const auto& draw : draws) {
        const auto model = draw ? draw->getModel() : nullptr;
        // Draws without an image ID have nothing to load, and DefaultPreviewCalculator
        // dereferences that ID.
        if (!model || !model->getImageID()) {
            continue;
        }
        // The calculator gets a raw transform pointer; the local shared pointer keeps the
        // transform alive for the whole loop.
        const auto calculator =
            PreviewCalculatorFactory::create(draw, category->getCurrentLayoutCategoryTypeID(),
                                             *imageRoot, frameSet, transform.get());
        const auto size = calculator->getDrawImageSize();
        // A calculator can return an empty size, as DefaultPreviewCalculator does when the image
        // or its item is not found. No request is made unless the size reports itself valid.
        if (size.isValid()) {
            draw->createImageAsync(m_cacheSystem, size.width, size.height);
        }
    }
}

// Starts from the display area and enlarges it along an axis where the page with its margins does
// not fit. Returns null without a display area or a transform.
std::shared_ptr<RectDoublePresentationModel>
CommonPreviewProcessor::calcDrawAreaSize(const model::Rect& page) const {
    const auto displayArea = m_preview.getDisplayArea_gunit();
    const auto transform = m_preview.getAffineTransform();
    if (!displayArea || !transform) {
        return nullptr;
    }
    const auto display = displayArea->getValue();
    common::RectValue<int32_t> content{page.getLeft(), page.getTop(), page.getWidth(),
                                       page.getHeight()};
    const auto roll = m_preview.getPrintSettingAccessor() ? currentRollPaper() : nullptr;
    const PreviewTypeID previewType = m_preview.getCurrentPreviewType();
    double iconWidth = 0.0;
    double iconHeight = 0.0;
    // The roll icon sizes are added after the conversion below, so they count in view units and do
    // not scale with the zoom. They stay zero for other preview types.
    if (previewType == 1) {
        iconWidth = IconDrawFactory::getRollPaperIconWidth(previewType);
        iconHeight = IconDrawFactory::getRollPaperIconHeight(previewType);
        // Here a roll widens the content, the reverse of commonVisibleWidth: a page 21000 wide on
        // a 29700 roll counts as 29700, while a page wider than the roll keeps its own width.
        if (roll &&
            static_cast<int64_t>(roll->getWidth_100mm()) >= static_cast<int64_t>(content.width)) {
            content.width = static_cast<int32_t>(roll->getWidth_100mm());
        }
    }
    auto size = transform->convertRect(content);
    size.width += iconWidth;
    size.height += iconHeight;

    const int64_t mx = m_preview.getAreaMarginX_gunit();
    const int64_t my = m_preview.getAreaMarginY_gunit();
    // The free space is cut to whole units and then raised to at least one margin on both sides.
    // With display 800, size 500 and margin 20 it is 300; with size 790 it is 10, raised to 40.
    int64_t dx = commonWhole(display.width - size.width);
    if (dx < 2 * mx) {
        dx = 2 * mx;
    }
    int64_t dy = commonWhole(display.height - size.height);
    if (dy < 2 * my) {
        dy = 2 * my;
    }
    // Half of the space goes on each side. Continuing the example, 500 + 2 * 150 = 800 just fills
    // the display, while 790 + 2 * 20 = 830 exceeds it. An odd space loses one unit in the integer
    // division, so rounding cannot make a fitting page overflow.
    const double canvasWidth = size.width + 2.0 * static_cast<double>(mx < dx ? dx / 2 : dx);
    const double canvasHeight = size.height + 2.0 * static_cast<double>(my < dy ? dy / 2 : dy);

    auto result = display;
    // Whole units are compared, so a canvas of 800.4 on a display of 800 does not count as
    // overflow. When only the width overflows, the area starts at 0, takes the canvas width and
    // gives up the scroller width from its height.
    if (commonWhole(canvasWidth) > commonWhole(display.width)) {
        result.left = 0;
        result.width = canvasWidth;
        result.height -= common::MQTViewInfoUtils::getScrollerWidth();
    }
    if (commonWhole(canvasHeight) > commonWhole(display.height)) {
        result.top = 0;
        result.height = canvasHeight;
        result.width -= common::MQTViewInfoUtils::getScrollerWidth();
    }
    return RectDoublePresentationModel::create(result);
}

// Reaches the render update service through the mediator and has it refresh the draw contents;
// does nothing if either is absent.
void CommonPreviewProcessor::updateImages() const {
    const auto mediator = m_preview.getMainMediator();
    if (!mediator) {
        return;
    }
    if (mediator) {
        if (auto service = door::renderUpdateService(*mediator)) {
            service->updateDrawContents();
        }
    }
}

// Passes page direction 0 instead of the current one, so the angle ignores the page direction,
// unlike getDisplayPreviewScale.
Rotate CommonPreviewProcessor::getPreviewUpsideAngle(model::LayoutOrientation orientation) const {
    const auto rotate = previewRotate(orientation, 0);
    const auto value = static_cast<Rotate>(rotate);
    // Callers receive 0 to 3 only; a rotation value outside 1 to 3 is reported as 0.
    return value >= 1 && value <= 3 ? value : 0;
}

// Returns 0.0 when there is no print setting or display area, so callers should not divide by the
// result unchecked.
double CommonPreviewProcessor::getDisplayPreviewScale(const model::Rect& page,
                                                      model::LayoutOrientation orientation) const {
    const auto displayArea = m_preview.getDisplayArea_gunit();
    if (!m_preview.getPrintSettingAccessor() || !displayArea) {
        return 0.0;
    }
    const double mx = m_preview.getAreaMarginX_gunit();
    const double my = m_preview.getAreaMarginY_gunit();
    // The page is fitted inside the margins: a display 800 wide with a margin of 20 leaves 760,
    // starting at 20.
    const common::RectValue<double> area{mx, my, displayArea->getWidth() - 2 * mx,
                                         displayArea->getHeight() - 2 * my};
    const PreviewTypeID previewType = m_preview.getCurrentPreviewType();
    const auto rotate = previewRotate(orientation, m_preview.getCurrentPageDirection());
    const auto roll = currentRollPaper();
    return PreviewScaleCalculator::calcDisplayScaling(
        {page.getLeft(), page.getTop(), page.getWidth(), page.getHeight()}, area,
        m_preview.getCurrentZoomPreset(), rotate, previewType, roll.get());
}

// No print setting or no current roll gives an empty name.
std::string CommonPreviewProcessor::getCurrentRollPaperInfoName() const {
    const auto roll = currentRollPaper();
    return roll ? roll->getName() : std::string();
}

// The user's setting matters only if some of the paper lies outside the printable area. One
// shorter side is enough: paper 21000 by 29700 with printable 21000 by 29100 goes on to the
// setting. Missing settings count as off.
bool CommonPreviewProcessor::getIsShowPrintableArea(
    const common::RectValue<int32_t>& paper, const common::RectValue<int32_t>& printable) const {
    if (paper.width <= printable.width && paper.height <= printable.height) {
        return false;
    }
    const auto* otherSettings = m_preview.getOtherSettingDataAccessor();
    return otherSettings && otherSettings->getIsShowPrintableArea();
}

// The formatter works from the paper size handed to it and uses no state of this processor.
void CommonPreviewProcessor::attachDisplayPaperSizeFormatter(
    PaperSizeDataPresentationModel& paperSize) {
    paperSize.setDisplayNameFormatter(&CommonPreviewProcessor::makePaperSizeText);
}

std::string
CommonPreviewProcessor::makePaperSizeText(const PaperSizeDataPresentationModel& paperSize) {
    return paperSize.paperSizeText();
}

// The page direction is a parameter because getPreviewUpsideAngle needs 0 and
// getDisplayPreviewScale needs the current one.
common::AffineTransformRotateType
CommonPreviewProcessor::previewRotate(model::LayoutOrientation orientation,
                                      model::PreviewOrientID pageDirection) const {
    const bool rotate90 = m_rotate90->isRotate90Angle();
    return PreviewAffineTransformFactory::createPreviewRotate(orientation, rotate90, pageDirection,
                                                              m_preview.getCurrentPreviewType());
}

// Can return null, which callers test for or pass on. Several of them hand out the raw pointer
// from get(), so they must hold the result in a local until that call returns.
std::shared_ptr<model::RollPaperInfo> CommonPreviewProcessor::currentRollPaper() const {
    const auto* printSetting = m_preview.getPrintSettingAccessor();
    return printSetting ? printSetting->cloneCurrentRollPaperInfo() : nullptr;
}

// Like the other menu methods below, this forwards to the menu controller and does nothing when
// there is none. The controller is fetched on each call, so one that appears later is picked up.
void CommonPreviewProcessor::closeLeftClickMenu() const {
    if (const auto controller = m_preview.getMenuController()) {
        controller->closeLeftClickMenu();
    }
}

void CommonPreviewProcessor::refreshPreviewFloatingMenu() const {
    if (const auto controller = m_preview.getMenuController()) {
        controller->refreshPreviewFloatingMenu();
    }
}

void CommonPreviewProcessor::refreshPreviewFloatingMenuPosition() const {
    if (const auto controller = m_preview.getMenuController()) {
        controller->refreshPreviewFloatingMenuPosition();
    }
}

void CommonPreviewProcessor::openTrimWindow() const {
    if (const auto controller = m_preview.getMenuController()) {
        controller->openTrimWindow();
    }
}

// Wraps the text in the larger-than-paper message when the gallery wrap contents or frame do not
// fit, and otherwise returns it unchanged. Without a mediator or a check service no warning can be
// given.
std::string CommonPreviewProcessor::withGalleryWrapFitWarning(std::string content) const {
    const auto mediator = m_preview.getMainMediator();
    const auto check =
        mediator ? door::drawContentsPrintableCheckService(*mediator, model::kCategoryGalleryWrap)
                 : nullptr;
    if (!check) {
        return content;
    }
    const MQTResult result = check->canPrintAllDrawContents();
    // The frame with its sides needs its paper whether a photo is in it or
    // not: before one is, nothing is drawn for the check to see.
    const auto* frame =
        dynamic_cast<const service::GWDrawContentsPrintableCheckService*>(check.get());
    // If the service is of another type the frame cannot be asked, so it counts as fitting and the
    // result alone decides.
    const bool frameFits = !frame || frame->frameFitsPrintArea();
    // A frame that does not fit triggers the warning even if every drawn item can be printed.
    if (frameFits && result != MQTResult::PrintPortions && result != MQTResult::PrintLargerPaper) {
        return content;
    }
    return model::StringUtil::formatWithParams(
        model::ResourceManager::getString("IDS_PREVIEW_LARGER_THAN_PAPER"), content);
}

} // namespace qmk::view_model
