/*
 * Keeps the preview in step with the gallery wrap document. State is read through the accessor,
 * work shared with other previews goes to the common processor, and results are written through
 * the modifier. Change notifications rebuild the affected drawings, and most of them end in one
 * refresh that sets the transform, the drawing area, image requests, helper drawings and
 * information lines in that order. Mouse presses are turned into a handler for the frame that was
 * hit, which stays the drag target until release or the end of the drag.
 */
#include "qmk/presentation/preview/GWPrintPreviewProcessor.h"

#include "PreviewProcessorSteps.h"
#include "qmk/common/InputEventData.h"
#include "qmk/common/Size.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/image/GWImageInfo.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"
#include "qmk/presentation/preview/ColorInformationFactory.h"
#include "qmk/presentation/preview/GWFrameSettingInformationFactory.h"
#include "qmk/presentation/preview/GWImageInformationFactory.h"
#include "qmk/presentation/preview/GWInformationDisplayManager.h"
#include "qmk/presentation/preview/GWPrintAuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/GWPrintMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/GWPrintPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/IPreviewModifier.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"

#include <utility>

namespace qmk::view_model {

GWPrintPreviewProcessor::GWPrintPreviewProcessor(
    const IPreviewAccessor& accessor, model::ImageCacheSystemID cacheSystem,
    IPreviewModifier& modifier, std::shared_ptr<CommonPreviewProcessor> common,
    VisualPresentationModel& owner, std::shared_ptr<RgbaColorPresentationModel> background)
    : m_accessor(accessor)
    , m_cacheSystem(cacheSystem)
    , m_modifier(modifier)
    , m_common(std::move(common))
    , m_owner(owner)
    , m_background(std::move(background)) {}

// Places the paper at the origin. Without a gallery wrap the result has zero sides, which the
// auxiliary drawing methods treat as having no paper.
common::RectValue<int32_t> GWPrintPreviewProcessor::getCurrentPaperRect_100mm() const {
    const auto* galleryWrap = m_accessor.getGalleryWrapAccessor();
    if (!galleryWrap) {
        return {};
    }
    const auto size = galleryWrap->getPaperSize_100mm();
    return {0, 0, size.getWidth(), size.getHeight()};
}

// Unlike the paper rectangle, this one is passed on with the position the gallery wrap gives it.
common::RectValue<int32_t> GWPrintPreviewProcessor::getPrintableRect_100mm() const {
    const auto* galleryWrap = m_accessor.getGalleryWrapAccessor();
    return galleryWrap ? galleryWrap->getPrintableRect_100mm().getValue()
                       : common::RectValue<int32_t>{};
}

model::Rect GWPrintPreviewProcessor::pageRect() const {
    const auto* galleryWrap = m_accessor.getGalleryWrapAccessor();
    return galleryWrap ? galleryWrap->pageRect_100mm() : model::Rect(0, 0, 0, 0);
}

// The frame set's own orientation comes first; the general paper orientation is used just when
// there is no frame set.
model::LayoutOrientation GWPrintPreviewProcessor::paperOrientation() const {
    const auto* frameSet = m_accessor.getGWFrameSetAccessor();
    return frameSet ? frameSet->getPaperOrientation() : m_accessor.getPaperOrient();
}

// ---- start ----

void GWPrintPreviewProcessor::startProcessor() {
    // The side texts are created here as new items together with their visibility. Later changes
    // go through the separate content and visibility setters instead.
    m_modifier.setLeftContentItem(PreviewInformationItemPresentationModel::create(
        m_common->getCurrentRollPaperInfoName(),
        m_accessor.getCanShowCurrentRollPaperInformation()));
    m_modifier.setRightContentItem(PreviewInformationItemPresentationModel::create(
        createRightContent(), m_accessor.getCanShowCurrentPaperSizeInformation()));
    initPreview();
    // The floating menu processor takes the print setting by reference, so it is created just when
    // there is one. The calculator is dereferenced without a check and must exist by now.
    if (const auto* printSetting = m_accessor.getPrintSettingAccessor()) {
        const auto mediator = m_accessor.getMainMediator();
        // The menu processor receives a plain pointer, which does not keep the mediator alive, so
        // the mediator has to outlast it.
        m_modifier.setLeftMenuProcessor(std::make_shared<GWPrintPreviewFloatingMenuProcessor>(
            mediator.get(), m_accessor.getGalleryWrapAccessor(), *printSetting,
            *m_common->rotate90AngleCalculator()));
    }
}

// Puts the interactive state back to its beginning: no special cursor, no drag target, no cursor
// handlers, no progress drawings and a closed menu. The drawing lists are left as they are.
void GWPrintPreviewProcessor::initPreview() {
    if (const auto cursor = m_accessor.getMouseCursor()) {
        cursor->setMouseCursorType(MouseCursorTypeID::None);
    }
    m_modifier.setDragTargetMouseEventHandler(nullptr);
    m_modifier.setMouseCursorEventHandlers({});
    m_modifier.setProgressDraws_gunit({});
    closeLeftClickMenu();
    m_modifier.setBackgroundColor(m_background);
}

// ---- the simple slots ----

void GWPrintPreviewProcessor::updateImages() {
    m_common->updateImages();
}

double GWPrintPreviewProcessor::getDisplayPreviewScale() {
    // The scale is calculated from the page rectangle, not from the paper rectangle, and takes the
    // paper orientation into account.
    return m_common->getDisplayPreviewScale(pageRect(), paperOrientation());
}

void GWPrintPreviewProcessor::closeLeftClickMenu() {
    m_common->closeLeftClickMenu();
}

void GWPrintPreviewProcessor::onIsBorderlessLayoutChanged() {
    m_common->refreshPreviewFloatingMenu();
}

void GWPrintPreviewProcessor::onCurrentImageSlotIsInscribedChanged() {
    m_common->refreshPreviewFloatingMenu();
}

void GWPrintPreviewProcessor::onCanRollPaperPreviewChanged() {
    m_modifier.setLeftContentVisibility(m_accessor.getCanShowCurrentRollPaperInformation());
    // When roll paper can no longer be previewed, the preview falls back to type 0. The second
    // test avoids setting the type again when it is already 0.
    if (!m_accessor.getCanRollPaperPreview() && m_accessor.getCurrentPreviewType() != 0) {
        m_modifier.setCurrentPreviewType(0);
    }
}

void GWPrintPreviewProcessor::onAffineTransformChanged() {
    const auto transform = m_accessor.getAffineTransform();
    const auto controller = m_accessor.getMenuController();
    if (transform && controller) {
        // The controller gets a new transform model created from the current one, not the pointer
        // that the preview itself uses.
        controller->setAffineTransform(AffineTransformPresentationModel::create(*transform));
    }
}

// Whether the side texts may be shown is asked again after a zoom change, before the refresh that
// brings the drawings to the new scale.
void GWPrintPreviewProcessor::onCurrentZoomPresetChanged() {
    m_modifier.setLeftContentVisibility(m_accessor.getCanShowCurrentRollPaperInformation());
    m_modifier.setRightContentVisibility(m_accessor.getCanShowCurrentPaperSizeInformation());
    updateImageAndDrawInfo();
}

void GWPrintPreviewProcessor::onCurrentPreviewTypeChanged() {
    updateImageAndDrawInfo();
    // Runs after the refresh and hands the common processor the paper, the printable area and the
    // current preview images together.
    m_common->setImageDataExtentions(getCurrentPaperRect_100mm(), getPrintableRect_100mm(),
                                     m_accessor.getPreviewImageDraws_mm());
    updatePreviewUpsideAngle();
}

void GWPrintPreviewProcessor::updatePreviewUpsideAngle() {
    m_modifier.setPreviewUpsideAngle(m_common->getPreviewUpsideAngle(paperOrientation()));
}

// ---- the drawing lists ----

void GWPrintPreviewProcessor::onImageDraws_100mmChanged() {
    // The new preview images have to be set first, because the following call and the refresh both
    // read them back through the accessor. The refresh also gives the new items their information
    // manager.
    m_modifier.setPreviewImageDraws_mm(m_common->createPreviewImageDraws(true));
    m_common->setImageDataExtentions(getCurrentPaperRect_100mm(), getPrintableRect_100mm(),
                                     m_accessor.getPreviewImageDraws_mm());
    updateImageAndDrawInfo();
    // The menu is placed after the refresh, once the transform and the drawing area have been
    // updated.
    m_common->refreshPreviewFloatingMenuPosition();
    // The frames' draws follow every change of the frame set, its paper and
    // its image: the word whether the wrap fits the paper follows with them.
    updateRightContent();
}

void GWPrintPreviewProcessor::onRectDraws_100mmChanged() {
    // New rectangle items start without an information manager; the refresh that follows attaches
    // one, so the list must be set before it.
    m_modifier.setPreviewRectDraws_mm(m_common->createPreviewRectDraws());
    updateImageAndDrawInfo();
}

void GWPrintPreviewProcessor::onTextDraws_100mmChanged() {
    // Text items take no part in the information display, so replacing the list is enough and no
    // refresh follows.
    m_modifier.setPreviewTextDraws_mm(m_common->createPreviewTextDraws());
}

void GWPrintPreviewProcessor::onLineDraws_100mmChanged() {
    m_modifier.setPreviewLineDraws_mm(m_common->createPreviewLineDraws());
    // The right text can carry a warning about the fit of the wrap, so it is built again along
    // with the lines.
    updateRightContent();
}

// ---- the refresh ----

void GWPrintPreviewProcessor::updateImageAndDrawInfo() {
    // The order matters: both auxiliary methods read the transform through the accessor, so it is
    // set first. If it came later, the helper drawings would be placed with the previous zoom or
    // paper.
    updateAffineTransform();
    updateDrawAreaSize();
    m_common->requestImageDatas(m_accessor.getImageDraws_100mm());
    updateAuxiliaryDraws();
    updateAuxiliaryLineDraws();
    updateInformationDisplayManager();
}

// Sets two transforms from the same paper, page and orientation, so that they stay consistent. One
// includes the conversion from hundredths of a millimetre to the drawing unit, the other just the
// scaling to the paper size.
void GWPrintPreviewProcessor::updateAffineTransform() {
    const auto paper = getCurrentPaperRect_100mm();
    const auto page = pageRect().getValue();
    const auto orientation = paperOrientation();
    m_modifier.setAffineTransform(
        m_common->create100mmToGunitAndScalingPaperSizeAffine(paper, page, orientation));
    m_modifier.setAffine_MtoV(m_common->createScalingPaperSizeAffine(paper, page, orientation));
}

void GWPrintPreviewProcessor::updateDrawAreaSize() {
    // When no area can be calculated, the previous one stays in place.
    if (auto area = m_common->calcDrawAreaSize(pageRect())) {
        m_modifier.setDrawArea_gunit(std::move(area));
    }
}

void GWPrintPreviewProcessor::updateAuxiliaryDraws() {
    const auto* printSetting = m_accessor.getPrintSettingAccessor();
    const auto* galleryWrap = m_accessor.getGalleryWrapAccessor();
    const auto paper = getCurrentPaperRect_100mm();
    const auto transform = m_accessor.getAffineTransform();
    // If anything needed is absent, the lists are emptied, not left alone; otherwise the drawings
    // of an earlier paper would remain on screen.
    if (!printSetting || !galleryWrap || paper.width == 0 || paper.height == 0 || !transform) {
        m_modifier.setAuxiliaryDraws_gunit({});
        m_modifier.setIconDraws_gunit({});
        return;
    }
    const auto printable = getPrintableRect_100mm();
    // The veil over the part that cannot be printed depends on the paper and the printable area,
    // and the fill of blank areas on the gallery wrap's own setting.
    m_modifier.setAuxiliaryDraws_gunit(GWPrintAuxiliaryDrawFactory::createAuxiliaryDrawContents(
        paper, printSetting->cloneCurrentRollPaperInfo(), transform,
        m_accessor.getCurrentPreviewType(), m_common->getIsShowPrintableArea(paper, printable),
        galleryWrap->getIsBlackBlankArea(), printable));
    m_modifier.setIconDraws_gunit(m_common->createIconDraws(paper));
}

void GWPrintPreviewProcessor::updateAuxiliaryLineDraws() {
    const auto* frameSetting = m_accessor.getGWFrameSettingAccessor();
    const auto* printSetting = m_accessor.getPrintSettingAccessor();
    const auto paper = getCurrentPaperRect_100mm();
    const auto transform = m_accessor.getAffineTransform();
    // The line drawings have their own check because they also need a frame setting. A wrap
    // without one can still show its paper, while its line list is emptied.
    if (!frameSetting || !printSetting || !m_accessor.getGalleryWrapAccessor() ||
        paper.width == 0 || paper.height == 0 || !transform) {
        m_modifier.setAuxiliaryLineDraws_gunit({});
        return;
    }
    m_modifier.setAuxiliaryLineDraws_gunit(
        GWPrintAuxiliaryDrawFactory::createAuxiliaryLineDrawContents(
            getPrintableRect_100mm(), *frameSetting, m_accessor.getGWFrameSetAccessor(), *transform,
            printSetting, *m_common->rotate90AngleCalculator()));
}

void GWPrintPreviewProcessor::updateInformationDisplayManager() {
    const auto mainModel = m_accessor.getMainModel();
    const auto* galleryWrap = m_accessor.getGalleryWrapAccessor();
    const auto* frameSet = m_accessor.getGWFrameSetAccessor();
    // Leaving early keeps the managers that the preview items already have.
    if (!mainModel || !galleryWrap || !frameSet) {
        return;
    }
    // Two image roots are in use: the one from the main model goes to the manager, which uses it
    // for the colour space line, and the one from the accessor goes to the image line factory.
    const auto* modelImageRoot = mainModel->getImageRootAccessor();
    const auto* imageRoot = m_accessor.getImageRootAccessor();
    const auto* layout = m_accessor.getLayoutAccessor();
    const auto* frameSetting = m_accessor.getGWFrameSettingAccessor();
    const auto* colorManagement = mainModel->getColorManagementAccessor();
    const auto* correction = mainModel->getCorrectionSettingsAccessor();
    if (!modelImageRoot || !imageRoot || !layout || !frameSetting || !colorManagement ||
        !correction) {
        return;
    }
    // One manager is created per refresh and shared by the preview items. It has to be new each
    // time, because the preview angle and the quarter turn are fixed inside the image line
    // factory.
    const auto manager = GWInformationDisplayManager::create(
        *modelImageRoot,
        GWImageInformationFactory::create(*imageRoot, *layout, *frameSetting,
                                          m_accessor.getPreviewUpsideAngle(),
                                          m_common->rotate90AngleCalculator()->isRotate90Angle()),
        ColorInformationFactory::create(*colorManagement, *correction),
        GWFrameSettingInformationFactory::create(*frameSetting));
    for (const auto& item : m_accessor.getPreviewImageDraws_mm()) {
        if (item) {
            item->setInformationDisplayManager(manager);
        }
    }
    // Rectangle items are given an image id along with the manager, taken from the frame set.
    // Without an image in the frame set they are left unchanged, while the image items above have
    // already been updated.
    if (const auto image = frameSet->getImageInfo()) {
        for (const auto& item : m_accessor.getPreviewRectDraws_mm()) {
            if (item) {
                item->setInformationDisplayManagerAndImageID(manager, image->imageID());
            }
        }
    }
}

// ---- the information strip ----

std::string GWPrintPreviewProcessor::createRightContent() const {
    const auto paperSize = m_accessor.getCurrentPaperSize();
    if (!paperSize) {
        return {};
    }
    // The formatter is attached before the display name is read, so that the name can be formed
    // with it. The fit warning is then added to the finished name.
    CommonPreviewProcessor::attachDisplayPaperSizeFormatter(*paperSize);
    return m_common->withGalleryWrapFitWarning(paperSize->getDisplayName());
}

void GWPrintPreviewProcessor::updateLeftContent() {
    m_modifier.setLeftContent(m_common->getCurrentRollPaperInfoName());
}

// Builds the text again from the current paper size; without a paper size the strip is set to an
// empty text.
void GWPrintPreviewProcessor::updateRightContent() {
    m_modifier.setRightContent(createRightContent());
}

// ---- the mouse ----

void GWPrintPreviewProcessor::onMouseClick(const MouseEvent& event) {
    const auto transform = m_accessor.getAffineTransform();
    // An event without a position cannot hit a frame, and without a transform the frames cannot be
    // placed in the view. In these cases an open menu is left open, as it is closed just below.
    if (!event || !event->getPosition() || !transform || !m_accessor.getGalleryWrapAccessor()) {
        return;
    }
    closeLeftClickMenu();
    GWPrintMouseEventHandlerFactory::FrameList frames;
    // Image frames are added first and rectangle frames after them. The factory searches from the
    // end, so a rectangle frame wins over an image frame at the same place. Draws without a target
    // rectangle are left out, so an index counts the collected frames, not the entries of the draw
    // lists.
    for (const auto& draw : m_accessor.getImageDraws_100mm()) {
        if (draw && draw->getDstRect()) {
            frames.push_back(draw->getDstRect());
        }
    }
    for (const auto& draw : m_accessor.getRectDraws_100mm()) {
        if (draw && draw->getDstRect()) {
            frames.push_back(draw->getDstRect());
        }
    }
    // The double click action holds its own shared pointer to the common processor, so it does not
    // depend on this object still being there when it runs.
    const auto common = m_common;
    const auto handler = GWPrintMouseEventHandlerFactory::createMouseEventHandler(
        *event, *transform, frames, m_accessor.getMenuController(),
        [common] { common->openTrimWindow(); });
    // The handler is null when no frame was hit or the left button was not pressed.
    PreviewProcessorSteps::press(handler, *event, m_modifier);
}

void GWPrintPreviewProcessor::onMouseUp(const MouseEvent& event) {
    // The target is cleared after it has been given the release, and just when the step reports
    // true. Clearing it earlier would lose the handler that opens the menu on release.
    if (PreviewProcessorSteps::releaseDragTarget(m_accessor, event)) {
        mouseDragAfterProcess();
    }
}

// Ends a drag without passing a release to the target, so no menu is opened from here.
void GWPrintPreviewProcessor::onMouseDragEnd(const MouseEvent&) {
    if (m_accessor.getDragTargetMouseEventHandler()) {
        mouseDragAfterProcess();
    }
}

void GWPrintPreviewProcessor::mouseDragAfterProcess() {
    m_modifier.setDragTargetMouseEventHandler(nullptr);
}

// Dropping onto this preview is not supported, so a drag is refused while it hovers, and
// onAcceptDrop refuses the drop itself in the same way.
void GWPrintPreviewProcessor::onDraggingOver(const DragEvent& event) {
    PreviewProcessorSteps::refuse(event);
}

void GWPrintPreviewProcessor::onAcceptDrop(const DragEvent& event) {
    PreviewProcessorSteps::refuse(event);
}

} // namespace qmk::view_model
