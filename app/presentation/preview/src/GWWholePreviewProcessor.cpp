/*
 * Drives the whole gallery wrap preview: it reads state through m_accessor, writes results through
 * m_modifier and leaves shared work to m_common. startProcessor fills the information strip,
 * resets leftovers and installs the floating menu; after that the change handlers replace the
 * drawing lists. Image and zoom changes run updateImageAndDrawInfo, where the transform has to be
 * renewed first because later steps read it back through m_accessor. Mouse presses are mapped
 * through that same transform.
 */
#include "qmk/presentation/preview/GWWholePreviewProcessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"

#include "PreviewProcessorSteps.h"
#include "qmk/common/InputEventData.h"
#include "qmk/common/MQTViewInfoUtils.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/Size.h"
#include "qmk/common/StringUtil.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/presentation/framework/DrawFilterInfoPresentationModel.h"
#include "qmk/presentation/framework/StringResourceCreator.h"
#include "qmk/presentation/preview/ColorInformationFactory.h"
#include "qmk/presentation/preview/GWFrameSettingInformationFactory.h"
#include "qmk/presentation/preview/GWImageInformationFactory.h"
#include "qmk/presentation/preview/GWInformationDisplayManager.h"
#include "qmk/presentation/preview/GWWholeAuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/GWWholeMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/GWWholePreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/GWWholePreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/GWWholePreviewScaleCalculator.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/IPreviewModifier.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"

#include <utility>

namespace qmk::view_model {

GWWholePreviewProcessor::GWWholePreviewProcessor(
    const IPreviewAccessor& accessor, IPreviewModifier& modifier,
    std::shared_ptr<CommonPreviewProcessor> common, VisualPresentationModel& owner,
    std::shared_ptr<RgbaColorPresentationModel> background)
    : m_accessor(accessor)
    , m_modifier(modifier)
    , m_common(std::move(common))
    , m_owner(owner)
    , m_background(std::move(background)) {}

// Gives the area around all frames with its origin at 0,0, or an empty rectangle without a frame
// set. Scaling, draw area, gap strips and mouse hits all start from this one rectangle, which
// keeps them aligned; a change here moves all of them.
common::RectValue<int32_t> GWWholePreviewProcessor::getFramesUnionRect_100mm() const {
    const auto* frameSet = m_accessor.getGWFrameSetAccessor();
    if (!frameSet) {
        return {};
    }
    const auto size = frameSet->getFramesCircumscribedSize();
    return {0, 0, size.getWidth(), size.getHeight()};
}

// ---- start ----

void GWWholePreviewProcessor::startProcessor() {
    // The strip items are created only here, with text and visibility together. Later handlers
    // change just the text or just the visibility.
    m_modifier.setLeftContentItem(PreviewInformationItemPresentationModel::create(
        m_common->getCurrentRollPaperInfoName(),
        m_accessor.getCanShowCurrentRollPaperInformation()));
    m_modifier.setRightContentItem(PreviewInformationItemPresentationModel::create(
        createRightContent(), m_accessor.getCanShowFrameSizeAndSpaceInformation()));
    initPreview();
    const auto mediator = m_accessor.getMainMediator();
    // The menu processor gets the mediator and the gallery wrap as plain pointers and does not
    // keep them alive. The rotation calculator is dereferenced at once, so m_common must already
    // have one.
    m_modifier.setLeftMenuProcessor(std::make_shared<GWWholePreviewFloatingMenuProcessor>(
        mediator.get(), m_accessor.getGalleryWrapAccessor(), *m_common->rotate90AngleCalculator()));
}

// Clears what an earlier preview may have left behind: cursor, drag target, open menu, icons and
// auxiliary drawings. The image, rectangle, text and line lists are not touched; their change
// handlers replace them.
void GWWholePreviewProcessor::initPreview() {
    if (const auto cursor = m_accessor.getMouseCursor()) {
        cursor->setMouseCursorType(MouseCursorTypeID::None);
    }
    m_modifier.setDragTargetMouseEventHandler(nullptr);
    m_modifier.setMouseCursorEventHandlers({});
    closeLeftClickMenu();
    m_modifier.setIconDraws_gunit({});
    m_modifier.setAuxiliaryDraws_gunit({});
    m_modifier.setAuxiliaryLineDraws_gunit({});
    m_modifier.setBackgroundColor(m_background);
}

// ---- the simple slots ----

void GWWholePreviewProcessor::updateImages() {
    m_common->updateImages();
}

void GWWholePreviewProcessor::closeLeftClickMenu() {
    m_common->closeLeftClickMenu();
}

// Uses the same frames, margins and zoom preset as updateAffineTransform, so the reported scale
// and the drawn one rest on the same input. Returns 0.0 while there is no frame set or display
// area. A display width of 800 with a margin of 15 leaves 770.
double GWWholePreviewProcessor::getDisplayPreviewScale() {
    const auto display = m_accessor.getDisplayArea_gunit();
    if (!m_accessor.getGWFrameSetAccessor() || !display) {
        return 0.0;
    }
    const auto area = display->getValue();
    const double mx = m_accessor.getAreaMarginX_gunit();
    const double my = m_accessor.getAreaMarginY_gunit();
    return GWWholePreviewScaleCalculator::calcDisplayScaling(
        getFramesUnionRect_100mm(), {mx, my, area.width - 2 * mx, area.height - 2 * my},
        m_accessor.getCurrentZoomPreset());
}

void GWWholePreviewProcessor::onLayoutCategoryChanged() {
    m_modifier.setIsGWPreviewTypeSwitchVisibility(true);
}

// Only the floating menu is refreshed here and in the next handler; the drawings are rebuilt when
// their own lists report a change.
void GWWholePreviewProcessor::onIsBorderlessLayoutChanged() {
    m_common->refreshPreviewFloatingMenu();
}

void GWWholePreviewProcessor::onCurrentImageSlotIsInscribedChanged() {
    m_common->refreshPreviewFloatingMenu();
}

void GWWholePreviewProcessor::onCanRollPaperPreviewChanged() {
    m_modifier.setLeftContentVisibility(m_accessor.getCanShowCurrentRollPaperInformation());
    // Without roll paper preview the processor falls back to preview type 0. The second test
    // avoids setting type 0 again when it is already current.
    if (!m_accessor.getCanRollPaperPreview() && m_accessor.getCurrentPreviewType() != 0) {
        m_modifier.setCurrentPreviewType(0);
    }
}

void GWWholePreviewProcessor::onAffineTransformChanged() {
    const auto transform = m_accessor.getAffineTransform();
    const auto controller = m_accessor.getMenuController();
    if (transform && controller) {
        // The menu controller gets a transform object of its own, created from the current one,
        // instead of sharing the pointer.
        controller->setAffineTransform(AffineTransformPresentationModel::create(*transform));
    }
}

// The strip visibility is asked for again on a zoom change, then everything that depends on the
// scale is rebuilt. The new preset is not passed along; the update steps read it from m_accessor.
void GWWholePreviewProcessor::onCurrentZoomPresetChanged() {
    m_modifier.setLeftContentVisibility(m_accessor.getCanShowCurrentRollPaperInformation());
    m_modifier.setRightContentVisibility(m_accessor.getCanShowFrameSizeAndSpaceInformation());
    updateImageAndDrawInfo();
}

// ---- the drawing lists ----

void GWWholePreviewProcessor::onImageDraws_100mmChanged() {
    auto items = m_common->createPreviewImageDraws(false);
    for (const auto& item : items) {
        if (item) {
            // Each item's filter covers that item's own destination rectangle. Null entries are
            // allowed in the list and skipped.
            item->setDrawFilter(DrawFilterInfoPresentationModel::create(item->getDstRect(), 255));
        }
    }
    // The new list must be set before updateImageAndDrawInfo, which attaches the information
    // manager to the items found through m_accessor; the other way round, the new items would go
    // without it. The menu position is refreshed last, once the transform is up to date.
    m_modifier.setPreviewImageDraws_mm(std::move(items));
    updateImageAndDrawInfo();
    m_common->refreshPreviewFloatingMenuPosition();
    // The frames' draws follow every change of the frame set, its paper and
    // its image: the word whether the wrap fits the paper follows with them.
    updateRightContent();
}

// The rectangle, text and line lists are replaced as a whole and, unlike the image draws, do not
// trigger a new transform.
void GWWholePreviewProcessor::onRectDraws_100mmChanged() {
    m_modifier.setPreviewRectDraws_mm(m_common->createPreviewRectDraws());
}

void GWWholePreviewProcessor::onTextDraws_100mmChanged() {
    m_modifier.setPreviewTextDraws_mm(m_common->createPreviewTextDraws());
}

void GWWholePreviewProcessor::onLineDraws_100mmChanged() {
    m_modifier.setPreviewLineDraws_mm(m_common->createPreviewLineDraws());
    // Line changes also rebuild the right text, so its fit warning is evaluated again.
    updateRightContent();
}

// ---- the refresh ----

void GWWholePreviewProcessor::updateImageAndDrawInfo() {
    // The order matters: draw area, gap strips and progress items all read the transform stored by
    // the first call, and would use the previous zoom if they ran before it. The image data is
    // requested before the progress items pick up each draw's request status.
    updateAffineTransform();
    updateDrawAreaSize();
    m_common->requestImageDatas(m_accessor.getImageDraws_100mm());
    updateAuxiliaryDraws();
    updateInformationDisplayManager();
    updateProgressImageDraws();
}

void GWWholePreviewProcessor::updateAffineTransform() {
    const auto display = m_accessor.getDisplayArea_gunit();
    // Without a frame set or display area the previous transforms stay in place.
    if (!m_accessor.getGWFrameSetAccessor() || !display) {
        return;
    }
    const auto frames = getFramesUnionRect_100mm();
    const auto area = display->getValue();
    const int32_t mx = m_accessor.getAreaMarginX_gunit();
    const int32_t my = m_accessor.getAreaMarginY_gunit();
    const auto zoom = m_accessor.getCurrentZoomPreset();
    // Both transforms are built from the same local values and set together, so that they describe
    // the same placement. Changing an input for only one of them would shift the two against each
    // other.
    m_modifier.setAffineTransform(
        GWWholePreviewAffineTransformFactory::create100mmToGunit(zoom, frames, area, mx, my));
    m_modifier.setAffine_MtoV(
        GWWholePreviewAffineTransformFactory::createModelToGunit(zoom, frames, area, mx, my));
}

// Works out the scrollable area. It starts as the display area and grows to the content size,
// margins included, in each direction that overflows. The transform must already be current.
void GWWholePreviewProcessor::updateDrawAreaSize() {
    const auto display = m_accessor.getDisplayArea_gunit();
    const auto transform = m_accessor.getAffineTransform();
    if (!display || !transform) {
        return;
    }
    const auto mapped = transform->convertRect(getFramesUnionRect_100mm());
    const double mx = m_accessor.getAreaMarginX_gunit();
    const double my = m_accessor.getAreaMarginY_gunit();
    const double contentWidth = mapped.width + 2 * mx;
    const double contentHeight = mapped.height + 2 * my;
    auto result = display->getValue();
    const double scroller = common::MQTViewInfoUtils::getScrollerWidth();
    // Comparing whole numbers ignores fractions: content of 1000.6 in a width of 1000.2 does not
    // count as overflow.
    if (static_cast<int64_t>(contentWidth) > static_cast<int64_t>(result.width)) {
        result.left = 0;
        result.width = contentWidth;
        // A horizontal overflow costs height for the scroll bar, and the next test sees the
        // reduced height. With a display height of 800 and a bar of 10, content 795 high would
        // fit, but now exceeds 790 and overflows as well.
        result.height -= scroller;
    }
    if (static_cast<int64_t>(contentHeight) > static_cast<int64_t>(result.height)) {
        result.top = 0;
        result.height = contentHeight;
        result.width -= scroller;
    }
    m_modifier.setDrawArea_gunit(RectDoublePresentationModel::create(result));
}

void GWWholePreviewProcessor::updateAuxiliaryDraws() {
    const auto* galleryWrap = m_accessor.getGalleryWrapAccessor();
    const auto* frameSetting = m_accessor.getGWFrameSettingAccessor();
    const auto transform = m_accessor.getAffineTransform();
    if (galleryWrap && frameSetting && transform) {
        m_modifier.setAuxiliaryDraws_gunit(GWWholeAuxiliaryDrawFactory::createAuxiliaryDrawContents(
            *galleryWrap, *frameSetting, *transform, getFramesUnionRect_100mm()));
    } else {
        // Clears the strips when an input is missing, so that old ones do not remain on screen.
        m_modifier.setAuxiliaryDraws_gunit({});
    }
}

// Builds one information manager and shares it among all preview image items. Every source is
// checked first because the factories take references; if one is missing, the items keep what they
// had.
void GWWholePreviewProcessor::updateInformationDisplayManager() {
    const auto mainModel = m_accessor.getMainModel();
    const auto* galleryWrap = m_accessor.getGalleryWrapAccessor();
    if (!mainModel || !galleryWrap) {
        return;
    }
    // There are two image roots and two frame settings here, from different owners. The main
    // model's root goes to the manager itself and the accessor's root to the image information;
    // likewise, the image information uses the accessor's frame setting and the frame information
    // the gallery wrap's. They must not be swapped.
    const auto* modelImageRoot = mainModel->getImageRootAccessor();
    const auto* imageRoot = m_accessor.getImageRootAccessor();
    const auto* layout = m_accessor.getLayoutAccessor();
    const auto* frameSetting = m_accessor.getGWFrameSettingAccessor();
    const auto* colorManagement = mainModel->getColorManagementAccessor();
    const auto* correction = mainModel->getCorrectionSettingsAccessor();
    const auto* wrapFrameSetting = galleryWrap->getFrameSettingAccessor();
    if (!modelImageRoot || !imageRoot || !layout || !frameSetting || !colorManagement ||
        !correction || !wrapFrameSetting) {
        return;
    }
    const auto manager = GWInformationDisplayManager::create(
        *modelImageRoot,
        GWImageInformationFactory::create(*imageRoot, *layout, *frameSetting,
                                          m_accessor.getPreviewUpsideAngle(),
                                          m_common->rotate90AngleCalculator()->isRotate90Angle()),
        ColorInformationFactory::create(*colorManagement, *correction),
        GWFrameSettingInformationFactory::create(*wrapFrameSetting));
    for (const auto& item : m_accessor.getPreviewImageDraws_mm()) {
        if (item) {
            item->setInformationDisplayManager(manager);
        }
    }
}

// Creates a progress item for each image draw that has a model, an image ID and a destination,
// placed through the current transform.
void GWWholePreviewProcessor::updateProgressImageDraws() {
    const auto transform = m_accessor.getAffineTransform();
    const auto draws = m_accessor.getImageDraws_100mm();
    if (!transform || draws.empty()) {
        return;
    }
    std::vector<std::shared_ptr<ProgressImageDrawPresentationModel>> progress;
    int32_t zOrder = kFirstProgressZOrder;
    for (const auto& draw : draws) {
        const auto model = draw ? draw->getModel() : nullptr;
        const auto dst = draw ? draw->getDstRect() : nullptr;
        if (!model || !model->getImageID() || !dst) {
            continue;
        }
        progress.push_back(ProgressImageDrawPresentationModel::create(
            "Animation", transform->convertRect(dst->toRectIntType()), zOrder,
            draw->getRequestStatusInfo()));
        // Counts only the items that were added, so the z order has no holes: if the second of
        // three draws is skipped, the third gets kFirstProgressZOrder + 1.
        ++zOrder;
    }
    m_modifier.setProgressDraws_gunit(std::move(progress));
}

// ---- the information strip ----

void GWWholePreviewProcessor::updateLeftContent() {
    // Replaces the text only; visibility is handled by the roll paper and zoom handlers.
    m_modifier.setLeftContent(m_common->getCurrentRollPaperInfoName());
}

void GWWholePreviewProcessor::updateRightContent() {
    m_modifier.setRightContent(createRightContent());
}

// Composes the right text from the frame size and, for split images, the space between the parts.
// It is empty while size or thickness is unknown, and in that case no fit warning is added either.
std::string GWWholePreviewProcessor::createRightContent() const {
    const auto size = m_accessor.getCurrentFrameSize_100mm();
    const auto thickness = m_accessor.getCurrentFrameThickness_100mm();
    if (!size || !thickness) {
        return {};
    }
    const std::string sizeText = model::StringUtil::formatWithParams(
        model::ResourceManager::getString("IDS_PREVIEW_FRAME_SIZE"),
        StringResourceCreator::createSizeResource(*size), {}, {}, {});
    const auto* frameSetting = m_accessor.getGWFrameSettingAccessor();
    // An unsplit image has no space between parts, so the size stands alone. Without a frame
    // setting the longer text is used.
    if (frameSetting && frameSetting->getCurrentImageSplitCount() == 1) {
        return m_common->withGalleryWrapFitWarning(sizeText);
    }
    const std::string spaceText = model::StringUtil::formatWithParams(
        model::ResourceManager::getString("IDS_PREVIEW_FRAME_SPACE"),
        StringResourceCreator::createLengthResource(*thickness));
    // The two finished texts are inserted into a third resource string, so their order and
    // separator come from that resource and not from this code.
    return m_common->withGalleryWrapFitWarning(model::StringUtil::formatWithParams(
        model::ResourceManager::getString("IDS_PREVIEW_FINISHED_SIZE"), sizeText, spaceText));
}

// ---- the mouse ----

void GWWholePreviewProcessor::onMouseClick(const MouseEvent& event) {
    const auto transform = m_accessor.getAffineTransform();
    // The transform and the gallery wrap are required too, since the hit test works on the
    // converted frame rectangle.
    if (!event || !event->getPosition() || !transform || !m_accessor.getGalleryWrapAccessor()) {
        return;
    }
    // Runs before the hit test, so an open menu closes even when the click hits nothing.
    closeLeftClickMenu();
    // The lambda captures this shared pointer by value and not the processor itself, so the action
    // keeps the common processor alive for as long as a handler holds it.
    const auto common = m_common;
    const auto handler = GWWholeMouseEventHandlerFactory::createMouseEventHandler(
        *event, *transform, getFramesUnionRect_100mm(), m_accessor.getMenuController(),
        [common] { common->openTrimWindow(); });
    // The handler is null for a press that is not on the left button or lies outside the frames,
    // and it is passed on as it is.
    PreviewProcessorSteps::press(handler, *event, m_modifier);
}

// The drag target is cleared only if the release step reports true; otherwise it stays set.
void GWWholePreviewProcessor::onMouseUp(const MouseEvent& event) {
    if (PreviewProcessorSteps::releaseDragTarget(m_accessor, event)) {
        mouseDragAfterProcess();
    }
}

// Covers a drag that ends with the target still set. After a mouse up that already cleared it,
// this does nothing.
void GWWholePreviewProcessor::onMouseDragEnd(const MouseEvent&) {
    if (m_accessor.getDragTargetMouseEventHandler()) {
        mouseDragAfterProcess();
    }
}

void GWWholePreviewProcessor::mouseDragAfterProcess() {
    m_modifier.setDragTargetMouseEventHandler(nullptr);
}

// ---- drag and drop ----

void GWWholePreviewProcessor::onDraggingOver(const DragEvent& event) {
    // Dragging over and dropping are handed on with the read-only accessor, so this class changes
    // no state of its own for them.
    PreviewProcessorSteps::handDraggingOver(m_accessor, event);
}

void GWWholePreviewProcessor::onAcceptDrop(const DragEvent& event) {
    PreviewProcessorSteps::handDrop(m_accessor, event);
}

} // namespace qmk::view_model
