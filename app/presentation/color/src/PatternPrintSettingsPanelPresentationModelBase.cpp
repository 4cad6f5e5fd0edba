#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModelBase.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionSettings.h"
#include "qmk/core/MainMediator.h"
#include "qmk/core/MainModel.h"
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

namespace pid = model::pid;

void PatternPrintSettingsPanelPresentationModelBase::setModel(
    const std::shared_ptr<model::MainModel>& model) {
    if (model != m_Model.lock()) {
        setFromObserverModel(model, qmkOwnObserver(), true);
    }
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& model, model::Observer*, bool) {
    if (auto old = m_Model.lock()) {
        old->removeObserver(qmkOwnObserver());
    }
    m_Model = model;
    if (model) {
        model->addObserver(qmkOwnObserver());
    }
    bindMediator();
    bindPrinter();
    setForSelfColorManagement(model ? model->getColorManagement() : nullptr);
    bindPatternPrintSettings();
    setForSelfCorrectionSettings(model ? model->getCorrectionSettings() : nullptr);

    notifyViewOfPaperSizes();
    notifyViewOfPatterns();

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

void PatternPrintSettingsPanelPresentationModelBase::bindPrinter() {
    const auto model = getModel();
    setForSelfPrinter(model ? model->getPrinter() : nullptr);
    bindPrintSetting();
}

void PatternPrintSettingsPanelPresentationModelBase::bindPrintSetting() {
    const auto printer = getPrinter();
    const auto setting = printer ? printer->getPrintSetting() : nullptr;
    setForSelfPrintSetting(setting);
    if (setting) {
        setForSelfPaperSizes(PaperSizeDataPresentationModel::convert(setting->getAllPaperSizes()));
        setForSelfCurrentPaperSize(
            PaperSizeDataPresentationModel::convert(setting->getCurrentPaperSize()));
    } else {
        setForSelfPaperSizes({});
        setForSelfCurrentPaperSize(nullptr);
    }
}

void PatternPrintSettingsPanelPresentationModelBase::bindPatternPrintSettings() {
    const auto model = getModel();
    const auto settings = model ? model->getPatternPrintSettings() : nullptr;
    setForSelfPatternPrintSettings(settings);
    // The user interface sees both flags pass through false.
    setForSelfIsColorBalance(false);
    setForSelfIsContrast(false);
    notifyForViewModelIsColorBalanceChanged(true);
    notifyForViewModelIsContrastChanged(true);
    if (!settings) {
        setForSelfColorBalanceTypes({});
        setForSelfCurrentColorBalanceType(nullptr);
        setForSelfPatternSizes({});
        setForSelfCurrentPatternSize(nullptr);
        setForSelfParameterSizes({});
        setForSelfCurrentParameterSize(nullptr);
        return;
    }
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

void PatternPrintSettingsPanelPresentationModelBase::notifyViewOfPaperSizes() {
    notifyForViewModelPaperSizesChanged(true);
    notifyForViewModelCurrentPaperSizeChanged(true);
}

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

void PatternPrintSettingsPanelPresentationModelBase::notifyPaperSizesChanged() {
    onPaperSizesChanged();
    onCurrentPaperSizeChanged();
}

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

void PatternPrintSettingsPanelPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable*, model::Observer* originator) {
    if (originator == qmkOwnObserver()) {
        return;
    }
    if (const auto model = getModel();
        model && (id == pid::MainModel_ColorManagement || id == pid::MainModel_CorrectionSettings ||
                  id == pid::MainModel_Mediator || id == pid::MainModel_PatternPrintSettings ||
                  id == pid::MainModel_Printer)) {
        if (id == pid::MainModel_ColorManagement) {
            setForSelfColorManagement(model->getColorManagement());
            onColorManagementChanged();
        } else if (id == pid::MainModel_CorrectionSettings) {
            setForSelfCorrectionSettings(model->getCorrectionSettings());
            onCorrectionSettingsChanged();
        } else if (id == pid::MainModel_Mediator) {
            bindMediator();
            onMediatorChanged();
        } else if (id == pid::MainModel_PatternPrintSettings) {
            bindPatternPrintSettings();
            notifyViewOfPatterns();
            notifyPatternsChanged();
            onPatternPrintSettingsChanged();
        } else {
            bindPrinter();
            notifyViewOfPaperSizes();
            notifyPaperSizesChanged();
            onPrintSettingChanged();
            onPrinterChanged();
        }
        return;
    }
    if (id == pid::Printer_PrintSetting) {
        if (getPrinter()) {
            bindPrintSetting();
            notifyViewOfPaperSizes();
            notifyPaperSizesChanged();
            onPrintSettingChanged();
        }
        return;
    }
    if (id == pid::PrintSetting_AllPaperSizes || id == pid::PrintSetting_CurrentPaperSize) {
        const auto setting = getPrintSetting();
        if (!setting) {
            return;
        }
        if (id == pid::PrintSetting_AllPaperSizes) {
            setForSelfPaperSizes(
                PaperSizeDataPresentationModel::convert(setting->getAllPaperSizes()));
            notifyForViewModelPaperSizesChanged(true);
            onPaperSizesChanged();
        } else {
            setForSelfCurrentPaperSize(
                PaperSizeDataPresentationModel::convert(setting->getCurrentPaperSize()));
            notifyForViewModelCurrentPaperSizeChanged(true);
            onCurrentPaperSizeChanged();
        }
        return;
    }
    const auto settings = getPatternPrintSettings();
    if (!settings) {
        return;
    }
    if (id == pid::PatternPrintSettings_CorrectionType) {
        setForSelfIsColorBalance(false);
        setForSelfIsContrast(false);
        notifyForViewModelIsColorBalanceChanged(true);
        notifyForViewModelIsContrastChanged(true);
        setForSelfIsColorBalance(convertIsColorBalance(settings->getCorrectionType()));
        setForSelfIsContrast(convertIsContrast(settings->getCorrectionType()));
        notifyForViewModelIsColorBalanceChanged(true);
        notifyForViewModelIsContrastChanged(true);
        onIsColorBalanceChanged();
        onIsContrastChanged();
    } else if (id == pid::PatternPrintSettings_ColorBalanceTypes) {
        setForSelfColorBalanceTypes(PatternPrintColorBalanceTypePresentationModel::convert(
            settings->getColorBalanceTypes()));
        notifyForViewModelColorBalanceTypesChanged(true);
        onColorBalanceTypesChanged();
    } else if (id == pid::PatternPrintSettings_ColorBalanceType) {
        setForSelfCurrentColorBalanceType(PatternPrintColorBalanceTypePresentationModel::convert(
            settings->getColorBalanceType()));
        notifyForViewModelCurrentColorBalanceTypeChanged(true);
        onCurrentColorBalanceTypeChanged();
    } else if (id == pid::PatternPrintSettings_PatternSizes) {
        setForSelfPatternSizes(
            PatternPrintPatternSizePresentationModel::convert(settings->getPatternSizes()));
        notifyForViewModelPatternSizesChanged(true);
        onPatternSizesChanged();
    } else if (id == pid::PatternPrintSettings_PatternSize) {
        setForSelfCurrentPatternSize(
            PatternPrintPatternSizePresentationModel::convert(settings->getPatternSize()));
        notifyForViewModelCurrentPatternSizeChanged(true);
        onCurrentPatternSizeChanged();
    } else if (id == pid::PatternPrintSettings_ParameterSizes) {
        setForSelfParameterSizes(
            PatternPrintParameterSizePresentationModel::convert(settings->getParameterSizes()));
        notifyForViewModelParameterSizesChanged(true);
        onParameterSizesChanged();
    } else if (id == pid::PatternPrintSettings_ParameterSize) {
        setForSelfCurrentParameterSize(
            PatternPrintParameterSizePresentationModel::convert(settings->getParameterSize()));
        notifyForViewModelCurrentParameterSizeChanged(true);
        onCurrentParameterSizeChanged();
    }
}

// ---- user input ----

bool PatternPrintSettingsPanelPresentationModelBase::operate(const std::function<void()>& write) {
    const auto mediator = getMediator();
    if (!mediator) {
        return false;
    }
    mediator->operateModel([&write] {
        write();
        return MQTResult::Success;
    });
    return true;
}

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
    operate([&] {
        setForSelfIsColorBalance(value);
        if (notifyView) {
            notifyForViewModelIsColorBalanceChanged(true);
        }
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverCorrectionType(convertBackIsColorBalance(value),
                                                    qmkOwnObserver());
        }
        setForSelfIsContrast(false);
        onIsContrastChanged();
        notifyForViewModelIsContrastChanged(true);
        onIsColorBalanceChanged();
    });
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverIsContrast(bool value,
                                                                               model::Observer*,
                                                                               bool notifyView) {
    operate([&] {
        setForSelfIsContrast(value);
        if (notifyView) {
            notifyForViewModelIsContrastChanged(true);
        }
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverCorrectionType(convertBackIsContrast(value), qmkOwnObserver());
        }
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
        setForSelfCurrentColorBalanceType(value);
        if (notifyView) {
            notifyForViewModelCurrentColorBalanceTypeChanged(true);
        }
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverColorBalanceType(
                PatternPrintColorBalanceTypePresentationModel::convert(value), qmkOwnObserver());
        }
        onCurrentColorBalanceTypeChanged();
    });
}

void PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentPatternSize(
    std::shared_ptr<PatternPrintPatternSizePresentationModel> value, model::Observer*,
    bool notifyView) {
    operate([&] {
        setForSelfCurrentPatternSize(value);
        if (notifyView) {
            notifyForViewModelCurrentPatternSizeChanged(true);
        }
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
    operate([&] {
        setForSelfCurrentParameterSize(value);
        if (notifyView) {
            notifyForViewModelCurrentParameterSizeChanged(true);
        }
        if (const auto settings = getPatternPrintSettings()) {
            settings->setFromObserverParameterSize(
                PatternPrintParameterSizePresentationModel::convert(value), qmkOwnObserver());
        }
        onCurrentParameterSizeChanged();
    });
}

} // namespace qmk::view_model
