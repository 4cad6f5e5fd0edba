/*
 * Holds the tone curve and a copy of its anchors, and keeps the two in step in both directions. A
 * new curve or a notice from the held one refreshes the copy, while setFromObserverAnchors writes
 * the copy first and passes it on to the curve. Each of these paths ends up calling
 * onAnchorsChanged, where the editor rebuilds what it shows.
 */
#include "qmk/presentation/color/ToneCurvePresentationModelBase.h"

#include "qmk/color/ColorPropertyIds.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ToneCurvePresentationModelBase)

void ToneCurvePresentationModelBase::setFromObserverModel(std::shared_ptr<model::ToneCurve> curve,
                                                          model::Observer*, bool) {
    if (m_Model) {
        m_Model->removeObserver(qmkOwnObserver());
    }
    m_Model = std::move(curve);
    if (m_Model) {
        m_Model->addObserver(qmkOwnObserver());
    }
    // Copied before the callbacks run, since they work from m_Anchors; without a curve it becomes
    // empty.
    m_Anchors = m_Model ? m_Model->getAnchors() : model::Anchors{};
    notifyForViewModelAnchorsChanged(true);
    onAnchorsChanged();
    onModelChanged();
}

void ToneCurvePresentationModelBase::setFromObserverAnchors(model::Anchors anchors,
                                                            model::Observer*, bool notifyView) {
    m_Anchors = std::move(anchors);
    notifyForViewModelAnchorsChanged(notifyView);
    if (m_Model) {
        // Passing its own observer marks this object as the originator, so recievePropertyChanged
        // drops the echo. That is why onAnchorsChanged is called directly below.
        m_Model->setFromObserverAnchors(m_Anchors, qmkOwnObserver());
    }
    onAnchorsChanged();
}

// What each announced identifier does.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(ToneCurvePresentationModelBase) = {
    QMK_PM_ON_HELD(ToneCurve_Anchors, self.m_Model, {
        self.m_Anchors = holder->getAnchors();
        self.notifyForViewModelAnchorsChanged(true);
        self.onAnchorsChanged();
    })
};
// clang-format on

void ToneCurvePresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                            model::Observable* source,
                                                            model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
