#include "PreviewAreaAccessor.h"

#include "PreviewAreaModifier.h"

#include "qmk/core/document/MainModel.h"
#include "qmk/core/layout/DragOperationInfo.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/presentation/preview/IPreviewDragDropOwner.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"

namespace qmk::view_model {

PreviewAreaAccessor::PreviewAreaAccessor(const PreviewAreaPresentationModel& area,
                                         const PreviewAreaModifier& modifier)
    : m_area(area)
    , m_modifier(modifier) {}

IPreviewDragDropOwner* PreviewAreaAccessor::getDragDropOwner() const {
    return m_dragDropOwner.lock().get();
}

std::shared_ptr<model::MainModel> PreviewAreaAccessor::getMainModel() const {
    return m_area.getModel();
}

std::shared_ptr<model::MainMediator> PreviewAreaAccessor::getMainMediator() const {
    return m_area.getMediator();
}

const model::IPrintSettingAccessor* PreviewAreaAccessor::getPrintSettingAccessor() const {
    const auto mainModel = m_area.getModel();
    return mainModel ? mainModel->getPrintSettingAccessor() : nullptr;
}

const model::ILayoutAccessor* PreviewAreaAccessor::getLayoutAccessor() const {
    const auto mainModel = m_area.getModel();
    return mainModel ? mainModel->getLayoutAccessor() : nullptr;
}

const model::IDragOperationInfoAccessor* PreviewAreaAccessor::getDragOperationInfoAccessor() const {
    const auto mainModel = m_area.getModel();
    return mainModel ? mainModel->getDragOperationInfo().get() : nullptr;
}

const model::ILayoutCategoryAccessor* PreviewAreaAccessor::getLayoutCategoryAccessor() const {
    const auto mainModel = m_area.getModel();
    return mainModel ? mainModel->getLayoutCategoryAccessor() : nullptr;
}

const model::IOtherSettingDataAccessor* PreviewAreaAccessor::getOtherSettingDataAccessor() const {
    const auto mainModel = m_area.getModel();
    return mainModel ? mainModel->getOtherSettingData().get() : nullptr;
}

const model::IImageRootAccessor* PreviewAreaAccessor::getImageRootAccessor() const {
    const auto mainModel = m_area.getModel();
    return mainModel ? mainModel->getImageRootAccessor() : nullptr;
}

const model::IGalleryWrapAccessor* PreviewAreaAccessor::getGalleryWrapAccessor() const {
    const auto mainModel = m_area.getModel();
    return mainModel ? mainModel->getGalleryWrapAccessor() : nullptr;
}

const model::IGWFrameSettingAccessor* PreviewAreaAccessor::getGWFrameSettingAccessor() const {
    const auto* galleryWrap = getGalleryWrapAccessor();
    return galleryWrap ? galleryWrap->getFrameSettingAccessor() : nullptr;
}

const model::IGWFrameSetAccessor* PreviewAreaAccessor::getGWFrameSetAccessor() const {
    const auto* galleryWrap = getGalleryWrapAccessor();
    return galleryWrap ? galleryWrap->getFrameSetAccessor() : nullptr;
}

std::shared_ptr<MenuControllerPresentationModel> PreviewAreaAccessor::getMenuController() const {
    return m_area.getMenuController();
}

std::shared_ptr<AffineTransformPresentationModel> PreviewAreaAccessor::getAffineTransform() const {
    return m_area.getAffineTransform();
}

Rotate PreviewAreaAccessor::getPreviewUpsideAngle() const {
    return m_area.getPreviewUpsideAngle();
}

std::shared_ptr<MouseEventHandler> PreviewAreaAccessor::getDragTargetMouseEventHandler() const {
    return m_modifier.dragTarget();
}

IPreviewAccessor::MouseEventHandlerList PreviewAreaAccessor::getMouseCursorEventHandlers() const {
    return m_modifier.cursorHandlers();
}

std::shared_ptr<MouseCursorPresentationModel> PreviewAreaAccessor::getMouseCursor() const {
    return m_area.getMouseCursor();
}

bool PreviewAreaAccessor::getIsAuxiliaryDrawing() const {
    return m_modifier.isAuxiliaryDrawing();
}

IPreviewAccessor::ImageDrawList PreviewAreaAccessor::getImageDraws_100mm() const {
    return m_area.getImageDraws_100mm();
}

IPreviewAccessor::RectDrawList PreviewAreaAccessor::getRectDraws_100mm() const {
    return m_area.getRectDraws_100mm();
}

IPreviewAccessor::TextDrawList PreviewAreaAccessor::getTextDraws_100mm() const {
    return m_area.getTextDraws_100mm();
}

IPreviewAccessor::LineDrawList PreviewAreaAccessor::getLineDraws_100mm() const {
    return m_area.getLineDraws_100mm();
}

std::shared_ptr<RectPresentationModel> PreviewAreaAccessor::getPaperSize() const {
    return m_area.getPaperSize();
}

std::shared_ptr<RectDoublePresentationModel> PreviewAreaAccessor::getDisplayArea_gunit() const {
    return m_area.getDisplayArea_gunit();
}

model::LayoutOrientation PreviewAreaAccessor::getPaperOrient() const {
    return m_area.getPaperOrient();
}

model::PreviewOrientID PreviewAreaAccessor::getCurrentPageDirection() const {
    return m_area.getCurrentPageDirection();
}

ZoomPresetID PreviewAreaAccessor::getCurrentZoomPreset() const {
    return m_area.getCurrentZoomPreset();
}

PreviewTypeID PreviewAreaAccessor::getCurrentPreviewType() const {
    return m_area.getCurrentPreviewType();
}

model::GWPreviewType PreviewAreaAccessor::getCurrentGWPreviewType() const {
    return m_area.getCurrentGWPreviewType();
}

std::shared_ptr<model::PaperSizeInfo> PreviewAreaAccessor::getCurrentPaperSizeInfo() const {
    return m_area.getCurrentPaperSizeInfo();
}

IPreviewAccessor::PreviewImageDrawList PreviewAreaAccessor::getPreviewImageDraws_mm() const {
    return m_area.getPreviewImageDraws_mm();
}

IPreviewAccessor::PreviewRectDrawList PreviewAreaAccessor::getPreviewRectDraws_mm() const {
    return m_area.getPreviewRectDraws_mm();
}

bool PreviewAreaAccessor::getIsSuspendCreateImage() const {
    return m_area.getIsSuspendCreateImage();
}

std::shared_ptr<RectDoublePresentationModel> PreviewAreaAccessor::getDrawArea_gunit() const {
    return m_area.getDrawArea_gunit();
}

bool PreviewAreaAccessor::getCanRollPaperPreview() const {
    return m_area.getCanRollPaperPreview();
}

std::shared_ptr<PaperSizeDataPresentationModel> PreviewAreaAccessor::getCurrentPaperSize() const {
    return m_area.getCurrentPaperSize();
}

std::shared_ptr<Length100mmPresentationModel>
PreviewAreaAccessor::getCurrentFrameThickness_100mm() const {
    return m_area.getCurrentFrameThickness_100mm();
}

std::shared_ptr<Size100mmPresentationModel> PreviewAreaAccessor::getCurrentFrameSize_100mm() const {
    return m_area.getCurrentFrameSize_100mm();
}

bool PreviewAreaAccessor::getCanShowCurrentPaperSizeInformation() const {
    return m_area.getCanShowInformationArea();
}

bool PreviewAreaAccessor::getCanShowCurrentRollPaperInformation() const {
    return m_area.getCanShowInformationArea() && m_area.getCanRollPaperPreview();
}

bool PreviewAreaAccessor::getCanShowFrameSizeAndSpaceInformation() const {
    return m_area.getCanShowInformationArea();
}

} // namespace qmk::view_model
