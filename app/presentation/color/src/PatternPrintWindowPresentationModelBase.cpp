/*
 * Keeps the window's mediator, render and draw lists in step with the main model. Setting a model
 * moves this object's observer to it and then rebinds everything derived from it. Later notices
 * reach recievePropertyChanged, which passes them to the receiver table, and the table calls the
 * same bind functions. Both draw lists come from the render, so a new render rebuilds the two of
 * them, while a contents notice rebuilds just the list it names.
 */
#include "qmk/presentation/color/PatternPrintWindowPresentationModelBase.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/mediator/MediatorPropertyIds.h"
#include "qmk/presentation/color/ColorSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/framework/ImageDrawPresentationModel.h"
#include "qmk/presentation/framework/TextDrawPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintConfirmWindowPresentationModel.h"
#include "qmk/presentation/printerhistory/PrintProgressWindowPresentationModel.h"
#include "qmk/printjob/PrintJobPropertyIds.h"
#include "qmk/printjob/Render.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PatternPrintWindowPresentationModelBase)

void PatternPrintWindowPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    // Setting the model already held does nothing, so no callbacks run again.
    if (model != m_Model.lock()) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void PatternPrintWindowPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*, bool) {
    // The model is held weakly: if it has already been destroyed, lock gives null and there is no
    // observer to take off.
    if (auto old = m_Model.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    m_Model = model;
    if (model) {
        model->addObserver(qmkOwnObserver());
    }
    // The mediator and render are bound before onModelChanged, so a handler there already sees the
    // values of the new model.
    bindMediator();
    bindRender(true);
    onModelChanged();
}

void PatternPrintWindowPresentationModelBase::setColorSettingsPanel(
    std::shared_ptr<ColorSettingsPanelUserControlPresentationModel> panel) {
    // The early return also keeps the observer from being removed and added again for the same
    // panel.
    if (panel == m_ColorSettingsPanel) {
        return;
    }
    if (m_ColorSettingsPanel) {
        m_ColorSettingsPanel->removeObserver(qmkOwnObserver());
    }
    m_ColorSettingsPanel = std::move(panel);
    if (m_ColorSettingsPanel) {
        m_ColorSettingsPanel->addObserver(qmkOwnObserver());
    }
    notifyForViewModelColorSettingsPanelChanged(true);
    onColorSettingsPanelChanged();
}

void PatternPrintWindowPresentationModelBase::bindMediator() {
    const auto model = getModel();
    setForSelfMediator(model ? model->getMediator() : nullptr);
    onMediatorChanged();
}

// The values are replaced whatever notify says; the flag decides just whether the three callbacks
// at the end run. Without a model the render is null and both lists become empty.
void PatternPrintWindowPresentationModelBase::bindRender(bool notify) {
    const auto model = getModel();
    const auto render = model ? model->getRender() : nullptr;
    setForSelfRender(render);
    setForSelfImageDraws_100mm(
        render ? ImageDrawPresentationModel::convert(render->getImageDrawContents())
               : ImageDrawPresentationModels{});
    setForSelfTextDraws_100mm(
        render ? TextDrawPresentationModel::convert(render->getTextDrawContents())
               : TextDrawPresentationModels{});
    // Callbacks wait until the render and both lists are replaced, so a handler for one never sees
    // the others from the old render.
    if (notify) {
        onImageDraws_100mmChanged();
        onTextDraws_100mmChanged();
        onRenderChanged();
    }
}

// Works from the render already held, not from the model's, since here the contents changed and
// not the render itself.
void PatternPrintWindowPresentationModelBase::bindImageDraws() {
    const auto render = getRender();
    setForSelfImageDraws_100mm(
        render ? ImageDrawPresentationModel::convert(render->getImageDrawContents())
               : ImageDrawPresentationModels{});
    onImageDraws_100mmChanged();
}

void PatternPrintWindowPresentationModelBase::bindTextDraws() {
    const auto render = getRender();
    setForSelfTextDraws_100mm(
        render ? TextDrawPresentationModel::convert(render->getTextDrawContents())
               : TextDrawPresentationModels{});
    onTextDraws_100mmChanged();
}

// The observer leaves the old draws before the list is overwritten, as afterwards they could no
// longer be reached. Null entries are allowed and skipped.
void PatternPrintWindowPresentationModelBase::setForSelfImageDraws_100mm(
    ImageDrawPresentationModels draws) {
    for (const auto& draw : m_ImageDraws_100mm) {
        if (draw) {
            draw->removeObserver(qmkOwnObserver());
        }
    }
    m_ImageDraws_100mm = std::move(draws);
    for (const auto& draw : m_ImageDraws_100mm) {
        if (draw) {
            draw->addObserver(qmkOwnObserver());
        }
    }
}

// What each announced identifier does while the window has its model.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PatternPrintWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(MainModel_Mediator, self.getModel(), { self.bindMediator(); })
    QMK_PM_ON_HELD(MainModel_Render, self.getModel(), { self.bindRender(true); })
    QMK_PM_ON(Render_ImageDrawContents, {
        if (self.getModel() && self.getRender()) {
            // The render may still be held after the weakly held model is gone, so both are tested
            // before rebuilding.
            self.bindImageDraws();
        }
    })
    QMK_PM_ON(Render_TextDrawContents, {
        if (self.getModel() && self.getRender()) {
            self.bindTextDraws();
        }
    })
};
// clang-format on

void PatternPrintWindowPresentationModelBase::recievePropertyChanged(model::PropertyId id,
                                                                     model::Observable* source,
                                                                     model::Observer* originator) {
    // Notices that this object caused itself are dropped, since the setter that caused them does
    // its own updating.
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
