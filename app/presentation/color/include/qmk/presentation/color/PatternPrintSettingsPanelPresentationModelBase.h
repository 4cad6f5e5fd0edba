// The generated part of the pattern print settings panel: the pattern print
// model it shows (held weakly and observed) with its mediator, printer,
// print setting, colour management, pattern print settings and corrections;
// the paper-size rows of the print setting, the pattern kind (colour balance
// or brightness and contrast), the colour-balance direction, the pattern and
// the parameter size with their rows; and the label and enablement of the
// colour-balance choice that the window sets.
//
// Binding the model re-binds every object below it, then calls the
// callbacks of the paper-size and pattern properties and runs the hooks in a
// fixed order. A change of a bound object re-reads what it concerns from
// the object the panel holds; what the panel wrote itself is ignored. The
// user's pattern choices are written back inside one model operation of
// the mediator (nothing at all without one); the user's paper is only kept
// here until the paper-size selection command applies it. Main thread only.
#pragma once

#include "qmk/layoutgen/PatternPrintDefinitions.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/ViewPresentationModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {
class ColorManagement;
class CorrectionSettings;
class MainMediator;
class MainModel;
class PatternPrintSettings;
class PrintSetting;
class Printer;
} // namespace qmk::model

namespace qmk::view_model {

class PaperSizeDataPresentationModel;
class PatternPrintColorBalanceTypePresentationModel;
class PatternPrintParameterSizePresentationModel;
class PatternPrintPatternSizePresentationModel;

using PaperSizeDataPresentationModels =
    std::vector<std::shared_ptr<PaperSizeDataPresentationModel>>;
using PatternPrintColorBalanceTypePresentationModels =
    std::vector<std::shared_ptr<PatternPrintColorBalanceTypePresentationModel>>;
using PatternPrintPatternSizePresentationModels =
    std::vector<std::shared_ptr<PatternPrintPatternSizePresentationModel>>;
using PatternPrintParameterSizePresentationModels =
    std::vector<std::shared_ptr<PatternPrintParameterSizePresentationModel>>;

class PatternPrintSettingsPanelPresentationModelBase : public ViewPresentationModel,
                                                       public model::Observer {
    QMK_PM_CLASS(PatternPrintSettingsPanelPresentationModelBase,
                 "PatternPrintSettingsPanelPresentationModel")

public:
    explicit PatternPrintSettingsPanelPresentationModelBase(VisualPresentationModel* parent)
        : ViewPresentationModel(parent) {}

    std::shared_ptr<model::MainModel> getModel() const { return m_Model.lock(); }
    // The model already bound does nothing.
    void setModel(const std::shared_ptr<model::MainModel>& model);
    virtual void setFromObserverModel(const std::shared_ptr<model::MainModel>& model,
                                      model::Observer* originator, bool notifyView);

    // ---- commands, each through its overridable twin
    void reset() { onReset(); }
    // The user picked the paper now in CurrentPaperSize.
    void selectedPaperSize() { onSelectedPaperSize(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

    // What the bound objects' announcements do (the source file lists them).
    QMK_PM_RECEIVERS()

public:
    // Correction type 0 and 1 as the two flags, and back (−1: neither).
    static bool convertIsColorBalance(model::PatternPrintCorrectionTypeID type) {
        return type == 0;
    }
    static bool convertIsContrast(model::PatternPrintCorrectionTypeID type) { return type == 1; }
    static model::PatternPrintCorrectionTypeID convertBackIsColorBalance(bool value) {
        return static_cast<model::PatternPrintCorrectionTypeID>((value ? 1 : 0) - 1);
    }
    static model::PatternPrintCorrectionTypeID convertBackIsContrast(bool value) {
        return static_cast<model::PatternPrintCorrectionTypeID>(2 * (value ? 1 : 0) - 1);
    }

protected:
    virtual void onModelChanged() {}
    virtual void onReset() {}
    virtual void onSelectedPaperSize() {}

    // ---- the binding steps
    void bindMediator();
    void bindPrinter();
    void bindPrintSetting();
    void bindPatternPrintSettings();
    void notifyViewOfPaperSizes();
    void notifyViewOfPatterns();
    void notifyPaperSizesChanged();
    void notifyPatternsChanged();

private:
    std::weak_ptr<model::MainModel> m_Model;

    QMK_PM_WEAK_OBSERVED(model::MainMediator, Mediator)
    QMK_PM_WEAK_OBSERVED(model::Printer, Printer)
    QMK_PM_WEAK_OBSERVED(model::PrintSetting, PrintSetting)
    QMK_PM_WEAK_OBSERVED(model::ColorManagement, ColorManagement)
    QMK_PM_WEAK_OBSERVED(model::PatternPrintSettings, PatternPrintSettings)
    QMK_PM_WEAK_OBSERVED(model::CorrectionSettings, CorrectionSettings)

    QMK_PM_PROPERTY(PaperSizeDataPresentationModels, PaperSizes)
    QMK_PM_DECLARED(std::shared_ptr<PaperSizeDataPresentationModel>, CurrentPaperSize)
    QMK_PM_PROPERTY(std::string, ColorBalanceName)
    QMK_PM_PROPERTY(bool, ColorBalanceEnabled, false)
    QMK_PM_DECLARED(bool, IsColorBalance, false)
    QMK_PM_DECLARED(bool, IsContrast, false)
    QMK_PM_PROPERTY(PatternPrintColorBalanceTypePresentationModels, ColorBalanceTypes)
    QMK_PM_DECLARED(std::shared_ptr<PatternPrintColorBalanceTypePresentationModel>,
                    CurrentColorBalanceType)
    QMK_PM_PROPERTY(bool, IsColorBalanceTypeEnable, false)
    QMK_PM_PROPERTY(PatternPrintPatternSizePresentationModels, PatternSizes)
    QMK_PM_DECLARED(std::shared_ptr<PatternPrintPatternSizePresentationModel>, CurrentPatternSize)
    QMK_PM_PROPERTY(PatternPrintParameterSizePresentationModels, ParameterSizes)
    QMK_PM_DECLARED(std::shared_ptr<PatternPrintParameterSizePresentationModel>,
                    CurrentParameterSize)

private:
    // Runs the write inside one model operation of the mediator; false (and
    // nothing run) without one.
    bool operate(const std::function<void()>& write);
};

} // namespace qmk::view_model
