#include "qmk/presentation/preview/PreviewRectDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewRectDrawPresentationModelBase)

void PreviewRectDrawPresentationModelBase::setRectDraw(
    std::shared_ptr<RectDrawPresentationModel> draw) {
    if (m_RectDraw != draw) {
        setFromObserverRectDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewRectDrawPresentationModelBase::setFromObserverRectDraw(
    std::shared_ptr<RectDrawPresentationModel> draw, model::Observer* originator, bool) {
    setForSelfRectDraw(std::move(draw));
    notifyForViewModelDstRectChanged(true);
    notifyForViewModelStrokeChanged(true);
    notifyForViewModelStrokeThicknessChanged(true);
    notifyForViewModelFillChanged(true);
    notifyForViewModelZIndexChanged(true);
    notifyDstRectChanged(originator);
    notifyStrokeChanged(originator);
    notifyStrokeThicknessChanged(originator);
    notifyFillChanged(originator);
    notifyZIndexChanged(originator);
    onRectDrawChanged();
}

void PreviewRectDrawPresentationModelBase::setForSelfRectDraw(
    std::shared_ptr<RectDrawPresentationModel> draw) {
    if (m_RectDraw) {
        m_RectDraw->removeObserver(qmkOwnObserver());
    }
    m_RectDraw = std::move(draw);
    if (!m_RectDraw) {
        setForSelfDstRect(nullptr);
        setForSelfStroke(nullptr);
        setForSelfStrokeThickness(0);
        setForSelfFill(nullptr);
        setForSelfZIndex(0);
        return;
    }
    m_RectDraw->addObserver(qmkOwnObserver());
    setForSelfDstRect(convertDstRect(m_RectDraw->getDstRect()));
    setForSelfStroke(m_RectDraw->getStroke());
    setForSelfStrokeThickness(m_RectDraw->getStrokeThickness());
    setForSelfFill(m_RectDraw->getFill());
    setForSelfZIndex(m_RectDraw->getZIndex());
}

void PreviewRectDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable*,
                                                                  model::Observer* originator) {
    if (originator == qmkOwnObserver() || !m_RectDraw) {
        return;
    }
    namespace pid = model::pid;
    const auto& draw = *m_RectDraw;
    if (id == pid::RectDrawPresentationModel_DstRect) {
        setForSelfDstRect(convertDstRect(draw.getDstRect()));
        notifyForViewModelDstRectChanged(true);
        onDstRectChanged();
    } else if (id == pid::RectDrawPresentationModel_Fill) {
        setForSelfFill(draw.getFill());
        notifyForViewModelFillChanged(true);
        onFillChanged();
    } else if (id == pid::RectDrawPresentationModel_Stroke) {
        setForSelfStroke(draw.getStroke());
        notifyForViewModelStrokeChanged(true);
        onStrokeChanged();
    } else if (id == pid::RectDrawPresentationModel_StrokeThickness) {
        setForSelfStrokeThickness(draw.getStrokeThickness());
        notifyForViewModelStrokeThicknessChanged(true);
        onStrokeThicknessChanged();
    } else if (id == pid::RectDrawPresentationModel_ZIndex) {
        setForSelfZIndex(draw.getZIndex());
        notifyForViewModelZIndexChanged(true);
        onZIndexChanged();
    }
}

} // namespace qmk::view_model
