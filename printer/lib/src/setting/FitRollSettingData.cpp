// The roll width, roll width size, fit-to-roll and rotation settings.
#include "dp/print/BorderlessPrintSettingData.h"
#include "dp/print/FitRollSettingData.h"
#include "dp/print/InputBinSettingData.h"
#include "dp/print/PaperSizeSettingData.h"
#include "dp/print/RegisteredPrinterData.h"
#include "dp/print/RollMediaWidthSettingData.h"
#include "dp/print/RollMediaWidthSizeSettingData.h"
#include "dp/print/Rotate90AngleSettingData.h"

namespace dp::print {

namespace {

constexpr auto NO_ROLL_WIDTH = static_cast<RollMediaWidth>(-1);

} // namespace

RollMediaWidthSettingData::RollMediaWidthSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void RollMediaWidthSettingData::clear(PrintSettingStatus status) {
    updateValues(status, NO_ROLL_WIDTH, {}, NO_ROLL_WIDTH, {});
}

void RollMediaWidthSettingData::initialize(const InputBinSettingData& inputBin,
                                           const RollMediaWidthSettingData* previous,
                                           const RollMediaWidthSizeSettingData* previousSize) {
    const bool isRoll = inputBin.currentIsRollType();
    const std::string inputBinId = inputBin.currentValue();
    const ListOptional<RollMediaWidth>& listed =
        printerSpec_->printCapabilityInfo().mediaCapability.rollMediaWidths;
    if (!listed.exists) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    std::vector<RollMediaWidth> values = isRoll ? listed.values : std::vector<RollMediaWidth>();
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const RollMediaWidth defaultValue = values.front();
    Names names;
    for (const RollMediaWidth width : values) {
        names[width] = getRollPaperWidthString(width);
    }
    const bool customAdded = printerSpec_->hasCustomRollPaperAtInputBin(inputBinId);
    if (customAdded) {
        values.push_back(RollMediaWidth::Custom);
        names[RollMediaWidth::Custom] = getCustomRollPaperWidthString(
            printerSpec_->customRollPaperWidthSizeAtInputBin(inputBinId));
    }
    RollMediaWidth current = defaultValue;
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), values)) {
        current = previous->currentValue();
        if (current == RollMediaWidth::Custom &&
            !isEnableInheritCutomRollPaperWidth(
                inputBinId, customAdded && previousSize != nullptr,
                previousSize != nullptr ? previousSize->customRollPaperWidthSize() : 0)) {
            current = defaultValue;
        }
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

void RollMediaWidthSettingData::updateByPriority(const InputBinSettingData& inputBin,
                                                 const RollMediaWidthSizeSettingData& size) {
    const PrintSettingStatus oldStatus = status_;
    const RollMediaWidth oldValue = currentValue_;
    const unsigned int oldCustomWidth = size.customRollPaperWidthSize();
    initialize(inputBin, nullptr, nullptr);
    if (!isEnableInherit(oldStatus, status_, oldValue, values_)) {
        return;
    }
    currentValue_ = oldValue;
    if (oldValue == RollMediaWidth::Custom && printerSpec_->customRollPaperWidthSizeAtInputBin(
                                                  inputBin.currentValue()) != oldCustomWidth) {
        currentValue_ = defaultValue_;
    }
}

bool RollMediaWidthSettingData::hasCustomRollPaper() const {
    return membership::contains(values_, RollMediaWidth::Custom);
}

bool RollMediaWidthSettingData::isEnableInheritCutomRollPaperWidth(const std::string& inputBinId,
                                                                   bool flag,
                                                                   unsigned int width) const {
    return flag && printerSpec_->customRollPaperWidthSizeAtInputBin(inputBinId) == width;
}

RollMediaWidthSizeSettingData::RollMediaWidthSizeSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataCapabilities(std::move(printerSpec)) {}

void RollMediaWidthSizeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, 0U, {});
}

void RollMediaWidthSizeSettingData::initialize(const RollMediaWidthSettingData& rollMediaWidth) {
    const std::unordered_map<RollMediaWidth, unsigned int> all = printerSpec_->allRollWidthMap();
    if (rollMediaWidth.status() != PrintSettingStatus::Available) {
        clear(rollMediaWidth.status());
        return;
    }
    const auto found = all.find(rollMediaWidth.currentValue());
    const unsigned int current = found == all.end() ? 0U : found->second;
    std::unordered_map<RollMediaWidth, unsigned int> widths;
    for (const RollMediaWidth value : rollMediaWidth.values()) {
        if (const auto it = all.find(value); it != all.end()) {
            widths.emplace(value, it->second);
        }
    }
    updateValues(PrintSettingStatus::Available, current, widths);
}

void RollMediaWidthSizeSettingData::updateByPriority(
    const RollMediaWidthSettingData& rollMediaWidth) {
    initialize(rollMediaWidth);
}

unsigned int RollMediaWidthSizeSettingData::customRollPaperWidthSize() const {
    const auto it = capabilities_.find(RollMediaWidth::Custom);
    return it == capabilities_.end() ? 0U : it->second;
}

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
    if (!paperSize.hasCustom() || !inputBin.currentIsRollType()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const bool forcedOn = isForceON(inputBin, borderless);
    const std::deque<bool> values =
        forcedOn ? std::deque<bool>{true} : std::deque<bool>{false, true};
    bool current = values.front();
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
    const PrintSettingStatus oldStatus = status_;
    const bool oldValue = currentValue_;
    initialize(inputBin, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

bool Rotate90AngleSettingData::currentIsApplyRotate90Angle() const {
    return status_ == PrintSettingStatus::Available && currentValue();
}

} // namespace dp::print
