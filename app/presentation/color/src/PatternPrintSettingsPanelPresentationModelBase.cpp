/*
 * Mirrors the main model's printer, print setting, colour objects and pattern print settings into
 * fields for a view, and writes the user's pattern choices back. Binding a model fills the fields
 * first, then notifies the view, then runs the change hooks. Later property changes refresh single
 * fields through the receiver table. In the other direction, the setFromObserver methods for
 * pattern values store a choice and write it into the settings inside a model operation, naming
 * the panel's own observer as originator so that the returning change is ignored.
 */
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModelBase.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h"
#include "qmk/presentation/color/PatternPrintParameterSizePresentationModel.h"
#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/vocabulary/MQTResult.h"

#include <utility>

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PatternPrintSettingsPanelPresentationModelBase)

void PatternPrintSettingsPanelPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    // Setting the model that is already bound does nothing, so this cannot be used to force a
    // refresh. m_Model does not keep the model alive: once the old one is destroyed, lock gives
    // null, and setting null is then a no-op as well.
    if (model != m_Model.lock()) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

// The originator and the notify flag are ignored, so the view is notified on each binding. A null
// model is valid and empties the panel, because the steps below then store null, false or empty
// values.
void PatternPrintSettingsPanelPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*, bool) {
    // The old model has to be left before m_Model is overwritten. Afterwards it could not be
    // reached from here, and its changes would still be sent to this panel.
    if (auto old = m_Model.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    m_Model = model;
    if (model) {
        model->addObserver(qmkOwnObserver());
    }
    // bindPrinter also binds the print setting and its papers. Colour management is stored before
    // any hook runs, because the derived onIsColorBalanceChanged reads it to decide whether the
    // direction is enabled.
    bindMediator();
    bindPrinter();
    setForSelfColorManagement(model ? model->getColorManagement() : nullptr);
    bindPatternPrintSettings();
    setForSelfCorrectionSettings(model ? model->getCorrectionSettings() : nullptr);

    // The fields are all in place by now, so a view that answers one notification by reading a
    // neighbouring value does not meet one from the old model.
    notifyViewOfPaperSizes();
    notifyViewOfPatterns();

    // Hooks run from the inside out: paper sizes before the print setting, the print setting
    // before the printer, pattern values before their settings, and the model last. A hook for an
    // outer object can therefore rely on the inner hooks having run.
    onMediatorChanged();
    notifyPaperSizesChanged();
    onPrintSettingChanged();
    onPrinterChanged();
    onColorManagementChanged();
    notifyPatternsChanged();
    onPatternPrintSettingsChanged();
    onCorrectionSettingsChanged();
    onModelChanged();
}

// ---- binding steps ----

void PatternPrintSettingsPanelPresentationModelBase::bindMediator() {
    const auto model = getModel();
    setForSelfMediator(model ? model->getMediator() : nullptr);
}

// A different printer means a different print setting, so the rebinding continues there. Without
// that step the paper list would still belong to the former printer.
void PatternPrintSettingsPanelPresentationModelBase::bindPrinter() {
    const auto model = getModel();
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
    bindPrintSetting();
}

// Shared by printer changes and print setting changes. It only stores values, so callers must
// follow it with notifyViewOfPaperSizes and the hooks.
void PatternPrintSettingsPanelPresentationModelBase::bindPrintSetting() {
    const auto printer = getPrinter();
    const auto setting = printer ? printer->getPrintSetting() : nullptr;
    setForSelfPrintSetting(setting);
    if (setting) {
        setForSelfPaperSizes(PaperSizeDataPresentationModel::convert(setting->getAllPaperSizes()));
        setForSelfCurrentPaperSize(
            PaperSizeDataPresentationModel::convert(setting->getCurrentPaperSize()));
    } else {
        // The list and the selection are emptied together, so no row of a former print setting
        // stays selected.
        setForSelfPaperSizes({});
        setForSelfCurrentPaperSize(nullptr);
    }
}

// Loads the pattern values but announces only the passage of the flags through false. Callers must
// follow with notifyViewOfPatterns and notifyPatternsChanged, or the view would keep showing both
// flags as off and the old lists.
void PatternPrintSettingsPanelPresentationModelBase::bindPatternPrintSettings() {
    const auto model = getModel();
    const auto settings = model ? model->getPatternPrintSettings() : nullptr;
    setForSelfPatternPrintSettings(settings);
    // The user interface sees both flags pass through false.
    setForSelfIsColorBalance(false);
    setForSelfIsContrast(false);
    notifyForViewModelIsColorBalanceChanged(true);
    notifyForViewModelIsContrastChanged(true);
    // Both flags are already false at this point, so only the lists and their current items are
    // left to empty.
    if (!settings) {
        setForSelfColorBalanceTypes({});
        setForSelfCurrentColorBalanceType(nullptr);
        setForSelfPatternSizes({});
        setForSelfCurrentPatternSize(nullptr);
        setForSelfParameterSizes({});
        setForSelfCurrentParameterSize(nullptr);
        return;
    }
    // Type 0 turns colour balance on and contrast off, and type 1 does the reverse. Another value,
    // such as the -1 written when a flag is switched off, leaves both off.
    setForSelfIsColorBalance(convertIsColorBalance(settings->getCorrectionType()));
    setForSelfIsContrast(convertIsContrast(settings->getCorrectionType()));
    setForSelfColorBalanceTypes(
        PatternPrintColorBalanceTypePresentationModel::convert(settings->getColorBalanceTypes()));
    setForSelfCurrentColorBalanceType(
        PatternPrintColorBalanceTypePresentationModel::convert(settings->getColorBalanceType()));
    setForSelfPatternSizes(
        PatternPrintPatternSizePresentationModel::convert(settings->getPatternSizes()));
    setForSelfCurrentPatternSize(
        PatternPrintPatternSizePresentationModel::convert(settings->getPatternSize()));
    setForSelfParameterSizes(
        PatternPrintParameterSizePresentationModel::convert(settings->getParameterSizes()));
    setForSelfCurrentParameterSize(
        PatternPrintParameterSizePresentationModel::convert(settings->getParameterSize()));
}

// The list is announced before the current item, so the view has the new rows by the time it is
// told which one is selected.
void PatternPrintSettingsPanelPresentationModelBase::notifyViewOfPaperSizes() {
    notifyForViewModelPaperSizesChanged(true);
    notifyForViewModelCurrentPaperSizeChanged(true);
}

// The loaded flag values reach the view here, after the bind step announced them as false. Each
// list again goes ahead of its current item.
void PatternPrintSettingsPanelPresentationModelBase::notifyViewOfPatterns() {
    notifyForViewModelIsColorBalanceChanged(true);
    notifyForViewModelIsContrastChanged(true);
    notifyForViewModelColorBalanceTypesChanged(true);
    notifyForViewModelCurrentColorBalanceTypeChanged(true);
    notifyForViewModelPatternSizesChanged(true);
    notifyForViewModelCurrentPatternSizeChanged(true);
    notifyForViewModelParameterSizesChanged(true);
    notifyForViewModelCurrentParameterSizeChanged(true);
}

// Runs hooks only and does not notify the view; callers do that first through
// notifyViewOfPaperSizes.
void PatternPrintSettingsPanelPresentationModelBase::notifyPaperSizesChanged() {
    onPaperSizesChanged();
    onCurrentPaperSizeChanged();
}

// Needs the flags and the colour management to be stored already, because the derived
// onIsColorBalanceChanged computes the direction's enabled state from both.
void PatternPrintSettingsPanelPresentationModelBase::notifyPatternsChanged() {
    onIsColorBalanceChanged();
    onIsContrastChanged();
    onColorBalanceTypesChanged();
    onCurrentColorBalanceTypeChanged();
    onPatternSizesChanged();
    onCurrentPatternSizeChanged();
    onParameterSizesChanged();
    onCurrentParameterSizeChanged();
}

// ---- change reception ----

// What each announced identifier does: the model's children while the panel
// has its model, the paper sizes while it has a print setting, the pattern
// values while it has pattern print settings.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PatternPrintSettingsPanelPresentationModelBase) = {
    QMK_PM_ON_HELD(MainModel_ColorManagement, self.getModel(), {
        self.setForSelfColorManagement(holder->getColorManagement());
        self.onColorManagementChanged();
    })
    QMK_PM_ON_HELD(MainModel_CorrectionSettings, self.getModel(), {
        self.setForSelfCorrectionSettings(holder->getCorrectionSettings());
        self.onCorrectionSettingsChanged();
    })
    QMK_PM_ON_HELD(MainModel_Mediator, self.getModel(), {
        self.bindMediator();
        self.onMediatorChanged();
    })
    QMK_PM_ON_HELD(MainModel_PatternPrintSettings, self.getModel(), {
        self.bindPatternPrintSettings();
        self.notifyViewOfPatterns();
        self.notifyPatternsChanged();
        self.onPatternPrintSettingsChanged();
    })
    QMK_PM_ON_HELD(MainModel_Printer, self.getModel(), {
        self.bindPrinter();
        self.notifyViewOfPaperSizes();
        self.notifyPaperSizesChanged();
        self.onPrintSettingChanged();
        self.onPrinterChanged();
    })
    QMK_PM_ON_HELD(Printer_PrintSetting, self.getPrinter(), {
        self.bindPrintSetting();
        self.notifyViewOfPaperSizes();
        self.notifyPaperSizesChanged();
        self.onPrintSettingChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_AllPaperSizes, self.getPrintSetting(), {
        self.setForSelfPaperSizes(
            PaperSizeDataPresentationModel::convert(holder->getAllPaperSizes()));
        self.notifyForViewModelPaperSizesChanged(true);
        self.onPaperSizesChanged();
    })
    QMK_PM_ON_HELD(PrintSetting_CurrentPaperSize, self.getPrintSetting(), {
        self.setForSelfCurrentPaperSize(
            PaperSizeDataPresentationModel::convert(holder->getCurrentPaperSize()));
        self.notifyForViewModelCurrentPaperSizeChanged(true);
        self.onCurrentPaperSizeChanged();
    })
    QMK_PM_ON_HELD(PatternPrintSettings_CorrectionType, self.getPatternPrintSettings(), {
        self.setForSelfIsColorBalance(false);
        self.setForSelfIsContrast(false);
        self.notifyForViewModelIsColorBalanceChanged(true);
        self.notifyForViewModelIsContrastChanged(true);
        self.setForSelfIsColorBalance(convertIsColorBalance(holder->getCorrectionType()));
        self.setForSelfIsContrast(convertIsContrast(holder->getCorrectionType()));
        self.notifyForViewModelIsColorBalanceChanged(true);
        self.notifyForViewModelIsContrastChanged(true);
        self.onIsColorBalanceChanged();
        self.onIsContrastChanged();
    })
    QMK_PM_ON_HELD(PatternPrintSettings_ColorBalanceTypes, self.getPatternPrintSettings(), {
        self.setForSelfColorBalanceTypes(PatternPrintColorBalanceTypePresentationModel::convert(
            holder->getColorBalanceTypes()));
        self.notifyForViewModelColorBalanceTypesChanged(true);
        self.onColorBalanceTypesChanged();
    })
    QMK_PM_ON_HELD(PatternPrintSettings_ColorBalanceType, self.getPatternPrintSettings(), {
        self.setForSelfCurrentColorBalanceType(
            PatternPrintColorBalanceTypePresentationModel::convert(holder->getColorBalanceType()));
        self.notifyForViewModelCurrentColorBalanceTypeChanged(true);
        self.onCurrentColorBalanceTypeChanged();
    })
    QMK_PM_ON_HELD(PatternPrintSettings_PatternSizes, self.getPatternPrintSettings(), {
        self.setForSelfPatternSizes(
            PatternPrintPatternSizePresentationModel::convert(holder->getPatternSizes()));
        self.notifyForViewModelPatternSizesChanged(true);
        self.onPatternSizesChanged();
    })
    QMK_PM_ON_HELD(PatternPrintSettings_PatternSize, self.getPatternPrintSettings(), {
        self.setForSelfCurrentPatternSize(
            PatternPrintPatternSizePresentationModel::convert(holder->getPatternSize()));
        self.notifyForViewModelCurrentPatternSizeChanged(true);
        self.onCurrentPatternSizeChanged();
    })
    QMK_PM_ON_HELD(PatternPrintSettings_ParameterSizes, self.getPatternPrintSettings(), {
        self.setForSelfParameterSizes(
            PatternPrintParameterSizePresentationModel::convert(holder->getParameterSizes()));
        self.notifyForViewModelParameterSizesChanged(true);
        self.onParameterSizesChanged();
    })
    QMK_PM_ON_HELD(PatternPrintSettings_ParameterSize, self.getPatternPrintSettings(), {
        self.setForSelfCurrentParameterSize(
            PatternPrintParameterSizePresentationModel::convert(holder->getParameterSize()));
        self.notifyForViewModelCurrentParameterSizeChanged(true);
        self.onCurrentParameterSizeChanged();
    })
};
// clang-format on

void PatternPrintSettingsPanelPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // Changes that the panel wrote itself come back with its own observer as originator. Its
    // setters have already stored the value and run the hooks, and handling the correction type
    // again would send both flags through false once more in the middle of a user's choice.
    if (originator == qmkOwnObserver()) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

// ---- user input ----

bool PatternPrintSettingsPanelPresentationModelBase::operate(const std::function<void()>& write) {
    const auto mediator = getMediator();
    // Without a mediator there is no operation to run in, so write is skipped entirely and false
    // is returned. A setter called in that state leaves the panel's field unchanged too.
    if (!mediator) {
        return false;
    }
    // write cannot report a failure: the lambda answers Success whatever write did. Capturing
    // write by reference relies on operateModel running the lambda before it returns.
    door::operateModel(*mediator, [&write] {
        write();
        return MQTResult::Success;
    });
    // Tells that write was handed over; the outcome of operateModel is not passed on.
    return true;
}

// Unlike the pattern setters this one opens no operation, so it also works without a mediator.
// Only the panel's field changes, and the derived onSelectedPaperSize reads that field when the
// paper is to be applied.
void PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentPaperSize(
    std::shared_ptr<PaperSizeDataPresentationModel> value, model::Observer*, bool notifyView) {
    setForSelfCurrentPaperSize(std::move(value));
    if (notifyView) {
        notifyForViewModelCurrentPaperSizeChanged(true);
    }
    // Not written into the print setting: the paper-size selection command
    // applies the paper through the print setting's service.
    onCurrentPaperSizeChanged();
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverIsColorBalance(
    bool value, model::Observer*, bool notifyView) {
    // The field, the settings and the opposite flag change within one operation. For true the
    // settings receive type 0 and contrast goes off; for false they receive -1 and both flags end
    // up off.
    operate([&] {
        setForSelfIsColorBalance(value);
        if (notifyView) {
            notifyForViewModelIsColorBalanceChanged(true);
        }
        // Without pattern print settings the flags still change in the panel, but nothing is
        // written to the model.
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverCorrectionType(convertBackIsColorBalance(value),
                                                    qmkOwnObserver());
        }
        // Contrast is cleared whatever value is. The view is told regardless of notifyView,
        // because that argument concerns the flag the caller set, not this one.
        setForSelfIsContrast(false);
        onIsContrastChanged();
        notifyForViewModelIsContrastChanged(true);
        // Runs last, when both flags and the correction type have their final values.
        onIsColorBalanceChanged();
    });
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverIsContrast(bool value,
                                                                               model::Observer*,
                                                                               bool notifyView) {
    // Works like the colour balance setter with the roles exchanged: true writes type 1, false
    // writes -1, and colour balance goes off in both cases.
    operate([&] {
        setForSelfIsContrast(value);
        if (notifyView) {
            notifyForViewModelIsContrastChanged(true);
        }
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverCorrectionType(convertBackIsContrast(value), qmkOwnObserver());
        }
        // Has to be cleared before the hook on the next line, which reads this flag to decide
        // whether the colour balance direction is enabled.
        setForSelfIsColorBalance(false);
        onIsColorBalanceChanged();
        notifyForViewModelIsColorBalanceChanged(true);
        onIsContrastChanged();
    });
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentColorBalanceType(
    std::shared_ptr<PatternPrintColorBalanceTypePresentationModel> value, model::Observer*,
    bool notifyView) {
    operate([&] {
        // value is stored here and converted for the settings further down, so it is copied;
        // moving it would leave a null pointer for the second use.
        setForSelfCurrentColorBalanceType(value);
        if (notifyView) {
            notifyForViewModelCurrentColorBalanceTypeChanged(true);
        }
        // The settings are looked up inside the operation, so the write goes to those bound at
        // that moment. Without any, the choice stays in the panel.
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverColorBalanceType(
                PatternPrintColorBalanceTypePresentationModel::convert(value), qmkOwnObserver());
        }
        // The returning change is ignored by recievePropertyChanged, so this setter has to run the
        // hook itself.
        onCurrentColorBalanceTypeChanged();
    });
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentPatternSize(
    std::shared_ptr<PatternPrintPatternSizePresentationModel> value, model::Observer*,
    bool notifyView) {
    // Same sequence as for the colour balance type: field, view, settings, hook. The lambda refers
    // to the parameters by reference, so it must not outlive this call.
    operate([&] {
        setForSelfCurrentPatternSize(value);
        if (notifyView) {
            notifyForViewModelCurrentPatternSizeChanged(true);
        }
        // Writing with the panel's own observer keeps the PatternSize receiver from converting and
        // announcing the same choice a second time.
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverPatternSize(
                PatternPrintPatternSizePresentationModel::convert(value), qmkOwnObserver());
        }
        onCurrentPatternSizeChanged();
    });
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentParameterSize(
    std::shared_ptr<PatternPrintParameterSizePresentationModel> value, model::Observer*,
    bool notifyView) {
    // Without a mediator the chosen parameter size is dropped: neither the field nor the settings
    // change, and the hook does not run.
    operate([&] {
        setForSelfCurrentParameterSize(value);
        if (notifyView) {
            notifyForViewModelCurrentParameterSizeChanged(true);
        }
        // The settings receive the converted model value, not the row that the view works with.
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverParameterSize(
                PatternPrintParameterSizePresentationModel::convert(value), qmkOwnObserver());
        }
        // Comes after the write, so a hook that reads the settings finds the new parameter size
        // there.
        onCurrentParameterSizeChanged();
    });
}

} // namespace qmk::view_model
