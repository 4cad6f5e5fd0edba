#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"

#include "qmk/core/Container.h"
#include "qmk/core/DragOperationInfo.h"
#include "qmk/core/GWImageRootImageUpdateService.h"
#include "qmk/core/GWPreviewTypeUpdateService.h"
#include "qmk/core/MainMediator.h"
#include "qmk/core/MainModel.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/preview/IPreviewDragDropOwner.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAffineTransformFactory.h"
#include "qmk/presentation/preview/PreviewProcessorFactory.h"

#include <utility>

namespace qmk::view_model {

PreviewAreaPresentationModel::~PreviewAreaPresentationModel() {
    m_processor.reset();
    m_unitConvert.reset();
    m_unitConvertTransform.reset();
    m_cursorHandlers.clear();
    m_dragTarget.reset();
}

std::shared_ptr<PreviewAreaPresentationModel>
PreviewAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PreviewAreaPresentationModel, PreviewAreaPresentationModelBase>(
        parent);
}

void PreviewAreaPresentationModel::initialize() {
    PreviewAreaPresentationModelBase::initialize();
    PreviewAreaPresentationModelBase::setDrawArea_gunit(RectDoublePresentationModel::create());
    setDisplayArea_gunit(RectDoublePresentationModel::create());
    setCurrentPageDirection(0);
    setCurrentPreviewType(0);
    m_unitConvertTransform = PreviewAffineTransformFactory::create100mmToGunitConvertUnit();
    // The same scale as a presentation model, for the drawing items.
    m_unitConvert = AffineTransformPresentationModel::create();
    m_unitConvert->scale(PreviewAffineTransformFactory::scalingPerHundredth(1.0),
                         PreviewAffineTransformFactory::scalingPerHundredth(1.0));
    if (const auto controller = PreviewAreaPresentationModelBase::getMenuController()) {
        controller->setUnitConvertAffine(m_unitConvertTransform);
    }
}

// ---- forwards ----

void PreviewAreaPresentationModel::updateImages() {
    if (m_processor) {
        m_processor->updateImages();
    }
}

void PreviewAreaPresentationModel::closeLeftClickMenu() {
    if (m_processor) {
        m_processor->closeLeftClickMenu();
    }
}

void PreviewAreaPresentationModel::updatePreviewType() {
    if (m_processor) {
        m_processor->updatePreviewType();
    }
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
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    if (const auto service = container ? container->gwPreviewTypeUpdateService() : nullptr) {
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

void PreviewAreaPresentationModel::recievePropertyChanged(model::PropertyId id,
                                                          model::Observable* source,
                                                          model::Observer* originator) {
    PreviewAreaPresentationModelBase::recievePropertyChanged(id, source, originator);
    if (id == model::pid::RectDoublePresentationModel_Width ||
        id == model::pid::RectDoublePresentationModel_Height) {
        onDisplayArea_gunitChanged();
    }
}

// ---- the processor's choice ----

void PreviewAreaPresentationModel::onCurrentLayoutCategoryChanged() {
    setPreviewProcessor(PreviewProcessorFactory::create(
        getImageCacheSystemID(), getCurrentLayoutCategory(), *this, *this, *this));
    m_processor->onLayoutCategoryChanged();
}

void PreviewAreaPresentationModel::onCurrentGWPreviewTypeChanged() {
    const auto category = getCurrentLayoutCategory();
    if (!category || category->getTypeID() != model::kCategoryGalleryWrap) {
        return;
    }
    setPreviewProcessor(PreviewProcessorFactory::createGWProcessor(
        getImageCacheSystemID(), PreviewAreaPresentationModelBase::getCurrentGWPreviewType(), *this,
        *this, *this));
    const auto mediator = getMediator();
    const auto container = mediator ? mediator->serviceContainer() : nullptr;
    if (const auto service = container ? container->gwImageRootImageUpdateService() : nullptr) {
        service->updateSplitCount(true);
    }
}

// ---- IPreviewAccessor ----

IPreviewDragDropOwner* PreviewAreaPresentationModel::getDragDropOwner() const {
    return m_dragDropOwner.lock().get();
}

const model::IPrintSettingAccessor* PreviewAreaPresentationModel::getPrintSettingAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getPrintSettingAccessor() : nullptr;
}

const model::ILayoutAccessor* PreviewAreaPresentationModel::getLayoutAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getLayoutAccessor() : nullptr;
}

const model::IDragOperationInfoAccessor*
PreviewAreaPresentationModel::getDragOperationInfoAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getDragOperationInfo().get() : nullptr;
}

const model::ILayoutCategoryAccessor*
PreviewAreaPresentationModel::getLayoutCategoryAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getLayoutCategoryAccessor() : nullptr;
}

const model::IOtherSettingDataAccessor*
PreviewAreaPresentationModel::getOtherSettingDataAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getOtherSettingData().get() : nullptr;
}

const model::IImageRootAccessor* PreviewAreaPresentationModel::getImageRootAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getImageRootAccessor() : nullptr;
}

const model::IGalleryWrapAccessor* PreviewAreaPresentationModel::getGalleryWrapAccessor() const {
    const auto mainModel = getModel();
    return mainModel ? mainModel->getGalleryWrapAccessor() : nullptr;
}

const model::IGWFrameSettingAccessor*
PreviewAreaPresentationModel::getGWFrameSettingAccessor() const {
    const auto* galleryWrap = getGalleryWrapAccessor();
    return galleryWrap ? galleryWrap->getFrameSettingAccessor() : nullptr;
}

const model::IGWFrameSetAccessor* PreviewAreaPresentationModel::getGWFrameSetAccessor() const {
    const auto* galleryWrap = getGalleryWrapAccessor();
    return galleryWrap ? galleryWrap->getFrameSetAccessor() : nullptr;
}

// ---- IPreviewModifier ----

void PreviewAreaPresentationModel::setAffine_MtoV(
    std::shared_ptr<AffineTransformPresentationModel> t) {
    m_Affine_MtoV = std::move(t);
    notifyForViewModelAffine_MtoVChanged(true);
}

void PreviewAreaPresentationModel::setLeftContent(const std::string& content) {
    if (const auto area = getInformationArea()) {
        area->setLeftContent(content);
    }
}

void PreviewAreaPresentationModel::setRightContent(const std::string& content) {
    if (const auto area = getInformationArea()) {
        area->setRightContent(content);
    }
}

void PreviewAreaPresentationModel::setLeftContentVisibility(bool visible) {
    if (const auto area = getInformationArea()) {
        area->setLeftContentVisibility(visible);
    }
}

void PreviewAreaPresentationModel::setRightContentVisibility(bool visible) {
    if (const auto area = getInformationArea()) {
        area->setRightContentVisibility(visible);
    }
}

void PreviewAreaPresentationModel::setLeftContentItem(
    std::shared_ptr<PreviewInformationItemPresentationModel> item) {
    if (const auto area = getInformationArea()) {
        area->setLeftContentItem(std::move(item));
    }
}

void PreviewAreaPresentationModel::setRightContentItem(
    std::shared_ptr<PreviewInformationItemPresentationModel> item) {
    if (const auto area = getInformationArea()) {
        area->setRightContentItem(std::move(item));
    }
}

void PreviewAreaPresentationModel::setLeftMenuProcessor(
    std::shared_ptr<IPreviewFloatingMenuProcessor> processor) {
    if (const auto controller = PreviewAreaPresentationModelBase::getMenuController()) {
        controller->setPreviewFloatingMenuProcessor(processor);
    }
}

// ---- hooks handed to the processor ----

#define QMK_PREVIEW_AREA_FORWARD_(Hook)                                                            \
    void PreviewAreaPresentationModel::Hook() {                                                    \
        if (m_processor) {                                                                         \
            m_processor->Hook();                                                                   \
        }                                                                                          \
    }

QMK_PREVIEW_AREA_FORWARD_(onImageDraws_100mmChanged)
QMK_PREVIEW_AREA_FORWARD_(onRectDraws_100mmChanged)
QMK_PREVIEW_AREA_FORWARD_(onTextDraws_100mmChanged)
QMK_PREVIEW_AREA_FORWARD_(onLineDraws_100mmChanged)
QMK_PREVIEW_AREA_FORWARD_(onDisplayArea_gunitChanged)
QMK_PREVIEW_AREA_FORWARD_(onAffineTransformChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentZoomPresetChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentPageDirectionChanged)
QMK_PREVIEW_AREA_FORWARD_(onPaperOrientChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentImageSlotChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentImageSlotIsInscribedChanged)
QMK_PREVIEW_AREA_FORWARD_(onIsBorderlessLayoutChanged)
QMK_PREVIEW_AREA_FORWARD_(onCanRollPaperPreviewChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentPaperSizeChanged)
QMK_PREVIEW_AREA_FORWARD_(onIsCurrentRotate90AngleChanged)
QMK_PREVIEW_AREA_FORWARD_(onRollPaperInfoItemsChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentRollPaperIndexChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentGWImageChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentGWFrameChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentFrameSize_100mmChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentFrameThickness_100mmChanged)
QMK_PREVIEW_AREA_FORWARD_(onCurrentImageSplitChanged)

#undef QMK_PREVIEW_AREA_FORWARD_

void PreviewAreaPresentationModel::onCurrentPreviewTypeChanged() {
    if (m_processor) {
        m_processor->onCurrentPreviewTypeChanged();
        m_processor->onImageDraws_100mmChanged();
    }
}

#define QMK_PREVIEW_AREA_FORWARD_EVENT_(Hook, Event)                                               \
    void PreviewAreaPresentationModel::Hook(const std::shared_ptr<Event>& event) {                 \
        if (m_processor) {                                                                         \
            m_processor->Hook(event);                                                              \
        }                                                                                          \
    }

QMK_PREVIEW_AREA_FORWARD_EVENT_(onMouseClick, model::MouseEventData)
QMK_PREVIEW_AREA_FORWARD_EVENT_(onMouseDrag, model::MouseEventData)
QMK_PREVIEW_AREA_FORWARD_EVENT_(onMouseDragEnd, model::MouseEventData)
QMK_PREVIEW_AREA_FORWARD_EVENT_(onMouseUp, model::MouseEventData)
QMK_PREVIEW_AREA_FORWARD_EVENT_(onMouseLeave, model::MouseEventData)
QMK_PREVIEW_AREA_FORWARD_EVENT_(onMouseEnter, model::MouseEventData)
QMK_PREVIEW_AREA_FORWARD_EVENT_(onDraggingOver, DragEventDataPresentationModel)
QMK_PREVIEW_AREA_FORWARD_EVENT_(onAcceptDrop, DragEventDataPresentationModel)

#undef QMK_PREVIEW_AREA_FORWARD_EVENT_

} // namespace qmk::view_model
