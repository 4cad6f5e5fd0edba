// The pattern print window's settings panel: whether the colour-balance
// direction can be chosen (only for the colour-balance pattern in a colour
// mode), the full paper-size change through the print setting's service
// once the user picked a paper, and the reset to the default paper and the
// pattern print defaults, which runs the paper-size change again when the
// reset changed the paper. The user's pattern choices are written inside one
// model operation of the mediator (nothing at all without one), and the two
// pattern flags are one radio pair over the settings' correction type.
#pragma once

#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModelBase.h"

#include <functional>
#include <memory>

namespace qmk::view_model {

class PatternPrintSettingsPanelPresentationModel
    : public PatternPrintSettingsPanelPresentationModelBase {
public:
    using PatternPrintSettingsPanelPresentationModelBase::
        PatternPrintSettingsPanelPresentationModelBase;

    static std::shared_ptr<PatternPrintSettingsPanelPresentationModel>
    create(VisualPresentationModel* parent);

    // The user interface sees both pattern flags pass through false whenever
    // the pattern print settings or their correction type are taken again.
    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;
    void setFromObserverModel(const std::shared_ptr<model::MainModel>& value,
                              model::Observer* originator, bool notifyView) override;

    // The user's choices, each inside one model operation of the mediator.
    void setFromObserverIsColorBalance(bool value, model::Observer* originator,
                                       bool notifyView) override;
    void setFromObserverIsContrast(bool value, model::Observer* originator,
                                   bool notifyView) override;
    void setFromObserverCurrentColorBalanceType(
        std::shared_ptr<PatternPrintColorBalanceTypePresentationModel> value,
        model::Observer* originator, bool notifyView) override;
    void setFromObserverCurrentPatternSize(
        std::shared_ptr<PatternPrintPatternSizePresentationModel> value,
        model::Observer* originator, bool notifyView) override;
    void setFromObserverCurrentParameterSize(
        std::shared_ptr<PatternPrintParameterSizePresentationModel> value,
        model::Observer* originator, bool notifyView) override;

protected:
    // Correction type 0 and 1 as the two flags, and back: true gives the
    // flag's type, false -1 (neither pattern).
    bool convertIsColorBalance(model::PatternPrintCorrectionTypeID type) const override;
    bool convertIsContrast(model::PatternPrintCorrectionTypeID type) const override;
    model::PatternPrintCorrectionTypeID convertBackIsColorBalance(bool value) const override;
    model::PatternPrintCorrectionTypeID convertBackIsContrast(bool value) const override;
    // The flag's correction type into the settings, and the other flag off.
    void setForObservableIsColorBalance(bool value, model::Observer* originator) override;
    void setForObservableIsContrast(bool value, model::Observer* originator) override;

    void onIsColorBalanceChanged() override;
    void onReset() override;
    void onSelectedPaperSize() override;

private:
    // Runs the write inside one model operation of the mediator; false (and
    // nothing run) without one.
    bool operate(const std::function<void()>& write);
    // Both flags false, and the user interface told.
    void passFlagsThroughFalse();
};

} // namespace qmk::view_model
