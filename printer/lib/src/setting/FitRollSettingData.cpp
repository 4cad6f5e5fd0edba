// The fit-to-roll setting.
#include "dp/setting/FitRollSettingData.h"

#include "dp/setting/BorderlessPrintSettingData.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/PaperSizeSettingData.h"
#include "dp/setting/RegisteredPrinterData.h"

namespace dp::print {

// Works out whether fit-to-roll can be chosen for the current paper, input bin and borderless
// choice, and which value it then has. initialize() derives status, candidates and the forced flag
// from the printer spec and those three settings, so they must be up to date before it runs.
// updateByPriority() reruns it and then puts the old choice back if it is still allowed.
FitRollSettingData::FitRollSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValues(std::move(printerSpec)) {}

void FitRollSettingData::clear(PrintSettingStatus status) {
    updateValues(status, false, {}, false);
}

void FitRollSettingData::updateValues(const PrintSettingStatus& status, const bool& value,
                                      const std::deque<bool>& values, bool forcedOn) {
    PrintSettingDataValues::updateValues(status, value, values);
    forced = forcedOn;
}

bool FitRollSettingData::isForceON(const InputBinSettingData& inputBin,
                                   const BorderlessPrintSettingData& borderless) const {
    return printerSpec_->hasRollInputBinType() && inputBin.currentIsRollType() &&
           borderless.isApplyBorderlessPrint();
}

void FitRollSettingData::initialize(const PaperSizeSettingData& paperSize,
                                    const InputBinSettingData& inputBin,
                                    const BorderlessPrintSettingData& borderless,
                                    const FitRollSettingData* previous) {
    if (!printerSpec_->hasRollInputBinType()) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    // Unsupported above means the printer has no roll bin at all; Unavailable here can change as
    // soon as another paper size list or bin is in effect.
    if (!paperSize.hasCustom() || !inputBin.currentIsRollType()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    // When forced, true is the only candidate, so front() gives true. Otherwise front() gives
    // false, the starting value.
    const bool forcedOn = isForceON(inputBin, borderless);
    const std::deque<bool> values =
        forcedOn ? std::deque<bool>{true} : std::deque<bool>{false, true};
    bool current = values.front();
    // A forced state on either side blocks inheritance, so a true imposed by borderless printing
    // does not linger as a choice once borderless is turned off: the value restarts at false.
    if (previous != nullptr && !forcedOn && !previous->isForceON() &&
        isEnableInherit(previous->status(), PrintSettingStatus::Available, previous->currentValue(),
                        values)) {
        current = previous->currentValue();
    }
    updateValues(PrintSettingStatus::Available, current, values, forcedOn);
}

void FitRollSettingData::updateByPriority(const PaperSizeSettingData& paperSize,
                                          const InputBinSettingData& inputBin,
                                          const BorderlessPrintSettingData& borderless) {
    // The copy is needed because initialize() overwrites status, values and the forced flag of
    // this object.
    const FitRollSettingData old = *this;
    initialize(paperSize, inputBin, borderless, nullptr);
    if (!old.isForceON() && !forced &&
        isEnableInherit(old.status(), status_, old.currentValue(), values_)) {
        currentValue_ = old.currentValue();
    }
}

bool FitRollSettingData::currentIsApplyFitRoll() const {
    return status_ == PrintSettingStatus::Available && currentValue();
}

DP_SETTING_DEFINE_COPIES(FitRollSettingData)

} // namespace dp::print
