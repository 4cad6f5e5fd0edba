/*
 * Keeps the option window's values in step with two sources. One is the copied roll paper option,
 * whose indices and paper saving travel both ways: edits are written to the copy, and its
 * announcements update the window. The other is a chain from the print setting through its current
 * input bin to the installed roll paper, which is only read, for the roll's name. A change
 * anywhere in the chain renews the links below it. Values are stored first, then the view is told,
 * then the change hooks run.
 */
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
    // The chain is followed from the top down, as each step reads the link set by the one before.
    // Announcing waits until all links are in place, so that no hook sees the new setting with the
    // old roll paper.
    Observing::follow(printSetting_, setting, this);
    followCurrentInputBin();
    followInstalledRollPaper();
    announceInstalledRollPaper();
    onCurrentInputBinChanged();
    onPrintSettingChanged();
}

// Follows the setting's current input bin, or null when the setting is gone.
void RollPaperOptionWindowPresentationModelBase::followCurrentInputBin() {
    const auto setting = printSetting_.lock();
    Observing::follow(inputBin_, setting ? setting->getCurrentInputBin() : nullptr, this);
}

// Links to the roll paper in the followed bin and stores its name without telling anyone; callers
// run announceInstalledRollPaper afterwards. With no bin or no roll the name becomes empty.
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
    // The old copy must drop this observer before it is replaced, or its later changes would still
    // arrive here.
    if (copy_) {
        copy_->removeObserver(this);
    }
    copy_ = copy;
    if (copy_) {
        copy_->addObserver(this);
        // All three values are stored before the first notification below, so a listener that
        // reads the others gets the new copy's values too.
        setForSelfCurrentRollPaperIndex(copy_->getCurrentRollPaperIndex());
        setForSelfCurrentAutoCuttingIndex(copy_->getCurrentAutoCuttingIndex());
        setForSelfIsNoSpacesTopButton(convertIsNoSpacesTopButton(copy_->getCurrentPaperSave()));
    } else {
        setForSelfCurrentRollPaperIndex(0);
        setForSelfCurrentAutoCuttingIndex(0);
        // Set to off directly: a paper saving value of 0 put through the converter would give on.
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

// Writes the edit into the copy and names this window as the originator, so that
// recievePropertyChanged drops the echo. Without a copy the value is not passed on.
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
        // The button's state is turned back into a paper saving value first: on gives 0, off gives
        // 1.
        copy_->setFromObserverCurrentPaperSave(convertBackIsNoSpacesTopButton(value), this);
    }
}

// No originator is passed, unlike in the setters above, so the changes the copy announces are not
// dropped as the window's own and can refresh the shown values.
void RollPaperOptionWindowPresentationModelBase::onSetDefaultSetting() {
    if (copy_) {
        copy_->setDefaultSetting();
    }
}

// What the copy's and the installed roll paper's announcements do, and the
// print setting's and its current paper source's, which the window follows
// down to the installed roll paper.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(RollPaperOptionWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(RollPaperInfo_Name, self.installedRoll_.lock(), {
        self.setForSelfInstalledRollPaperName(holder->getName());
        self.notifyForViewModelInstalledRollPaperNameChanged(true);
        self.onInstalledRollPaperNameChanged();
    })
    QMK_PM_ON_HELD(RollPaperOption_CurrentAutoCuttingIndex, self.copy_, {
        self.setForSelfCurrentAutoCuttingIndex(holder->getCurrentAutoCuttingIndex());
        self.notifyForViewModelCurrentAutoCuttingIndexChanged(true);
        self.onCurrentAutoCuttingIndexChanged();
    })
    QMK_PM_ON_HELD(RollPaperOption_CurrentPaperSave, self.copy_, {
        self.setForSelfIsNoSpacesTopButton(
            self.convertIsNoSpacesTopButton(holder->getCurrentPaperSave()));
        self.notifyForViewModelIsNoSpacesTopButtonChanged(true);
        self.onIsNoSpacesTopButtonChanged();
    })
    QMK_PM_ON_HELD(RollPaperOption_CurrentRollPaperIndex, self.copy_, {
        self.setForSelfCurrentRollPaperIndex(holder->getCurrentRollPaperIndex());
        self.notifyForViewModelCurrentRollPaperIndexChanged(true);
        self.onCurrentRollPaperIndexChanged();
    })
    QMK_PM_ON(InputBin_InstalledRollPaperInfo, {
        if (self.inputBin_.lock()) {
            // The bin itself is unchanged here, so only the link from it to the roll paper is
            // renewed.
            self.followInstalledRollPaper();
            self.announceInstalledRollPaper();
        }
    })
    QMK_PM_ON(PrintSetting_CurrentInputBin, {
        if (self.printSetting_.lock()) {
            // The bin link has to be renewed first, because followInstalledRollPaper reads the
            // roll from it; the other way round the name would come from the old bin.
            self.followCurrentInputBin();
            self.followInstalledRollPaper();
            self.announceInstalledRollPaper();
            self.onCurrentInputBinChanged();
        }
    })
};
// clang-format on

void RollPaperOptionWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // The window's own edits come back as announcements too; handling them would notify the view
    // again for a value it has just set.
    if (originator == this) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

} // namespace qmk::view_model
