#include "PreviewAreaModifier.h"

#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/IconDrawPresentationModel.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/ProgressImageDrawPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/framework/RectDrawDoublePresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/presentation/preview/MenuControllerPresentationModel.h"
#include "qmk/presentation/preview/PreviewAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewImageDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationAreaPresentationModel.h"
#include "qmk/presentation/preview/PreviewInformationItemPresentationModel.h"
#include "qmk/presentation/preview/PreviewLineDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewRectDrawPresentationModel.h"
#include "qmk/presentation/preview/PreviewTextDrawPresentationModel.h"

#include <utility>

namespace qmk::view_model {

void PreviewAreaModifier::setIsSuspendCreateImage(bool suspend) {
    m_area.setIsSuspendCreateImage(suspend);
}

void PreviewAreaModifier::setPreviewImageDraws_mm(List<PreviewImageDrawPresentationModel> draws) {
    m_area.setPreviewImageDraws_mm(std::move(draws));
}

void PreviewAreaModifier::setPreviewRectDraws_mm(List<PreviewRectDrawPresentationModel> draws) {
    m_area.setPreviewRectDraws_mm(std::move(draws));
}

void PreviewAreaModifier::setPreviewTextDraws_mm(List<PreviewTextDrawPresentationModel> draws) {
    m_area.setPreviewTextDraws_mm(std::move(draws));
}

void PreviewAreaModifier::setPreviewLineDraws_mm(List<PreviewLineDrawPresentationModel> draws) {
    m_area.setPreviewLineDraws_mm(std::move(draws));
}

void PreviewAreaModifier::setAffineTransform(std::shared_ptr<AffineTransformPresentationModel> t) {
    m_area.setAffineTransform(std::move(t));
}

void PreviewAreaModifier::setAffine_MtoV(std::shared_ptr<AffineTransformPresentationModel> t) {
    m_area.setForSelfAffine_MtoV(std::move(t));
    m_area.notifyForViewModelAffine_MtoVChanged(true);
}

void PreviewAreaModifier::setAuxiliaryDraws_gunit(List<RectDrawDoublePresentationModel> draws) {
    m_area.setAuxiliaryDraws_gunit(std::move(draws));
}

void PreviewAreaModifier::setIconDraws_gunit(List<IconDrawPresentationModel> draws) {
    m_area.setIconDraws_gunit(std::move(draws));
}

void PreviewAreaModifier::setDrawArea_gunit(std::shared_ptr<RectDoublePresentationModel> area) {
    m_area.setDrawArea_gunit(area);
}

void PreviewAreaModifier::setPreviewUpsideAngle(Rotate angle) {
    m_area.setPreviewUpsideAngle(angle);
}

void PreviewAreaModifier::setCurrentPreviewType(PreviewTypeID type) {
    m_area.setCurrentPreviewType(type);
}

void PreviewAreaModifier::setAuxiliaryLineDraws_gunit(List<LineDrawDoublePresentationModel> draws) {
    m_area.setAuxiliaryLineDraws_gunit(std::move(draws));
}

void PreviewAreaModifier::setIsGWPreviewTypeSwitchVisibility(bool visible) {
    m_area.setIsGWPreviewTypeSwitchVisibility(visible);
}

void PreviewAreaModifier::setLeftContent(const std::string& content) {
    if (const auto strip = m_area.getInformationArea()) {
        strip->setLeftContent(content);
    }
}

void PreviewAreaModifier::setRightContent(const std::string& content) {
    if (const auto strip = m_area.getInformationArea()) {
        strip->setRightContent(content);
    }
}

void PreviewAreaModifier::setLeftContentVisibility(bool visible) {
    if (const auto strip = m_area.getInformationArea()) {
        strip->setLeftContentVisibility(visible);
    }
}

void PreviewAreaModifier::setRightContentVisibility(bool visible) {
    if (const auto strip = m_area.getInformationArea()) {
        strip->setRightContentVisibility(visible);
    }
}

void PreviewAreaModifier::setLeftContentItem(
    std::shared_ptr<PreviewInformationItemPresentationModel> item) {
    if (const auto strip = m_area.getInformationArea()) {
        strip->setLeftContentItem(std::move(item));
    }
}

void PreviewAreaModifier::setRightContentItem(
    std::shared_ptr<PreviewInformationItemPresentationModel> item) {
    if (const auto strip = m_area.getInformationArea()) {
        strip->setRightContentItem(std::move(item));
    }
}

void PreviewAreaModifier::setBackgroundColor(std::shared_ptr<RgbaColorPresentationModel> color) {
    m_area.setBackgroundColor(std::move(color));
}

void PreviewAreaModifier::setLeftMenuProcessor(
    std::shared_ptr<IPreviewFloatingMenuProcessor> processor) {
    if (const auto controller = m_area.getMenuController()) {
        controller->setPreviewFloatingMenuProcessor(processor);
    }
}

void PreviewAreaModifier::setProgressDraws_gunit(List<ProgressImageDrawPresentationModel> draws) {
    m_area.setProgressDraws_gunit(std::move(draws));
}

} // namespace qmk::view_model
