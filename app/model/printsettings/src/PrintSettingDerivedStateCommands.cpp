// The derived state commands, done by the derived state editor.
#include "qmk/printsettings/PrintSettingDerivedStateCommands.h"

#include "qmk/printsettings/PrintSettingCommandScope.h"
#include "qmk/printsettings/PrintSettingDerivedStateEditor.h"

namespace qmk::model {

// Offers the derived state editor's work as commands. Queries are passed through without a scope,
// while the calls that update or change a state open a command scope on the host around the
// editor's work. The update calls recompute a state from the properties as they stand at that
// moment, so they belong after the changes they depend on.
bool PrintSettingDerivedStateCommands::isRollFitSupported() const {
    return derivedStates_.isRollFitSupported();
}

MQTResult PrintSettingDerivedStateCommands::updateFitRollMode() {
    PrintSettingCommandScope scope(host_);
    return derivedStates_.updateFitRollMode();
}

// Takes the ratio from the image in the current slot, so a new image or a turn of the slot shows
// only after another call. Without a manager it reports Success and does nothing.
MQTResult PrintSettingDerivedStateCommands::updateFitRollAspectRatio() {
    PrintSettingCommandScope scope(host_);
    return derivedStates_.updateFitRollAspectRatio();
}

bool PrintSettingDerivedStateCommands::isBasedOnImageSize() const {
    return derivedStates_.isBasedOnImageSize();
}

bool PrintSettingDerivedStateCommands::isBasedOnSquareImageSize() const {
    return derivedStates_.isBasedOnSquareImageSize();
}

bool PrintSettingDerivedStateCommands::canRotate90AngleAtCurrentSetting() const {
    return derivedStates_.canRotate90AngleAtCurrentSetting();
}

// Stores the answer that canRotate90AngleAtCurrentSetting gives now. The stored flag is not
// recomputed when read, so a later change of paper, roll or category needs another call.
void PrintSettingDerivedStateCommands::updateCanRotate90Angle() {
    PrintSettingCommandScope scope(host_);
    derivedStates_.updateCanRotate90Angle();
}

// Works from the CRP status and the CRP state, so both have to be up to date before this runs.
void PrintSettingDerivedStateCommands::updateDrpStatus() {
    PrintSettingCommandScope scope(host_);
    derivedStates_.updateDrpStatus();
}

bool PrintSettingDerivedStateCommands::useCRP() const {
    return derivedStates_.useCRP();
}

// Reads the status that updateDrpStatus stored and works nothing out, so it can be no newer than
// the last update.
bool PrintSettingDerivedStateCommands::isDRPAvairable() const {
    return derivedStates_.isDRPAvairable();
}

// The editor sets only the CRP state here; the DRP status that depends on it is worked out in
// updateDrpStatus.
void PrintSettingDerivedStateCommands::changeUsingCrpState(SelectionStateID state) {
    PrintSettingCommandScope scope(host_);
    derivedStates_.changeUsingCrpState(state);
}

void PrintSettingDerivedStateCommands::changeUsingDrpState(SelectionStateID state) {
    PrintSettingCommandScope scope(host_);
    derivedStates_.changeUsingDrpState(state);
}

std::shared_ptr<ClearCoatInfo> PrintSettingDerivedStateCommands::getCurrentClearCoat() const {
    return derivedStates_.getCurrentClearCoat();
}

std::shared_ptr<ClearCoatInfo> PrintSettingDerivedStateCommands::getClearCoat(int32_t index) const {
    return derivedStates_.getClearCoat(index);
}

// Gives -1 if no coat has the id. getClearCoat answers null for -1, so the result can be passed on
// without a test.
int32_t PrintSettingDerivedStateCommands::findIndexOfClearCoatId(dp::ClearCoat id) const {
    return derivedStates_.findIndexOfClearCoatId(id);
}

bool PrintSettingDerivedStateCommands::useClearCoat() const {
    return derivedStates_.useClearCoat();
}

bool PrintSettingDerivedStateCommands::isCurrentClearCoatExceptionWhite() const {
    return derivedStates_.isCurrentClearCoatExceptionWhite();
}

std::shared_ptr<PrintQualityInfo>
PrintSettingDerivedStateCommands::currentPrintQualityInfo() const {
    return derivedStates_.currentPrintQualityInfo();
}

std::shared_ptr<PrintQualityInfo>
PrintSettingDerivedStateCommands::getPrintQuality(int32_t index) const {
    return derivedStates_.getPrintQuality(index);
}

// Takes a quality's id, not its place in the list as getPrintQuality does; mixing the two up can
// return the wrong name without any error.
std::string PrintSettingDerivedStateCommands::getPrintQualityName(int32_t qualityId) const {
    return derivedStates_.getPrintQualityName(qualityId);
}

int32_t PrintSettingDerivedStateCommands::getPrintQualityInfoIndex(dp::PrintQuality id) const {
    return derivedStates_.getPrintQualityInfoIndex(id);
}

} // namespace qmk::model
