/*
 * Mirrors a line draw's points, stroke, thickness and z-index into an item and follows the draw as
 * its observer. Replacing the draw refreshes all five values and announces them together, while a
 * change inside the held draw refreshes just the value its property id names. Points and thickness
 * pass through convert functions; stroke and z-index are taken over as they are.
 */
#include "qmk/presentation/preview/PreviewLineDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/LineDrawPresentationModel.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewLineDrawPresentationModelBase)

void PreviewLineDrawPresentationModelBase::setLineDraw(
    std::shared_ptr<LineDrawPresentationModel> draw) {
    // Compares pointers, so setting the held draw again causes neither a new registration nor any
    // notification.
    if (m_LineDraw != draw) {
        setFromObserverLineDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewLineDrawPresentationModelBase::setFromObserverLineDraw(
    std::shared_ptr<LineDrawPresentationModel> draw, model::Observer* originator, bool) {
    // Runs before the notifications so that whoever reacts to the first one already reads the new
    // draw's values for all the others.
    setForSelfLineDraw(std::move(draw));
    notifyForViewModelStartPointChanged(true);
    notifyForViewModelEndPointChanged(true);
    notifyForViewModelStrokeChanged(true);
    notifyForViewModelStrokeThicknessChanged(true);
    notifyForViewModelZIndexChanged(true);
    // Observers are told after the view, with the originator passed along so that a receiver can
    // recognise its own change, as recievePropertyChanged does here.
    notifyStartPointChanged(originator);
    notifyEndPointChanged(originator);
    notifyStrokeChanged(originator);
    notifyStrokeThicknessChanged(originator);
    notifyZIndexChanged(originator);
    // Comes last, when the values are stored and announced.
    onLineDrawChanged();
}

void PreviewLineDrawPresentationModelBase::setForSelfLineDraw(
    std::shared_ptr<LineDrawPresentationModel> draw) {
    // The old draw is left while the pointer still refers to it; otherwise its later changes would
    // be received as if they came from the new one.
    if (m_LineDraw) {
        m_LineDraw->removeObserver(qmkOwnObserver());
    }
    m_LineDraw = std::move(draw);
    // Without a draw the item falls back to null points and stroke, thickness 0.0 and z-index 0,
    // and registers nowhere.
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

// What the held line draw's announcements do; recievePropertyChanged runs them
// only while a draw is held.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PreviewLineDrawPresentationModelBase) = {
    QMK_PM_ON(LineDrawPresentationModel_EndPoint_100mm, {
        self.setForSelfEndPoint(self.convertEndPoint(self.m_LineDraw->getEndPoint_100mm()));
        self.notifyForViewModelEndPointChanged(true);
        self.onEndPointChanged();
    })
    QMK_PM_ON(LineDrawPresentationModel_StartPoint_100mm, {
        self.setForSelfStartPoint(self.convertStartPoint(self.m_LineDraw->getStartPoint_100mm()));
        self.notifyForViewModelStartPointChanged(true);
        self.onStartPointChanged();
    })
    QMK_PM_ON(LineDrawPresentationModel_Stroke, {
        self.setForSelfStroke(self.m_LineDraw->getStroke());
        self.notifyForViewModelStrokeChanged(true);
        self.onStrokeChanged();
    })
    QMK_PM_ON(LineDrawPresentationModel_StrokeThickness, {
        self.setForSelfStrokeThickness(
            self.convertStrokeThickness(self.m_LineDraw->getStrokeThickness()));
        self.notifyForViewModelStrokeThicknessChanged(true);
        self.onStrokeThicknessChanged();
    })
    QMK_PM_ON(LineDrawPresentationModel_ZIndex, {
        self.setForSelfZIndex(self.m_LineDraw->getZIndex());
        self.notifyForViewModelZIndexChanged(true);
        self.onZIndexChanged();
    })
};
// clang-format on

void PreviewLineDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable* source,
                                                                  model::Observer* originator) {
    // Skips changes that carry this item's own observer as originator, which would otherwise echo
    // back. The receivers dereference m_LineDraw without a test, so the null check here is their
    // precondition.
    if (originator == qmkOwnObserver() || !m_LineDraw) {
        return;
    }
    // The matching receiver stores one value, tells the view and calls that value's hook; unlike a
    // swap of the draw, it does not call the notify functions that take an originator.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
