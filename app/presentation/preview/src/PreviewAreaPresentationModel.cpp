#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"

#include "PreviewAreaAccessor.h"
#include "PreviewAreaModifier.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GWPreviewTypeUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/layout/LayoutInfo.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/preview/IPreviewDragDropOwner.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/MouseCursorPresentationModel.h"
#include "qmk/presentation/preview/PreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewProcessorFactory.h"

#include <utility>

namespace qmk::view_model {

namespace {

// Runs one of the processor's hooks, nothing without a processor.
template <class... Args, class... Given>
void toProcessor(const std::shared_ptr<IPreviewProcessor>& processor,
                 void (IPreviewProcessor::*hook)(Args...), Given&&... args) {
    if (processor) {
        ((*processor).*hook)(std::forward<Given>(args)...);
    }
}

} // namespace

PreviewAreaPresentationModel::PreviewAreaPresentationModel(VisualPresentationModel* parent)
    : PreviewAreaPresentationModelBase(parent)
    , m_modifier(std::make_unique<PreviewAreaModifier>(*this))
    , m_accessor(std::make_unique<PreviewAreaAccessor>(*this, *m_modifier)) {}

PreviewAreaPresentationModel::~PreviewAreaPresentationModel() {
    m_processor.reset();
}

std::shared_ptr<PreviewAreaPresentationModel>
PreviewAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PreviewAreaPresentationModel>(parent);
}

void PreviewAreaPresentationModel::setUpInstance(
    const std::shared_ptr<PreviewAreaPresentationModel>& object) {
    object->setSelfPointer(object);
    PreviewAreaPresentationModelBase::setUpInstance(object);
}

void PreviewAreaPresentationModel::initialize() {
    PreviewAreaPresentationModelBase::initialize();
    setMenuController(MenuControllerPresentationModel::create(this));
    setMouseCursor(MouseCursorPresentationModel::create());
    setInformationArea(PreviewInformationAreaPresentationModel::create(this));
    PreviewAreaPresentationModelBase::setDrawArea_gunit(RectDoublePresentationModel::create());
    setDisplayArea_gunit(RectDoublePresentationModel::create());
    setCurrentPageDirection(0);
    setCurrentPreviewType(0);
    // The same scale as a presentation model, for the drawing items.
    const auto unitConvert = AffineTransformPresentationModel::create();
    unitConvert->scale(PreviewAffineTransformFactory::scalingPerHundredth(1.0),
                       PreviewAffineTransformFactory::scalingPerHundredth(1.0));
    m_accessor->setUnitConvertAffine_MtoV(unitConvert);
    if (const auto controller = getMenuController()) {
        controller->setUnitConvertAffine(
            PreviewAffineTransformFactory::create100mmToGunitConvertUnit());
    }
}

const IPreviewAccessor& PreviewAreaPresentationModel::accessor() const {
    return *m_accessor;
}

IPreviewModifier& PreviewAreaPresentationModel::modifier() {
    return *m_modifier;
}

void PreviewAreaPresentationModel::setDragDropOwner(
    const std::shared_ptr<IPreviewDragDropOwner>& owner) {
    m_accessor->setDragDropOwner(owner);
}

// ---- forwards ----

void PreviewAreaPresentationModel::updateImages() {
    toProcessor(m_processor, &IPreviewProcessor::updateImages);
}

void PreviewAreaPresentationModel::closeLeftClickMenu() {
    toProcessor(m_processor, &IPreviewProcessor::closeLeftClickMenu);
}

void PreviewAreaPresentationModel::updatePreviewType() {
    toProcessor(m_processor, &IPreviewProcessor::updatePreviewType);
}

double PreviewAreaPresentationModel::getDisplayPreviewScale() {
    return m_processor ? m_processor->getDisplayPreviewScale() : 0.0;
}

model::ImageCacheSystemID PreviewAreaPresentationModel::getImageCacheSystemID() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getImageCacheSystemID() : model::ImageCacheSystemID{};
}

void PreviewAreaPresentationModel::setPreviewProcessor(
    std::shared_ptr<IPreviewProcessor> processor) {
    m_processor = std::move(processor);
    m_processor->startProcessor();
}

void PreviewAreaPresentationModel::updateGalleryWrapByPreviewType(model::GWPreviewType type) {
    const auto mediator = getMediator();
    if (const auto service = mediator ? door::gwPreviewTypeUpdateService(*mediator) : nullptr) {
        service->updatePreviewType(type);
    }
}

void PreviewAreaPresentationModel::setForObservableIsGWWholePreview(bool value, model::Observer*) {
    if (value) {
        updateGalleryWrapByPreviewType(model::kGWWholePreview);
    }
}

void PreviewAreaPresentationModel::setForObservableIsGWPrintPreview(bool value, model::Observer*) {
    if (value) {
        updateGalleryWrapByPreviewType(1);
    }
}

void PreviewAreaPresentationModel::setForObservableCurrentPageDirection(
    model::PreviewOrientID direction, model::Observer* originator) {
    if (const auto info = getCurrentLayoutInfo()) {
        info->setFromObserverCurrentPageDirection(direction, originator);
    }
}

void PreviewAreaPresentationModel::readGalleryWrapFlags() {
    m_IsGWWholePreview = false;
    m_IsGWPrintPreview = false;
    if (getGalleryWrap()) {
        notifyForViewModelIsGWWholePreviewChanged(true);
        notifyForViewModelIsGWPrintPreviewChanged(true);
        m_IsGWWholePreview = getCurrentGWPreviewType() == model::kGWWholePreview;
        m_IsGWPrintPreview = getCurrentGWPreviewType() == 1;
    }
    notifyForViewModelIsGWWholePreviewChanged(true);
    notifyForViewModelIsGWPrintPreviewChanged(true);
    notifyIsGWWholePreviewChanged(nullptr);
    notifyIsGWPrintPreviewChanged(nullptr);
}

void PreviewAreaPresentationModel::followPageDirection() {
    const auto info = getCurrentLayoutInfo();
    if (info && getCurrentPreviewType() == 0) {
        setForSelfCurrentPageDirection(info->getCurrentPageDirection());
        notifyCurrentPageDirectionChanged(nullptr);
    }
}

// ---- the processor's choice ----

void PreviewAreaPresentationModel::onCurrentLayoutCategoryChanged() {
    setPreviewProcessor(PreviewProcessorFactory::create(
        getImageCacheSystemID(), getCurrentLayoutCategory(), *m_accessor, *m_modifier, *this));
    m_processor->onLayoutCategoryChanged();
}

void PreviewAreaPresentationModel::onCurrentGWPreviewTypeChanged() {
    readGalleryWrapFlags();
    const auto category = getCurrentLayoutCategory();
    if (!category || category->getTypeID() != model::kCategoryGalleryWrap) {
        return;
    }
    setPreviewProcessor(PreviewProcessorFactory::createGWProcessor(
        getImageCacheSystemID(), getCurrentGWPreviewType(), *m_accessor, *m_modifier, *this));
    const auto mediator = getMediator();
    if (const auto service = mediator ? door::gwImageRootImageUpdateService(*mediator) : nullptr) {
        service->updateSplitCount(true);
    }
}

// ---- hooks handed to the processor ----

void PreviewAreaPresentationModel::onImageDraws_100mmChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onImageDraws_100mmChanged);
}

void PreviewAreaPresentationModel::onRectDraws_100mmChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onRectDraws_100mmChanged);
}

void PreviewAreaPresentationModel::onTextDraws_100mmChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onTextDraws_100mmChanged);
}

void PreviewAreaPresentationModel::onLineDraws_100mmChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onLineDraws_100mmChanged);
}

void PreviewAreaPresentationModel::onDisplayArea_gunitChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onDisplayArea_gunitChanged);
}

void PreviewAreaPresentationModel::onAffineTransformChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onAffineTransformChanged);
}

void PreviewAreaPresentationModel::onCurrentZoomPresetChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentZoomPresetChanged);
}

void PreviewAreaPresentationModel::onCurrentPageDirectionChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentPageDirectionChanged);
}

void PreviewAreaPresentationModel::onPaperOrientChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onPaperOrientChanged);
}

void PreviewAreaPresentationModel::onCurrentImageSlotChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentImageSlotChanged);
}

void PreviewAreaPresentationModel::onCurrentImageSlotIsInscribedChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentImageSlotIsInscribedChanged);
}

void PreviewAreaPresentationModel::onIsBorderlessLayoutChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onIsBorderlessLayoutChanged);
}

void PreviewAreaPresentationModel::onCanRollPaperPreviewChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCanRollPaperPreviewChanged);
}

void PreviewAreaPresentationModel::onCurrentPaperSizeChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentPaperSizeChanged);
}

void PreviewAreaPresentationModel::onIsCurrentRotate90AngleChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onIsCurrentRotate90AngleChanged);
}

void PreviewAreaPresentationModel::onRollPaperInfoItemsChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onRollPaperInfoItemsChanged);
}

void PreviewAreaPresentationModel::onCurrentRollPaperIndexChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentRollPaperIndexChanged);
}

void PreviewAreaPresentationModel::onCurrentGWImageChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentGWImageChanged);
}

void PreviewAreaPresentationModel::onCurrentGWFrameChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentGWFrameChanged);
}

void PreviewAreaPresentationModel::onCurrentFrameSize_100mmChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentFrameSize_100mmChanged);
}

void PreviewAreaPresentationModel::onCurrentFrameThickness_100mmChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentFrameThickness_100mmChanged);
}

void PreviewAreaPresentationModel::onCurrentImageSplitChanged() {
    toProcessor(m_processor, &IPreviewProcessor::onCurrentImageSplitChanged);
}

void PreviewAreaPresentationModel::onCurrentPreviewTypeChanged() {
    if (m_processor) {
        m_processor->onCurrentPreviewTypeChanged();
        m_processor->onImageDraws_100mmChanged();
    }
}

void PreviewAreaPresentationModel::onMouseClick(
    const std::shared_ptr<model::MouseEventData>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onMouseClick, event);
}

void PreviewAreaPresentationModel::onMouseDrag(
    const std::shared_ptr<model::MouseEventData>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onMouseDrag, event);
}

void PreviewAreaPresentationModel::onMouseDragEnd(
    const std::shared_ptr<model::MouseEventData>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onMouseDragEnd, event);
}

void PreviewAreaPresentationModel::onMouseUp(const std::shared_ptr<model::MouseEventData>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onMouseUp, event);
}

void PreviewAreaPresentationModel::onMouseLeave(
    const std::shared_ptr<model::MouseEventData>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onMouseLeave, event);
}

void PreviewAreaPresentationModel::onMouseEnter(
    const std::shared_ptr<model::MouseEventData>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onMouseEnter, event);
}

void PreviewAreaPresentationModel::onDraggingOver(
    const std::shared_ptr<DragEventDataPresentationModel>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onDraggingOver, event);
}

void PreviewAreaPresentationModel::onAcceptDrop(
    const std::shared_ptr<DragEventDataPresentationModel>& event) {
    toProcessor(m_processor, &IPreviewProcessor::onAcceptDrop, event);
}

} // namespace qmk::view_model
