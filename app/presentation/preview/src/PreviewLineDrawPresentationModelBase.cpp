#include "qmk/presentation/preview/PreviewLineDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewLineDrawPresentationModelBase)

void PreviewLineDrawPresentationModelBase::setLineDraw(
    std::shared_ptr<LineDrawPresentationModel> draw) {
    if (m_LineDraw != draw) {
        setFromObserverLineDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewLineDrawPresentationModelBase::setFromObserverLineDraw(
    std::shared_ptr<LineDrawPresentationModel> draw, model::Observer* originator, bool) {
    setForSelfLineDraw(std::move(draw));
    notifyForViewModelStartPointChanged(true);
    notifyForViewModelEndPointChanged(true);
    notifyForViewModelStrokeChanged(true);
    notifyForViewModelStrokeThicknessChanged(true);
    notifyForViewModelZIndexChanged(true);
    notifyStartPointChanged(originator);
    notifyEndPointChanged(originator);
    notifyStrokeChanged(originator);
    notifyStrokeThicknessChanged(originator);
    notifyZIndexChanged(originator);
    onLineDrawChanged();
}

void PreviewLineDrawPresentationModelBase::setForSelfLineDraw(
    std::shared_ptr<LineDrawPresentationModel> draw) {
    if (m_LineDraw) {
        m_LineDraw->removeObserver(qmkOwnObserver());
    }
    m_LineDraw = std::move(draw);
    if (!m_LineDraw) {
        setForSelfStartPoint(nullptr);
        setForSelfEndPoint(nullptr);
        setForSelfStroke(nullptr);
        setForSelfStrokeThickness(0.0);
        setForSelfZIndex(0);
        return;
    }
    m_LineDraw->addObserver(qmkOwnObserver());
    setForSelfStartPoint(convertStartPoint(m_LineDraw->getStartPoint_100mm()));
    setForSelfEndPoint(convertEndPoint(m_LineDraw->getEndPoint_100mm()));
    setForSelfStroke(m_LineDraw->getStroke());
    setForSelfStrokeThickness(convertStrokeThickness(m_LineDraw->getStrokeThickness()));
    setForSelfZIndex(m_LineDraw->getZIndex());
}

void PreviewLineDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable*,
                                                                  model::Observer* originator) {
    if (originator == qmkOwnObserver() || !m_LineDraw) {
        return;
    }
    namespace pid = model::pid;
    const auto& draw = *m_LineDraw;
    if (id == pid::LineDrawPresentationModel_EndPoint_100mm) {
        setForSelfEndPoint(convertEndPoint(draw.getEndPoint_100mm()));
        notifyForViewModelEndPointChanged(true);
        onEndPointChanged();
    } else if (id == pid::LineDrawPresentationModel_StartPoint_100mm) {
        setForSelfStartPoint(convertStartPoint(draw.getStartPoint_100mm()));
        notifyForViewModelStartPointChanged(true);
        onStartPointChanged();
    } else if (id == pid::LineDrawPresentationModel_Stroke) {
        setForSelfStroke(draw.getStroke());
        notifyForViewModelStrokeChanged(true);
        onStrokeChanged();
    } else if (id == pid::LineDrawPresentationModel_StrokeThickness) {
        setForSelfStrokeThickness(convertStrokeThickness(draw.getStrokeThickness()));
        notifyForViewModelStrokeThicknessChanged(true);
        onStrokeThicknessChanged();
    } else if (id == pid::LineDrawPresentationModel_ZIndex) {
        setForSelfZIndex(draw.getZIndex());
        notifyForViewModelZIndexChanged(true);
        onZIndexChanged();
    }
}

} // namespace qmk::view_model
