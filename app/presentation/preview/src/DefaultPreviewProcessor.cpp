/*
 * Turns changes of the preview's state into drawing lists, transforms and handlers, and turns
 * mouse events into work on the image slots. State is read through the accessor and written
 * through the modifier, while the calculations are left to the common processor. Image, rectangle,
 * zoom and preview type changes run updateImageAndDrawInfo, which renews the transform first and
 * then what is built from it. A press makes a handler and stores it as the drag target; drags and
 * the release go to that handler until mouseDragAfterProcess drops it and runs the same chain
 * again.
 */
#include "qmk/presentation/preview/DefaultPreviewProcessor.h"

#include "PreviewProcessorSteps.h"
#include "qmk/common/InputEventData.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/IDragOperationInfoAccessor.h"
#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/preview/AuxiliaryDrawFactory.h"
#include "qmk/presentation/preview/ColorInformationFactory.h"
#include "qmk/presentation/preview/DefaultInformationDisplayManager.h"
#include "qmk/presentation/preview/DefaultPreviewFloatingMenuProcessor.h"
#include "qmk/presentation/preview/IPreviewAccessor.h"
#include "qmk/presentation/preview/IPreviewModifier.h"
#include "qmk/presentation/preview/ImageInformationFactory.h"
#include "qmk/presentation/preview/LayoutInformationFactory.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorEventHandlerFactory.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/presentation/preview/MouseEventHandlerFactory.h"
#include "qmk/presentation/preview/PreviewCalculator.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PaperSizeInfo.h"

#include <utility>

namespace qmk::view_model {

// The common processor must not be null: the methods below call through it without a test.
DefaultPreviewProcessor::DefaultPreviewProcessor(
    const IPreviewAccessor& accessor, IPreviewModifier& modifier,
    std::shared_ptr<CommonPreviewProcessor> common, VisualPresentationModel& owner,
    std::shared_ptr<RgbaColorPresentationModel> background)
    : m_accessor(accessor)
    , m_modifier(modifier)
    , m_common(std::move(common))
    , m_owner(owner)
    , m_background(std::move(background)) {}

// ---- the three rectangles ----

common::RectValue<int32_t> DefaultPreviewProcessor::paperRect() const {
    // Without a paper size a default rectangle is returned, so callers can pass the result on
    // without a test of their own.
    const auto paper = m_accessor.getPaperSize();
    return paper ? paper->toRectIntType() : common::RectValue<int32_t>{};
}

common::RectValue<int32_t> DefaultPreviewProcessor::printableRect() const {
    // Either the paper size info or its printable rectangle may be missing; both cases end in the
    // same default rectangle.
    const auto info = m_accessor.getCurrentPaperSizeInfo();
    const auto printable = info ? info->getPrintableRect() : nullptr;
    return printable ? printable->getValue() : common::RectValue<int32_t>{};
}

model::Rect DefaultPreviewProcessor::pageRect() const {
    const auto* layout = m_accessor.getLayoutAccessor();
    return layout ? layout->pageRect_100mm() : model::Rect(0, 0, 0, 0);
}

// ---- start ----

void DefaultPreviewProcessor::startProcessor() {
    updateLeftContentItem();
    updateRightContentItem();
    initPreview();
    const auto mediator = m_accessor.getMainMediator();
    const auto* layout = m_accessor.getLayoutAccessor();
    // The menu processor takes both by reference, so none is set while either is missing. The
    // rotation calculator is dereferenced as well and has to exist by now.
    if (mediator && layout) {
        m_modifier.setLeftMenuProcessor(std::make_shared<DefaultPreviewFloatingMenuProcessor>(
            *mediator, *layout, *m_common->rotate90AngleCalculator()));
    }
}

void DefaultPreviewProcessor::updateLeftContentItem() {
    m_modifier.setLeftContentItem(PreviewInformationItemPresentationModel::create(
        createLeftContent(), m_accessor.getCanShowCurrentRollPaperInformation()));
}

void DefaultPreviewProcessor::updateRightContentItem() {
    m_modifier.setRightContentItem(PreviewInformationItemPresentationModel::create(
        createRightContent(), m_accessor.getCanShowCurrentPaperSizeInformation()));
}

void DefaultPreviewProcessor::initPreview() {
    // The preview starts with empty auxiliary line and progress lists, so neither shows anything
    // until it is filled.
    m_modifier.setAuxiliaryLineDraws_gunit({});
    m_modifier.setProgressDraws_gunit({});
    m_modifier.setBackgroundColor(getBackgroundColor());
}

// ---- the simple slots ----

void DefaultPreviewProcessor::updateImages() {
    m_common->updateImages();
}

double DefaultPreviewProcessor::getDisplayPreviewScale() {
    return m_common->getDisplayPreviewScale(pageRect(), m_accessor.getPaperOrient());
}

void DefaultPreviewProcessor::closeLeftClickMenu() {
    m_common->closeLeftClickMenu();
}

void DefaultPreviewProcessor::updatePreviewType() {
    // Goes through the same rule as a change of roll paper availability, so the type is chosen in
    // one place.
    onCanRollPaperPreviewChanged();
}

void DefaultPreviewProcessor::onLayoutCategoryChanged() {
    // The switch is hidden whatever the new category is.
    m_modifier.setIsGWPreviewTypeSwitchVisibility(false);
}

void DefaultPreviewProcessor::onIsBorderlessLayoutChanged() {
    m_common->refreshPreviewFloatingMenu();
}

void DefaultPreviewProcessor::onCurrentImageSlotIsInscribedChanged() {
    m_common->refreshPreviewFloatingMenu();
}

// ---- the drawing lists ----

void DefaultPreviewProcessor::onImageDraws_100mmChanged() {
    // The new draws must be set first, because the next step reads the list back through the
    // accessor, and so does the step in the chain that hands each draw its information manager.
    // The menu position is refreshed last, once the transform has been renewed.
    m_modifier.setPreviewImageDraws_mm(m_common->createPreviewImageDraws(true));
    m_common->setImageDataExtentions(paperRect(), printableRect(),
                                     m_accessor.getPreviewImageDraws_mm());
    updateImageAndDrawInfo();
    m_common->refreshPreviewFloatingMenuPosition();
}

void DefaultPreviewProcessor::onRectDraws_100mmChanged() {
    // As with the images, the list is stored before it is read back for the extensions.
    m_modifier.setPreviewRectDraws_mm(m_common->createPreviewRectDraws());
    m_common->setRectExtentions(paperRect(), m_accessor.getPreviewRectDraws_mm());
    updateImageAndDrawInfo();
}

// Text and line draws are only replaced: unlike images and rectangles, they do not start the
// recompute chain.
void DefaultPreviewProcessor::onTextDraws_100mmChanged() {
    m_modifier.setPreviewTextDraws_mm(m_common->createPreviewTextDraws());
}

void DefaultPreviewProcessor::onLineDraws_100mmChanged() {
    m_modifier.setPreviewLineDraws_mm(m_common->createPreviewLineDraws());
}

// ---- the recompute chain ----

void DefaultPreviewProcessor::updateImageAndDrawInfo() {
    // The order matters. The transform and the draw area are read back by the cursor handlers, and
    // the auxiliary draws need the transform too, so both are renewed first. The transform step
    // also sets the upside angle, which the information manager at the end reads. Moving a reader
    // ahead of its source would build it from the previous values.
    updateAffineTransform();
    updateDrawAreaSize();
    updateMouseCursorEventHandler();
    updateImageDatas();
    updateAuxiliaryDraws();
    updateInformationDisplayManager();
}

void DefaultPreviewProcessor::updateAffineTransform() {
    const auto paper = paperRect();
    const auto page = pageRect().getValue();
    const auto orientation = m_accessor.getPaperOrient();
    // Both transforms come from the same paper, page and orientation and are replaced together;
    // renewing only one would leave the two describing different states.
    m_modifier.setAffineTransform(
        m_common->create100mmToGunitAndScalingPaperSizeAffine(paper, page, orientation));
    m_modifier.setAffine_MtoV(m_common->createScalingPaperSizeAffine(paper, page, orientation));
    // The upside angle follows the paper too: a landscape paper lies unturned.
    updatePreviewUpsideAngle();
}

void DefaultPreviewProcessor::updateDrawAreaSize() {
    // When no area can be worked out the earlier one stays set, and the cursor handlers made next
    // are built for that one.
    if (auto area = m_common->calcDrawAreaSize(pageRect())) {
        m_modifier.setDrawArea_gunit(std::move(area));
    }
}

void DefaultPreviewProcessor::updateMouseCursorEventHandler() {
    const auto transform = m_accessor.getAffineTransform();
    const auto* layout = m_accessor.getLayoutAccessor();
    const auto drawArea = m_accessor.getDrawArea_gunit();
    // With one of these missing the method leaves the present handlers in place; it does not clear
    // them.
    if (!transform || !m_accessor.getMainMediator() || !layout || !drawArea) {
        return;
    }
    // The whole set is made again because the handlers are built for one draw area and one
    // transform.
    m_modifier.setMouseCursorEventHandlers(
        MouseCursorEventHandlerFactory().createMouseCursorEventHandlerAll(
            m_accessor.getMouseCursor(), *drawArea, *transform, *layout));
}

void DefaultPreviewProcessor::updateImageDatas() {
    m_common->requestImageDatas(m_accessor.getImageDraws_100mm());
}

bool DefaultPreviewProcessor::canCreateAuxiliaryDraws() const {
    const auto paper = m_accessor.getPaperSize();
    // A paper with no width or no height counts as no paper, so no lines or icons are made for it.
    return m_accessor.getPrintSettingAccessor() && paper && paper->getWidth() != 0 &&
           paper->getHeight() != 0 && m_accessor.getAffineTransform();
}

void DefaultPreviewProcessor::updateAuxiliaryDraws() {
    if (canCreateAuxiliaryDraws()) {
        createAuxiliaryDraws();
        m_modifier.setIconDraws_gunit(m_common->createIconDraws(paperRect()));
    } else {
        // Both lists are emptied together, so lines and icons of an earlier paper do not stay on
        // show.
        m_modifier.setAuxiliaryDraws_gunit({});
        m_modifier.setIconDraws_gunit({});
    }
}

void DefaultPreviewProcessor::createAuxiliaryDraws() {
    // Setting the draws lets the views rebuild, and what they do under the
    // pointer may come back here: the list being made is not made again.
    if (m_isCreatingAuxiliaryDraws) {
        return;
    }
    m_isCreatingAuxiliaryDraws = true;
    // The destructor clears the flag on every way out, an exception included. A flag left set
    // would turn each later call into a no-op and freeze the auxiliary draws.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_isCreatingAuxiliaryDraws};
    // Each source may be missing and has its own fallback: no roll, an empty slot list, a drag
    // from (0, 0) to (0, 0), and false for the slot operation and the black blank area.
    const auto* printSetting = m_accessor.getPrintSettingAccessor();
    const auto roll = printSetting ? printSetting->cloneCurrentRollPaperInfo() : nullptr;
    const auto* layout = m_accessor.getLayoutAccessor();
    const auto slots = layout ? layout->currentImageSlotRects_100mm() : std::vector<model::Rect>{};
    const auto paper = paperRect();
    const auto transform = m_accessor.getAffineTransform();
    const auto* drag = m_accessor.getDragOperationInfoAccessor();
    const model::PointDouble dragStart =
        drag ? drag->getDragOperationStartPoint() : model::PointDouble(0, 0);
    const model::PointDouble dragCurrent =
        drag ? drag->getDragOperationCurrentPoint() : model::PointDouble(0, 0);
    const bool slotOperation = layout && layout->isAvailableSlotOperation();
    const auto printable = printableRect();
    const bool veil = m_common->getIsShowPrintableArea(paper, printable);
    const bool black = layout && layout->getIsBlackBlankArea();
    // The slot operation flag goes in negated: the factory is told true when slots cannot be
    // operated, which is also how createFactory is asked in onMouseClick.
    m_modifier.setAuxiliaryDraws_gunit(AuxiliaryDrawFactory::create(
        slots, paper, roll, transform, m_accessor.getCurrentPreviewType(), !slotOperation, veil,
        black, printable, m_accessor.getIsAuxiliaryDrawing(), dragStart, dragCurrent));
}

void DefaultPreviewProcessor::updateInformationDisplayManager() {
    const auto mainModel = m_accessor.getMainModel();
    if (!mainModel) {
        return;
    }
    // Two sets of accessors are in play. Those of this processor feed the image and layout
    // information, while the main model's own layout and image root go straight to the manager.
    // They share types or names, so they are easily mixed up.
    const auto* layout = m_accessor.getLayoutAccessor();
    const auto* imageRoot = m_accessor.getImageRootAccessor();
    const auto* category = m_accessor.getLayoutCategoryAccessor();
    const auto* modelLayout = mainModel->getLayoutAccessor();
    const auto* modelImageRoot = mainModel->getImageRootAccessor();
    const auto* colorManagement = mainModel->getColorManagementAccessor();
    const auto* correction = mainModel->getCorrectionSettingsAccessor();
    // Everything is needed by reference further down. If one is missing the draws keep the manager
    // they already have.
    if (!layout || !imageRoot || !category || !modelLayout || !modelImageRoot || !colorManagement ||
        !correction) {
        return;
    }
    const auto angle = m_accessor.getPreviewUpsideAngle();
    const auto manager = DefaultInformationDisplayManager::create(
        *modelLayout, *modelImageRoot, *category,
        ImageInformationFactory::create(*imageRoot, *layout, angle),
        LayoutInformationFactory::create(*layout, angle),
        ColorInformationFactory::create(*colorManagement, *correction));
    // One manager is shared by all draws now in the list, so the list has to be set before this
    // runs, as onImageDraws_100mmChanged does. Null entries are passed over.
    for (const auto& item : m_accessor.getPreviewImageDraws_mm()) {
        if (item) {
            item->setInformationDisplayManager(manager);
        }
    }
}

// ---- the information strip ----

std::string DefaultPreviewProcessor::createLeftContent() const {
    return m_common->getCurrentRollPaperInfoName();
}

std::string DefaultPreviewProcessor::createRightContent() const {
    const auto paperSize = m_accessor.getCurrentPaperSize();
    if (!paperSize) {
        return {};
    }
    // Attached at every call and before the name is read, so that the name can be made with it.
    CommonPreviewProcessor::attachDisplayPaperSizeFormatter(*paperSize);
    return paperSize->getDisplayName();
}

void DefaultPreviewProcessor::updateLeftContent() {
    m_modifier.setLeftContent(createLeftContent());
}

void DefaultPreviewProcessor::updateRightContent() {
    m_modifier.setRightContent(createRightContent());
}

void DefaultPreviewProcessor::updateLeftContentVisibility() {
    m_modifier.setLeftContentVisibility(m_accessor.getCanShowCurrentRollPaperInformation());
}

void DefaultPreviewProcessor::updateRightContentVisibility() {
    m_modifier.setRightContentVisibility(m_accessor.getCanShowCurrentPaperSizeInformation());
}

// Both visibilities are read anew with the zoom, then the full chain runs because the transform
// has to follow it.
void DefaultPreviewProcessor::onCurrentZoomPresetChanged() {
    updateLeftContentVisibility();
    updateRightContentVisibility();
    updateImageAndDrawInfo();
}

// ---- preview type and upside angle ----

void DefaultPreviewProcessor::updatePreviewUpsideAngle() {
    m_modifier.setPreviewUpsideAngle(m_common->getPreviewUpsideAngle(m_accessor.getPaperOrient()));
}

void DefaultPreviewProcessor::onCurrentPreviewTypeChanged() {
    updateImageAndDrawInfo();
    // The draws themselves stay the same here; only their extensions are made again, after the
    // chain has renewed the transform.
    m_common->setImageDataExtentions(paperRect(), printableRect(),
                                     m_accessor.getPreviewImageDraws_mm());
    updatePreviewUpsideAngle();
}

void DefaultPreviewProcessor::onCanRollPaperPreviewChanged() {
    updateLeftContentVisibility();
    const auto* category = m_accessor.getLayoutCategoryAccessor();
    // A missing category counts as not nesting, so the type is then never raised to 1 below.
    const bool nesting = category && category->getCurrentLayoutCategoryTypeID() == 2;
    // Three outcomes: roll preview possible in nesting sets type 1; roll preview not possible sets
    // type 0; roll preview possible outside nesting leaves the type alone. If the type is already
    // 0 when roll preview is lost, the setter is not called at all.
    if (m_accessor.getCanRollPaperPreview() && nesting) {
        m_modifier.setCurrentPreviewType(1);
        return;
    }
    if (!m_accessor.getCanRollPaperPreview() && m_accessor.getCurrentPreviewType() != 0) {
        m_modifier.setCurrentPreviewType(0);
    }
}

void DefaultPreviewProcessor::onAffineTransformChanged() {
    const auto transform = m_accessor.getAffineTransform();
    const auto controller = m_accessor.getMenuController();
    if (transform && controller) {
        // The controller gets a model made from the current transform, not the shared one itself.
        controller->setAffineTransform(AffineTransformPresentationModel::create(*transform));
    }
}

// ---- the mouse ----

void DefaultPreviewProcessor::onMouseClick(const MouseEvent& event) {
    const auto mediator = m_accessor.getMainMediator();
    const auto* layout = m_accessor.getLayoutAccessor();
    if (!event || !mediator || !layout) {
        return;
    }
    // Closed ahead of the second group of checks, so a press closes the menu even when the
    // transform, the category or the position is missing.
    closeLeftClickMenu();
    const auto transform = m_accessor.getAffineTransform();
    const auto* category = m_accessor.getLayoutCategoryAccessor();
    if (!transform || !category || !event->getPosition()) {
        return;
    }
    const auto factory =
        MouseEventHandlerFactory::createFactory(!layout->isAvailableSlotOperation());
    // The callback holds its own shared pointer to the common processor and not this object, so it
    // stays callable for as long as the handler lives.
    const auto common = m_common;
    const auto handler = factory->createMouseEventHandler(
        *event, mediator, *layout, *category, m_accessor.getDrawArea_gunit(), transform,
        m_accessor.getMenuController(),
        PreviewCalculator::getResizeOrigin(m_accessor.getPreviewUpsideAngle()),
        [common] { common->openTrimWindow(); });
    // Nothing has been suspended or deselected up to here, so a press that no handler takes leaves
    // the selection as it was.
    if (!handler) {
        return;
    }
    const model::PointDouble point = *event->getPosition();
    // A double click has its own path: it stores no drag target and does not suspend image
    // creation, so it needs no release to undo anything.
    if (event->getClickCount() == 2) {
        onMouseDoubleClick(handler, point);
        return;
    }
    // Lifted again only in mouseDragAfterProcess, which the release and the drag end reach only
    // with a drag target set. Each path from here on must therefore store the handler at the end.
    m_modifier.setIsSuspendCreateImage(true);
    const bool selectionKey = (event->getModifiers() & kSelectionKeyMask) != 0;
    const bool selected = handler->isSelectedSlot();
    // A press on a slot that already belongs to a multiple selection keeps the whole selection, so
    // that the slots can be dragged together.
    if (selected && layout->isSelectMultiCurrentImageSlot()) {
        if (selectionKey && handler->isRunDeselectProcWithSpecificKey()) {
            // With the key held, taking the slot out of the selection waits for the release, since
            // a press alone cannot tell a click from the start of a drag. The press position is
            // kept for that decision.
            m_isDeselectAtMouseUp = true;
            m_mouseDownPositionX = point.getX();
            m_mouseDownPositionY = point.getY();
        }
        // The flag is on for this one press only. It must be off again afterwards, because
        // onMouseUp sends a second press to the same handler to carry out the deselection that was
        // put off.
        handler->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(true);
        handler->doMouseDown(point);
        handler->setIsSkipRemoveSameSlotProcInMultiSelectedSlot(false);
    } else {
        // Without the key the other slots are deselected before the press selects its own. With
        // the key, a slot not yet selected is added to the selection. With the key on the only
        // selected slot neither step applies and the handler decides alone.
        if (!selectionKey) {
            handler->deSelectAllSlot();
        } else if (!selected) {
            handler->setIsMultiImageSlotSelectMode(true);
        }
        handler->doMouseDown(point);
    }
    // From here on drags and the release go to this handler, wherever the pointer is.
    m_modifier.setDragTargetMouseEventHandler(handler);
}

void DefaultPreviewProcessor::onMouseDoubleClick(const std::shared_ptr<MouseEventHandler>& handler,
                                                 const model::PointDouble& point) {
    // The handler is asked again whether it takes the point, and only the press is sent: no drag
    // or release follows from here.
    if (handler->isEnableMouseDown(point)) {
        handler->doMouseDown(point);
    }
}

void DefaultPreviewProcessor::onMouseDrag(const MouseEvent& event) {
    if (!event || !event->getPosition()) {
        return;
    }
    const model::PointDouble point = *event->getPosition();
    // A stored target has the drag to itself: even when it refuses the point, the cursor handlers
    // below are not tried.
    if (const auto target = m_accessor.getDragTargetMouseEventHandler()) {
        if (!target->isEnableMouseDrag(point)) {
            return;
        }
        target->doMouseDrag(point);
        if (m_isDeselectAtMouseUp && !m_isMovedAfterMouseDown &&
            point.getX() != m_mouseDownPositionX && point.getY() != m_mouseDownPositionY) {
            m_isMovedAfterMouseDown = true;
        }
        // The auxiliary draws take the start and current point of the drag, so they are rebuilt at
        // each step. The rest of the chain waits for the end of the drag.
        createAuxiliaryDraws();
        return;
    }
    // The first handler that accepts the point ends the search, so the order of the list decides
    // where areas overlap.
    for (const auto& handler : m_accessor.getMouseCursorEventHandlers()) {
        if (handler && handler->isEnableMouseMove(point)) {
            handler->doMouseMove(point);
            return;
        }
    }
}

void DefaultPreviewProcessor::onMouseUp(const MouseEvent& event) {
    const auto target = m_accessor.getDragTargetMouseEventHandler();
    if (!target) {
        return;
    }
    // A release without a position is treated as one at the press point, that is, as no movement.
    const model::PointDouble point =
        event && event->getPosition() ? *event->getPosition() : target->pressPoint();
    // This is the deselection put off in onMouseClick. The second press now runs without the skip
    // flag, and it has to come before the release that closes the operation.
    if (m_isDeselectAtMouseUp && !m_isMovedAfterMouseDown) {
        target->doMouseDown(point);
    }
    target->doMouseUp(point);
    // Cleared for the next press, which sets the first flag only in one of its cases and would
    // otherwise inherit this one.
    m_isDeselectAtMouseUp = false;
    m_isMovedAfterMouseDown = false;
    mouseDragAfterProcess();
}

void DefaultPreviewProcessor::onMouseDragEnd(const MouseEvent&) {
    // After a normal release the target is already gone, so a drag end that follows does nothing
    // and the chain does not run twice.
    if (m_accessor.getDragTargetMouseEventHandler()) {
        mouseDragAfterProcess();
    }
}

void DefaultPreviewProcessor::mouseDragAfterProcess() {
    // The target is dropped and the suspension lifted before the chain runs, because the chain
    // requests the image data again.
    m_modifier.setDragTargetMouseEventHandler(nullptr);
    m_modifier.setIsSuspendCreateImage(false);
    updateImageAndDrawInfo();
}

void DefaultPreviewProcessor::onMouseEnter(const MouseEvent&) {
    // A second enter without a leave changes nothing drawn.
    if (m_accessor.getIsAuxiliaryDrawing()) {
        return;
    }
    // The flag is set first, since createAuxiliaryDraws reads it back and passes it to the
    // factory.
    m_modifier.setIsAuxiliaryDrawing(true);
    createAuxiliaryDraws();
}

void DefaultPreviewProcessor::onMouseLeave(const MouseEvent&) {
    // Done before the early return, so the cursor is reset even when auxiliary drawing is already
    // off.
    if (const auto cursor = m_accessor.getMouseCursor()) {
        cursor->setMouseCursorType(MouseCursorTypeID::None);
    }
    if (!m_accessor.getIsAuxiliaryDrawing()) {
        return;
    }
    m_modifier.setIsAuxiliaryDrawing(false);
    createAuxiliaryDraws();
}

// ---- drag and drop ----

void DefaultPreviewProcessor::onDraggingOver(const DragEvent& event) {
    // Dragging over and dropping are both handed on with the accessor alone; this class keeps no
    // state for them.
    PreviewProcessorSteps::handDraggingOver(m_accessor, event);
}

void DefaultPreviewProcessor::onAcceptDrop(const DragEvent& event) {
    PreviewProcessorSteps::handDrop(m_accessor, event);
}

} // namespace qmk::view_model
