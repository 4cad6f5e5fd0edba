// The rotation setting.
#include "dp/setting/Rotate90AngleSettingData.h"

#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/RegisteredPrinterData.h"

namespace dp::print {

// Holds a yes-or-no rotation choice that is supported only on printers with a roll input bin and
// available only while the current bin is a roll type. initialize tests these in that order, then
// offers false and true, starting from false unless a previous value may be inherited.
// updateByPriority runs it on the same object and restores the value it saved beforehand.
Rotate90AngleSettingData::Rotate90AngleSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValues(std::move(printerSpec)) {}

void Rotate90AngleSettingData::clear(PrintSettingStatus status) {
    updateValues(status, false, {});
}

void Rotate90AngleSettingData::initialize(const InputBinSettingData& inputBin,
                                          const Rotate90AngleSettingData* previous) {
    if (!printerSpec_->hasRollInputBinType()) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    if (!inputBin.currentIsRollType()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const std::deque<bool> values{false, true};
    bool current = false;
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), values)) {
        current = previous->currentValue();
    }
    updateValues(PrintSettingStatus::Available, current, values);
}

void Rotate90AngleSettingData::updateByPriority(const InputBinSettingData& inputBin) {
    // Saved first because initialize overwrites both fields.
    const PrintSettingStatus oldStatus = status_;
    const bool oldValue = currentValue_;
    initialize(inputBin, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        // Status and values are already up to date, so only the choice is written.
        currentValue_ = oldValue;
    }
}

bool Rotate90AngleSettingData::currentIsApplyRotate90Angle() const {
    // A stored true does not count unless the setting is Available.
    return status_ == PrintSettingStatus::Available && currentValue();
}

DP_SETTING_DEFINE_COPIES(Rotate90AngleSettingData)

} // namespace dp::print
