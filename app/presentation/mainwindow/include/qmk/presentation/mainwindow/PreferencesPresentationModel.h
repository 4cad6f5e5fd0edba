// The presentation model that carries the main window's arrangement from one
// run to the next: the window layout, the preview type and the areas'
// expanded states. It reads them from the standard preference store when it
// is made, hands them to the main window and its areas as soon as they are
// bound, and writes every later change the user makes there back into the
// store at once. One per process, held by the application presentation
// model, which hands itself over as owner; it holds what it observes weakly.
// Main thread only.
#pragma once

// The base is generated from PreferencesPresentationModel.pm.
#include "qmk/presentation/mainwindow/PreferencesPresentationModelBase.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class PreferencesPresentationModel : public PreferencesPresentationModelBase {
public:
    // Made with the stored values read.
    static std::shared_ptr<PreferencesPresentationModel> create();

    // Reads the eleven stored values from the standard store.
    void readStoredValues();

    // Keeps the bindings in step, then takes back what the bound objects
    // changed; what this object caused itself is ignored.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    // Each bound object receives its stored values; the main window's
    // binding also records its two area states.
    void onMainWindowChanged() override;
    void onPreviewAreaChanged() override;
    void onPrintSettingsAreaChanged() override;
    void onLayoutSettingsAreaChanged() override;
    void onTextSettingsAreaChanged() override;
    void onGwFrameSettingsAreaChanged() override;

    // The pushes: the target's set-from-observer setter, this object as
    // originator, so that its announcement is not taken back.
    void setForObservableMainWindowLayout(int32_t value, model::Observer* originator) override;
    void setForObservableIsFavoriteAreaExpanded(bool value, model::Observer* originator) override;
    void setForObservableIsPrintSettingsAreaExpanded(bool value,
                                                     model::Observer* originator) override;
    void setForObservableIsLayoutSettingsAreaExpanded(bool value,
                                                      model::Observer* originator) override;
    void setForObservableIsTextSettingsAreaExpanded(bool value,
                                                    model::Observer* originator) override;
    void setForObservablePreviewType(int32_t value, model::Observer* originator) override;
    void setForObservableIsGWFrameSettingsAreaExpanded(bool value,
                                                       model::Observer* originator) override;

    // Every change of a stored value is written into the store.
    void onMainWindowLayoutChanged() override;
    void onIsThumbnailAreaExpandedChanged() override;
    void onIsSettingsAreaExpandedChanged() override;
    void onIsFavoriteAreaExpandedChanged() override;
    void onIsColorSettingsAreaExpandedChanged() override;
    void onIsPrintSettingsAreaExpandedChanged() override;
    void onIsLayoutSettingsAreaExpandedChanged() override;
    void onIsColorManagementSettingsAreaExpandedChanged() override;
    void onIsTextSettingsAreaExpandedChanged() override;
    void onPreviewTypeChanged() override;
    void onIsGWFrameSettingsAreaExpandedChanged() override;

private:
    // A value a bound object announced: stored (the set-for-self path) and
    // written, never pushed again; nothing for any other identifier.
    void takeBack(model::PropertyId id);
};

} // namespace qmk::view_model
