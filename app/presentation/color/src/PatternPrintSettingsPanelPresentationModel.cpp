/*
 * Adds the pattern print panel's own rules to its base class: how a correction type maps to two
 * flags, when the colour balance direction is enabled, and how paper selection and reset reach
 * their services. Incoming changes to the model or correction type first drop both flags to false
 * and then go on to the base, which loads the real values. User choices of a pattern value pass
 * through operate, so the base setters run inside a model operation and need a mediator.
 */
#include "qmk/presentation/color/PatternPrintSettingsPanelPresentationModel.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PatternPrintService.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrintSettingUpdateService.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/presentation/color/PatternPrintColorBalanceTypePresentationModel.h"
#include "qmk/presentation/color/PatternPrintParameterSizePresentationModel.h"
#include "qmk/presentation/color/PatternPrintPatternSizePresentationModel.h"
#include "qmk/presentation/printsettings/PaperSizeDataPresentationModel.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/vocabulary/MQTResult.h"

#include <utility>

namespace qmk::view_model {

namespace {

// A null row gives an empty id, so onReset can compare the paper before and after without null
// checks, and two missing papers count as equal.
std::string paperIdOf(const std::shared_ptr<PaperSizeDataPresentationModel>& row) {
    return row ? row->getId() : std::string();
}

} // namespace

std::shared_ptr<PatternPrintSettingsPanelPresentationModel>
PatternPrintSettingsPanelPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PatternPrintSettingsPanelPresentationModel,
                               PatternPrintSettingsPanelPresentationModelBase>(parent);
}

// ---- the pattern flags

bool PatternPrintSettingsPanelPresentationModel::convertIsColorBalance(
    model::PatternPrintCorrectionTypeID type) const {
    return type == 0;
}

bool PatternPrintSettingsPanelPresentationModel::convertIsContrast(
    model::PatternPrintCorrectionTypeID type) const {
    return type == 1;
}

// True gives 1 - 1 = 0, the type convertIsColorBalance accepts. False gives 0 - 1 = -1, which
// neither convertIs function accepts, so both flags read back as off.
model::PatternPrintCorrectionTypeID
PatternPrintSettingsPanelPresentationModel::convertBackIsColorBalance(bool value) const {
    return static_cast<model::PatternPrintCorrectionTypeID>((value ? 1 : 0) - 1);
}

// True gives 2 * 1 - 1 = 1 and false gives 2 * 0 - 1 = -1, so both back conversions share -1 for
// off while their true values differ.
model::PatternPrintCorrectionTypeID
PatternPrintSettingsPanelPresentationModel::convertBackIsContrast(bool value) const {
    return static_cast<model::PatternPrintCorrectionTypeID>(2 * (value ? 1 : 0) - 1);
}

// Stores both flags before announcing either, so a view that reads back on the first notification
// finds both false. The caller has to load and announce the real values afterwards.
void PatternPrintSettingsPanelPresentationModel::passFlagsThroughFalse() {
    setForSelfIsColorBalance(false);
    setForSelfIsContrast(false);
    notifyForViewModelIsColorBalanceChanged(true);
    notifyForViewModelIsContrastChanged(true);
}

void PatternPrintSettingsPanelPresentationModel::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // The panel's own writes are left out because its setters have already updated the flags. For
    // other changes the flags drop only while the holder of the property is bound: the settings
    // for a correction type, the model for new settings.
    if (originator != qmkOwnObserver() &&
        ((id == model::pid::PatternPrintSettings_CorrectionType && getPatternPrintSettings()) ||
         (id == model::pid::MainModel_PatternPrintSettings && getModel()))) {
        passFlagsThroughFalse();
    }
    // Must follow the reset: the base loads the new flags, and clearing them afterwards would lose
    // them.
    PatternPrintSettingsPanelPresentationModelBase::recievePropertyChanged(id, source, originator);
}

void PatternPrintSettingsPanelPresentationModel::setFromObserverModel(
    const std::shared_ptr<model::MainModel>& value, model::Observer* originator, bool notifyView) {
    // The base replaces the model in the next call, so the view drops the old choice before
    // anything of the new model is bound.
    passFlagsThroughFalse();
    PatternPrintSettingsPanelPresentationModelBase::setFromObserverModel(value, originator,
                                                                         notifyView);
}

void PatternPrintSettingsPanelPresentationModel::setForObservableIsColorBalance(
    bool value, model::Observer* originator) {
    PatternPrintSettingsPanelPresentationModelBase::setForObservableIsColorBalance(value,
                                                                                   originator);
    // Contrast is cleared even when colour balance is being set to false. The field changes before
    // the hook runs, so the hook reads the new state.
    setForSelfIsContrast(false);
    onIsContrastChanged();
    notifyForViewModelIsContrastChanged(true);
}

void PatternPrintSettingsPanelPresentationModel::setForObservableIsContrast(
    bool value, model::Observer* originator) {
    PatternPrintSettingsPanelPresentationModelBase::setForObservableIsContrast(value, originator);
    // The hook that follows reads the flag cleared here, so choosing contrast also switches the
    // colour balance direction off.
    setForSelfIsColorBalance(false);
    onIsColorBalanceChanged();
    notifyForViewModelIsColorBalanceChanged(true);
}

// ---- the user's choices, inside one model operation

bool PatternPrintSettingsPanelPresentationModel::operate(const std::function<void()>& write) {
    const auto mediator = getMediator();
    // Without a mediator write is not called, so the setters below neither store the choice nor
    // notify the view.
    if (!mediator) {
        return false;
    }
    door::operateModel(*mediator, [&write] {
        write();
        return MQTResult::Success;
    });
    // True means that write was handed to operateModel, not that the operation succeeded; its
    // result is not looked at.
    return true;
}

// The base setter opens an operation of its own, so operateModel is entered again inside this one.
// The four setters below nest in the same way.
void PatternPrintSettingsPanelPresentationModel::setFromObserverIsColorBalance(
    bool value, model::Observer* originator, bool notifyView) {
    operate([&] {
        PatternPrintSettingsPanelPresentationModelBase::setFromObserverIsColorBalance(
            value, originator, notifyView);
    });
}

void PatternPrintSettingsPanelPresentationModel::setFromObserverIsContrast(
    bool value, model::Observer* originator, bool notifyView) {
    operate([&] {
        PatternPrintSettingsPanelPresentationModelBase::setFromObserverIsContrast(value, originator,
                                                                                  notifyView);
    });
}

void PatternPrintSettingsPanelPresentationModel::setFromObserverCurrentColorBalanceType(
    std::shared_ptr<PatternPrintColorBalanceTypePresentationModel> value,
    model::Observer* originator, bool notifyView) {
    // The lambda moves value out of the captured parameter, so it may run only once; a second run
    // would pass on a null pointer.
    operate([&] {
        PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentColorBalanceType(
            std::move(value), originator, notifyView);
    });
}

void PatternPrintSettingsPanelPresentationModel::setFromObserverCurrentPatternSize(
    std::shared_ptr<PatternPrintPatternSizePresentationModel> value, model::Observer* originator,
    bool notifyView) {
    operate([&] {
        PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentPatternSize(
            std::move(value), originator, notifyView);
    });
}

void PatternPrintSettingsPanelPresentationModel::setFromObserverCurrentParameterSize(
    std::shared_ptr<PatternPrintParameterSizePresentationModel> value, model::Observer* originator,
    bool notifyView) {
    operate([&] {
        PatternPrintSettingsPanelPresentationModelBase::setFromObserverCurrentParameterSize(
            std::move(value), originator, notifyView);
    });
}

// ---- the derived hooks

void PatternPrintSettingsPanelPresentationModel::onIsColorBalanceChanged() {
    // Without a colour management or a current mode the direction stays off.
    const auto colorManagement = getColorManagement();
    const auto mode = colorManagement ? colorManagement->getCurrentColorMode() : nullptr;
    // In a monochrome mode the direction stays off even with the flag on. The flag is read from
    // its field, so callers must store it before running this hook.
    setIsColorBalanceTypeEnable(mode && mode->getIsColor() && getIsColorBalance());
}

void PatternPrintSettingsPanelPresentationModel::onSelectedPaperSize() {
    const auto mediator = getMediator();
    const auto setting = getPrintSetting();
    if (!mediator || !setting) {
        return;
    }
    // The service takes a position instead of a paper, so the selected row is converted back and
    // looked up in the print setting's own list.
    const int32_t index = setting->getIndexOfPaperSize(
        PaperSizeDataPresentationModel::convert(getCurrentPaperSize()));
    if (mediator) {
        if (const auto service = door::printSettingUpdateService(*mediator)) {
            service->changeCurrentPaperSizeIndex(index);
        }
    }
}

void PatternPrintSettingsPanelPresentationModel::onReset() {
    const auto mediator = getMediator();
    if (!mediator) {
        return;
    }
    // Kept from before the reset, which may change the current paper while it runs.
    const std::string before = paperIdOf(getCurrentPaperSize());
    if (mediator) {
        if (const auto service = door::patternPrintService(*mediator)) {
            service->reset();
        }
    }
    // A paper that arrives through a property change only updates the panel's field, so a changed
    // one is applied here as if the user had selected it. If the id goes from A to B, B is
    // applied; if it stays A, nothing is sent.
    if (paperIdOf(getCurrentPaperSize()) != before) {
        onSelectedPaperSize();
    }
}

} // namespace qmk::view_model
