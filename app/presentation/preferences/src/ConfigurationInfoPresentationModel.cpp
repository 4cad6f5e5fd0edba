/*
 * Keeps a settings page in step with a copied configuration and with the printer of its owner's
 * main model. Paired radio flags are turned into one value of the copy when the user chooses, and
 * that value is turned back into flags when the copy is read. Lists, texts and enabled states are
 * derived again whenever the copy is replaced. The one-way printing visibility follows the
 * printer's print setting, reached through the owner, so it is bound again when the owner changes.
 * The paper information update runs as two queued tasks, a check and then the update, with a
 * question between them.
 */
#include "qmk/presentation/preferences/ConfigurationInfoPresentationModel.h"

#include "qmk/common/FunctionalTask.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/common/TaskQueue.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/print/PrintDoor.h"
#include "qmk/core/print/PrinterUpdateService.h"
#include "qmk/presentation/framework/Observing.h"
#include "qmk/presentation/framework/ResultMessageAction.h"
#include "qmk/presentation/preferences/OtherSettingsWindowPresentationModel.h"
#include "qmk/printsettings/MarginBorderlessInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"

#include <string>

namespace qmk::view_model {

namespace {

// Stands for no unit chosen: written to the copy when a unit button goes off, and assumed when
// there is no copy.
constexpr model::UnitType kNoUnit = static_cast<model::UnitType>(0);

} // namespace

void ConfigurationInfoPresentationModel::setCopyConfiguration(
    std::shared_ptr<model::Configuration> copy) {
    // Setting the same copy again must not clear the buttons, because the clearing below relies on
    // a new model to fill them again.
    if (getModel() == copy) {
        return;
    }
    // No radio group shows two chosen buttons while the values change.
    setForSelfUseMilimeter(false);
    setForSelfUseInch(false);
    setForSelfUsePrint(false);
    setForSelfUseSaveBox(false);
    notifyForViewModelUseMilimeterChanged(true);
    notifyForViewModelUseInchChanged(true);
    notifyForViewModelUsePrintChanged(true);
    notifyForViewModelUseSaveBoxChanged(true);
    setModel(std::move(copy));
}

std::shared_ptr<ConfigurationInfoPresentationModel>
ConfigurationInfoPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ConfigurationInfoPresentationModel,
                               ConfigurationInfoPresentationModelBase>(parent);
}

// The page observes its owner, so the registration moves along with the pointer. The old owner has
// to be left before the pointer is overwritten. Passing null only unregisters, and the binding
// below then finds no print setting.
void ConfigurationInfoPresentationModel::setOwner(OtherSettingsWindowPresentationModel* owner) {
    if (owner_ == owner) {
        return;
    }
    if (owner_) {
        owner_->removeObserver(this);
    }
    owner_ = owner;
    if (owner_) {
        owner_->addObserver(this);
    }
    bindPrintSetting();
}

// Walks from owner to main model to printer to print setting; a missing link leaves next null, so
// nothing is followed. The reading comes last because it uses the newly followed setting.
void ConfigurationInfoPresentationModel::bindPrintSetting() {
    std::shared_ptr<model::PrintSetting> next;
    if (const auto model = owner_ ? owner_->getModel() : nullptr) {
        if (const auto printer = model->getPrinter()) {
            next = printer->getPrintSetting();
        }
    }
    Observing::follow(printSetting_, next, this);
    readPrintOneWay();
}

// Without a print setting the option is hidden. The view is notified without comparing against the
// former value.
void ConfigurationInfoPresentationModel::readPrintOneWay() {
    const auto printSetting = printSetting_.lock();
    setForSelfPrintOneWayVisibility(printSetting && printSetting->getCanPrintOneWay());
    notifyForViewModelPrintOneWayVisibilityChanged(true);
    onPrintOneWayVisibilityChanged();
}

// ---- the radio pairs and collation, into the copy -----------------------------

void ConfigurationInfoPresentationModel::setFromObserverUseMilimeter(bool value,
                                                                     model::Observer* originator,
                                                                     bool notifyView) {
    // The partner button is cleared through the base version on purpose. With Metric just stored,
    // this class's own setFromObserverUseInch(false) would overwrite it with kNoUnit and switch
    // the millimetre button off again.
    ConfigurationInfoPresentationModelBase::setFromObserverUseMilimeter(value, originator,
                                                                        notifyView);
    if (const auto copy = getCopyConfiguration()) {
        copy->setFromObserverCurrentUnitType(value ? model::UnitType::Metric : kNoUnit, this);
    }
    ConfigurationInfoPresentationModelBase::setFromObserverUseInch(false, this, true);
}

void ConfigurationInfoPresentationModel::setFromObserverUseInch(bool value,
                                                                model::Observer* originator,
                                                                bool notifyView) {
    ConfigurationInfoPresentationModelBase::setFromObserverUseInch(value, originator, notifyView);
    if (const auto copy = getCopyConfiguration()) {
        copy->setFromObserverCurrentUnitType(value ? model::UnitType::Inch : kNoUnit, this);
    }
    ConfigurationInfoPresentationModelBase::setFromObserverUseMilimeter(false, this, true);
}

void ConfigurationInfoPresentationModel::setFromObserverUsePrint(bool value,
                                                                 model::Observer* originator,
                                                                 bool notifyView) {
    // Unlike the units, this pair is strictly opposite, so switching one off chooses the other:
    // false here stores SaveInJobBox as true and turns UseSaveBox on.
    ConfigurationInfoPresentationModelBase::setFromObserverUsePrint(value, originator, notifyView);
    if (const auto copy = getCopyConfiguration()) {
        copy->setFromObserverSaveInJobBox(!value, this);
    }
    ConfigurationInfoPresentationModelBase::setFromObserverUseSaveBox(!value, this, true);
}

void ConfigurationInfoPresentationModel::setFromObserverUseSaveBox(bool value,
                                                                   model::Observer* originator,
                                                                   bool notifyView) {
    ConfigurationInfoPresentationModelBase::setFromObserverUseSaveBox(value, originator,
                                                                      notifyView);
    if (const auto copy = getCopyConfiguration()) {
        copy->setFromObserverSaveInJobBox(value, this);
    }
    ConfigurationInfoPresentationModelBase::setFromObserverUsePrint(!value, this, true);
}

void ConfigurationInfoPresentationModel::setFromObserverIsPrintPageByPage(
    bool value, model::Observer* originator, bool notifyView) {
    ConfigurationInfoPresentationModelBase::setFromObserverIsPrintPageByPage(value, originator,
                                                                             notifyView);
    setIsPrintUnitsEnabled(value);
}

// ---- what the copy tells ------------------------------------------------------

void ConfigurationInfoPresentationModel::onModelChanged() {
    // Every step copes with a null copy: the four radio flags go off and the margin list is
    // emptied, while the box numbers keep their former list.
    readUnitType();
    readSaveInJobBox();
    readDerived();
    rebuildBoxNumbers();
    rebuildMarginLevels();
}

// Both flags are shown as off before the new one is shown, so a change from Metric to Inch never
// presents two chosen buttons. The setFromObserver overrides are avoided because they would write
// back into the copy.
void ConfigurationInfoPresentationModel::readUnitType() {
    const auto copy = getCopyConfiguration();
    const model::UnitType type = copy ? copy->getCurrentUnitType() : kNoUnit;
    setForSelfUseMilimeter(false);
    setForSelfUseInch(false);
    notifyForViewModelUseMilimeterChanged(true);
    notifyForViewModelUseInchChanged(true);
    setForSelfUseMilimeter(type == model::UnitType::Metric);
    setForSelfUseInch(type == model::UnitType::Inch);
    notifyForViewModelUseMilimeterChanged(true);
    notifyForViewModelUseInchChanged(true);
    onUseMilimeterChanged();
    onUseInchChanged();
}

void ConfigurationInfoPresentationModel::readSaveInJobBox() {
    const auto copy = getCopyConfiguration();
    const bool saveInBox = copy && copy->getSaveInJobBox();
    setForSelfUsePrint(false);
    setForSelfUseSaveBox(false);
    notifyForViewModelUsePrintChanged(true);
    notifyForViewModelUseSaveBoxChanged(true);
    // Without a copy saveInBox is false as well, so the extra test for the copy is what keeps
    // UsePrint off too.
    setForSelfUsePrint(copy && !saveInBox);
    setForSelfUseSaveBox(saveInBox);
    notifyForViewModelUsePrintChanged(true);
    notifyForViewModelUseSaveBoxChanged(true);
    onUsePrintChanged();
    onUseSaveBoxChanged();
}

void ConfigurationInfoPresentationModel::readDerived() {
    const auto copy = getCopyConfiguration();
    setIsPrintUnitsEnabled(getIsPrintPageByPage());
    setIsPrintAfterCompleteReceptionEnabled(copy && copy->getCanPrintAfterCompleteReception());
}

// Both ends of the range are included: 1 to 3 gives 1, 2, 3. A missing or empty range leaves the
// former list in place, and the range text is then made from that list.
void ConfigurationInfoPresentationModel::rebuildBoxNumbers() {
    const auto copy = getCopyConfiguration();
    const auto range = copy ? copy->getBoxNumberRange() : nullptr;
    if (range && !range->isEmpty()) {
        std::vector<int32_t> numbers;
        for (int32_t n = range->getMin(); n <= range->getMax(); ++n) {
            numbers.push_back(n);
        }
        setBoxNumbers(numbers);
    }
    const auto numbers = getBoxNumbers();
    // The first and last entries exist only in a non-empty list, hence the empty text otherwise.
    setSelectionRangeBoxNumber(
        numbers.empty() ? std::string()
                        : model::ResourceManager::getString(
                              "IDS_CUSTOMPAPERSETTINGS_RANGE",
                              {std::to_string(numbers.front()), std::to_string(numbers.back())}));
}

void ConfigurationInfoPresentationModel::rebuildMarginLevels() {
    std::vector<std::string> names;
    if (const auto copy = getCopyConfiguration()) {
        for (const auto& level : copy->getMarginBorderlessLevels()) {
            // A null level still adds an empty name, so each name keeps the position of its level.
            names.push_back(level ? level->getName() : std::string());
        }
    }
    setMarginBorderlessLevels(names);
}

// ---- the commands -------------------------------------------------------------

void ConfigurationInfoPresentationModel::onSetDefaultConfiguration() {
    if (const auto copy = getCopyConfiguration()) {
        copy->toDefault();
    }
    // This flag belongs to the page and is set even when there is no copy.
    setShowAllConfirmDialogs(true);
}

// A cancel needs no message. Nothing is the value a result starts with, so finding it here means
// no task stored an outcome, and it is shown as a general error.
void ConfigurationInfoPresentationModel::showFailure(MQTResult result) {
    if (result == MQTResult::Cancel) {
        return;
    }
    ResultMessageAction::showErrorMessageIfNecessary(
        owner_, result == MQTResult::Nothing ? MQTResult::ErrorOccurred : result);
}

void ConfigurationInfoPresentationModel::onUpdatePaperInfo() {
    const auto model = owner_ ? owner_->getModel() : nullptr;
    const auto printer = model ? model->getPrinter() : nullptr;
    // The printer is reached only through the owner, so this also covers a missing owner or main
    // model.
    if (!printer) {
        return;
    }
    const auto progress = ProgressWindowPresentationModel::create(owner_);
    progress->setMessage(model::ResourceManager::getString("IDS_PROGRESS_MESSAGE_CHECK"));
    common::TaskQueue queue(progress);
    MQTResult result = MQTResult::Nothing;
    bool needUpdate = false;
    // The task writes to locals by reference, and they are read right after setProgressWindow; the
    // task therefore has to be finished when that call returns.
    queue.runAsync([&result, &needUpdate, printer](common::ProgressInfo& info, bool canceled) {
        result = canceled ? MQTResult::Cancel : printer->needUpdateCurrentPrinter(needUpdate, info);
    });
    setProgressWindow(progress);
    if (result != MQTResult::Success) {
        showFailure(result);
        return;
    }
    if (!needUpdate) {
        return;
    }
    // Any answer but Yes ends here, before anything is updated.
    if (ResultMessageAction::showErrorMessageIfNecessary(
            owner_, MQTResult::UpdatePaperInfoQuestion) != ResultMessageAction::Result::Yes) {
        return;
    }
    // The result still holds Success from the check. Without this reset, an update that never ran
    // would pass for a successful one.
    result = MQTResult::Nothing;
    progress->setMessage(model::ResourceManager::getString("IDS_PROGRESS_MESSAGE_UPDATE"));
    queue.runAsync([&result, printer](common::ProgressInfo& info, bool canceled) {
        result = canceled ? MQTResult::Cancel : printer->updateCurrentPrinter(info);
    });
    setProgressWindow(progress);
    if (result != MQTResult::Success) {
        showFailure(result);
        return;
    }
    if (const auto mediator = model->getMediator()) {
        if (mediator) {
            door::printerUpdateService(*mediator)->resetCurrentPrinterInfo();
        }
    }
    // Reached only after a successful update, with or without a mediator. The window keeps the
    // flag even if it is cancelled later.
    owner_->onPaperInfoUpdated();
}

} // namespace qmk::view_model
