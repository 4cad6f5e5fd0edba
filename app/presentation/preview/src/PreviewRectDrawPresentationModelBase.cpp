/*
 * Mirrors a rectangle draw's destination, stroke, thickness, fill and z-index into an item and
 * observes the draw for changes. A new draw is stored, registered with and copied first, then
 * announced to the view, then to the observers, and the hook runs at the end. Only the destination
 * rectangle is converted on the way; the other four values are taken over unchanged.
 */
#include "qmk/presentation/preview/PreviewRectDrawPresentationModelBase.h"

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/RectDrawPresentationModel.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PreviewRectDrawPresentationModelBase)

void PreviewRectDrawPresentationModelBase::setRectDraw(
    std::shared_ptr<RectDrawPresentationModel> draw) {
    // The same pointer is ignored, which avoids announcing five values that did not change.
    if (m_RectDraw != draw) {
        setFromObserverRectDraw(std::move(draw), qmkOwnObserver(), true);
    }
}

void PreviewRectDrawPresentationModelBase::setFromObserverRectDraw(
    std::shared_ptr<RectDrawPresentationModel> draw, model::Observer* originator, bool) {
    // Completes the whole swap before anyone is told, so a listener reading the fill during the
    // rectangle's notification gets the new draw's fill.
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
    // Leaves the old draw before m_RectDraw is overwritten, since afterwards there may be no
    // pointer left to unregister with.
    if (m_RectDraw) {
        m_RectDraw->removeObserver(qmkOwnObserver());
    }
    m_RectDraw = std::move(draw);
    // Clearing resets the five values to null or 0 and returns before the registration, which
    // would need a draw.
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
    // Copied without conversion, unlike a line draw's thickness, which goes through the unit
    // transform.
    setForSelfStrokeThickness(m_RectDraw->getStrokeThickness());
    setForSelfFill(m_RectDraw->getFill());
    setForSelfZIndex(m_RectDraw->getZIndex());
}

// What the held rectangle draw's announcements do; recievePropertyChanged runs
// them only while a draw is held.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PreviewRectDrawPresentationModelBase) = {
    QMK_PM_ON(RectDrawPresentationModel_DstRect, {
        self.setForSelfDstRect(self.convertDstRect(self.m_RectDraw->getDstRect()));
        self.notifyForViewModelDstRectChanged(true);
        self.onDstRectChanged();
    })
    QMK_PM_ON(RectDrawPresentationModel_Fill, {
        self.setForSelfFill(self.m_RectDraw->getFill());
        self.notifyForViewModelFillChanged(true);
        self.onFillChanged();
    })
    QMK_PM_ON(RectDrawPresentationModel_Stroke, {
        self.setForSelfStroke(self.m_RectDraw->getStroke());
        self.notifyForViewModelStrokeChanged(true);
        self.onStrokeChanged();
    })
    QMK_PM_ON(RectDrawPresentationModel_StrokeThickness, {
        self.setForSelfStrokeThickness(self.m_RectDraw->getStrokeThickness());
        self.notifyForViewModelStrokeThicknessChanged(true);
        self.onStrokeThicknessChanged();
    })
    QMK_PM_ON(RectDrawPresentationModel_ZIndex, {
        self.setForSelfZIndex(self.m_RectDraw->getZIndex());
        self.notifyForViewModelZIndexChanged(true);
        self.onZIndexChanged();
    })
};
// clang-format on

void PreviewRectDrawPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                  model::Observable* source,
                                                                  model::Observer* originator) {
    // Stops the item from reacting to changes it made itself, and guarantees the receivers a draw,
    // since they use m_RectDraw without testing it.
    if (originator == qmkOwnObserver() || !m_RectDraw) {
        return;
    }
    // Runs the receiver for this id, which refreshes a single value; for DstRect that means
    // converting the rectangle again before the view is told.
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
