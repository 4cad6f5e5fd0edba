#include "qmk/presentation/printsettings/RollPaperOptionWindowPresentationModelBase.h"

#include "qmk/presentation/framework/Observing.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(RollPaperOptionWindowPresentationModelBase)

void RollPaperOptionWindowPresentationModelBase::setFromObserverPrintSetting(
    const std::shared_ptr<model::PrintSetting>& setting, model::Observer*, bool) {
    Observing::follow(printSetting_, setting, this);
    followCurrentInputBin();
    followInstalledRollPaper();
    announceInstalledRollPaper();
    onCurrentInputBinChanged();
    onPrintSettingChanged();
}

void RollPaperOptionWindowPresentationModelBase::followCurrentInputBin() {
    const auto setting = printSetting_.lock();
    Observing::follow(inputBin_, setting ? setting->getCurrentInputBin() : nullptr, this);
}

void RollPaperOptionWindowPresentationModelBase::followInstalledRollPaper() {
    const auto bin = inputBin_.lock();
    Observing::follow(installedRoll_, bin ? bin->getInstalledRollPaperInfo() : nullptr, this);
    const auto roll = installedRoll_.lock();
    setForSelfInstalledRollPaperName(roll ? roll->getName() : std::string());
}

void RollPaperOptionWindowPresentationModelBase::announceInstalledRollPaper() {
    notifyForViewModelInstalledRollPaperNameChanged(true);
    onInstalledRollPaperNameChanged();
    onInstalledRollPaperChanged();
}

void RollPaperOptionWindowPresentationModelBase::setFromObserverCopyRollPaperOption(
    const std::shared_ptr<model::RollPaperOption>& copy, model::Observer*, bool) {
    if (copy_) {
        copy_->removeObserver(this);
    }
    copy_ = copy;
    if (copy_) {
        copy_->addObserver(this);
        setForSelfCurrentRollPaperIndex(copy_->getCurrentRollPaperIndex());
        setForSelfCurrentAutoCuttingIndex(copy_->getCurrentAutoCuttingIndex());
        setForSelfIsNoSpacesTopButton(convertIsNoSpacesTopButton(copy_->getCurrentPaperSave()));
    } else {
        setForSelfCurrentRollPaperIndex(0);
        setForSelfCurrentAutoCuttingIndex(0);
        setForSelfIsNoSpacesTopButton(false);
    }
    notifyForViewModelCurrentRollPaperIndexChanged(true);
    notifyForViewModelCurrentAutoCuttingIndexChanged(true);
    notifyForViewModelIsNoSpacesTopButtonChanged(true);
    onCurrentRollPaperIndexChanged();
    onCurrentAutoCuttingIndexChanged();
    onIsNoSpacesTopButtonChanged();
    onCopyRollPaperOptionChanged();
}

void RollPaperOptionWindowPresentationModelBase::setForObservableCurrentRollPaperIndex(
    int32_t value, model::Observer*) {
    if (copy_) {
        copy_->setFromObserverCurrentRollPaperIndex(value, this);
    }
}

void RollPaperOptionWindowPresentationModelBase::setForObservableCurrentAutoCuttingIndex(
    int32_t value, model::Observer*) {
    if (copy_) {
        copy_->setFromObserverCurrentAutoCuttingIndex(value, this);
    }
}

void RollPaperOptionWindowPresentationModelBase::setForObservableIsNoSpacesTopButton(
    bool value, model::Observer*) {
    if (copy_) {
        copy_->setFromObserverCurrentPaperSave(convertBackIsNoSpacesTopButton(value), this);
    }
}

void RollPaperOptionWindowPresentationModelBase::onSetDefaultSetting() {
    if (copy_) {
        copy_->setDefaultSetting();
    }
}

void RollPaperOptionWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable*, model::Observer* originator) {
    if (originator == this) {
        return;
    }
    using namespace model::pid;
    if (id == RollPaperInfo_Name) {
        if (const auto roll = installedRoll_.lock()) {
            setForSelfInstalledRollPaperName(roll->getName());
            notifyForViewModelInstalledRollPaperNameChanged(true);
            onInstalledRollPaperNameChanged();
        }
    } else if (id == RollPaperOption_CurrentAutoCuttingIndex) {
        if (copy_) {
            setForSelfCurrentAutoCuttingIndex(copy_->getCurrentAutoCuttingIndex());
            notifyForViewModelCurrentAutoCuttingIndexChanged(true);
            onCurrentAutoCuttingIndexChanged();
        }
    } else if (id == RollPaperOption_CurrentPaperSave) {
        if (copy_) {
            setForSelfIsNoSpacesTopButton(convertIsNoSpacesTopButton(copy_->getCurrentPaperSave()));
            notifyForViewModelIsNoSpacesTopButtonChanged(true);
            onIsNoSpacesTopButtonChanged();
        }
    } else if (id == RollPaperOption_CurrentRollPaperIndex) {
        if (copy_) {
            setForSelfCurrentRollPaperIndex(copy_->getCurrentRollPaperIndex());
            notifyForViewModelCurrentRollPaperIndexChanged(true);
            onCurrentRollPaperIndexChanged();
        }
    } else if (id == InputBin_InstalledRollPaperInfo) {
        if (inputBin_.lock()) {
            followInstalledRollPaper();
            announceInstalledRollPaper();
        }
    } else if (id == PrintSetting_CurrentInputBin) {
        if (printSetting_.lock()) {
            followCurrentInputBin();
            followInstalledRollPaper();
            announceInstalledRollPaper();
            onCurrentInputBinChanged();
        }
    }
}

} // namespace qmk::view_model
