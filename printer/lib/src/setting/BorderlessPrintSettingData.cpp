// The borderless setting.
#include "dp/setting/BorderlessPrintSettingData.h"

#include "dp/ResourceManager.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <algorithm>

namespace dp::print {

namespace {

using MarginPair = discovery::PaperSizeCapabilityInfo::MarginPair;

// Works out which borderless choices a printer offers for a media, colour mode, input bin and
// paper size, and which one is current. initialize looks up the colour mode in the media's HMI
// data, lets borderlessPrintValues drop On where the margin tables do not list the bin or paper,
// and then picks a value. updateByPriority runs initialize again and, on printers with a roll
// input bin, tries to keep the value held before. The forceOn flag overrides the pick, but only
// while On is still among the allowed values.
bool hasAttribute(const std::vector<MarginPair>& list, const std::string& key) {
    return std::any_of(list.begin(), list.end(),
                       [&](const MarginPair& entry) { return entry.attribute == key; });
}

} // namespace

BorderlessPrintSettingData::BorderlessPrintSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefault(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

// The same marker stands for both the current and the default value, and the list is empty, so
// nothing from an earlier initialize survives.
void BorderlessPrintSettingData::clear(PrintSettingStatus status) {
    constexpr auto none = static_cast<BorderlessPrint>(-1);
    updateValues(status, none, {}, none);
}

// Copies the set's types and at most removes On. For example, if only the paper size table exists
// and does not list paperSizeId, a list of On and one other value shrinks to that other value.
std::vector<BorderlessPrint>
BorderlessPrintSettingData::borderlessPrintValues(const discovery::BorderlessPrintSet& set,
                                                  const std::string& inputBinId,
                                                  const std::string& paperSizeId) const {
    std::vector<BorderlessPrint> values = set.types;
    const auto& paperSize = printerSpec_->printCapabilityInfo().paperSizeCapability;
    const bool byInputBin = paperSize.marginBorderlessByInputBin.exists;
    const bool byPaperSize = paperSize.marginBorderlessByPaperSize.exists;
    // The filter applies only when exactly one of the two tables exists. With neither or both, the
    // list is returned unchanged.
    if (byInputBin == byPaperSize) {
        return values;
    }
    bool offered = true;
    if (byInputBin) {
        std::string inputBinName;
        // The table is keyed by bin name, not id, so the id is translated first. An id that is not
        // found leaves the list unfiltered.
        if (!printerSpec_->printCapabilityInfo().inputBinCapability.findInputBin(inputBinId,
                                                                                 &inputBinName)) {
            return values;
        }
        offered = hasAttribute(paperSize.marginBorderlessByInputBin.values, inputBinName);
    } else {
        offered = hasAttribute(paperSize.marginBorderlessByPaperSize.values, paperSizeId);
    }
    if (!offered) {
        std::erase(values, BorderlessPrint::On);
    }
    return values;
}

void BorderlessPrintSettingData::initialize(
    const std::string& mediaId, PrintColorMode colorMode, const std::string& inputBinId,
    const std::string& paperSizeId, const BorderlessPrintSettingData* previous,
    const std::shared_ptr<PrinterSpec>& previousPrinterSpec) {
    const std::shared_ptr<discovery::HMIInfo> hmi = printerSpec_->hmiInfo(mediaId);
    discovery::PrintColorModeInfo mode;
    // A missing HMI or colour mode gives NoStatus, which keeps it apart from the Unavailable set
    // below for an empty list.
    if (!hmi || !hmi->findPrintColorModeInfo(colorMode, &mode)) {
        clear(PrintSettingStatus::NoStatus);
        return;
    }
    const std::vector<BorderlessPrint> values =
        borderlessPrintValues(mode.borderlessPrintSet, inputBinId, paperSizeId);
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const BorderlessPrint defaultValue = mode.borderlessPrintSet.defaultType;
    // Tested on the filtered list, so On cannot be forced or preferred once the margin tables have
    // removed it.
    const bool onAllowed = membership::contains(values, BorderlessPrint::On);
    BorderlessPrint current = defaultValue;
    // With a roll input bin the default stands unless a previous value can be inherited, which
    // also needs the previous printer to have such a bin. Without one, previous is ignored and On
    // is taken whenever it is allowed.
    if (printerSpec_->hasRollInputBinType()) {
        if (previous != nullptr && previousPrinterSpec &&
            previousPrinterSpec->hasRollInputBinType() &&
            isEnableInherit(previous->status(), PrintSettingStatus::Available,
                            previous->currentValue(), values)) {
            current = previous->currentValue();
        }
    } else if (onAllowed) {
        current = BorderlessPrint::On;
    }
    // Comes after the inheritance step so that the flag also wins over an inherited value.
    if (forceOn && onAllowed) {
        current = BorderlessPrint::On;
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue);
}

void BorderlessPrintSettingData::updateByPriority(const std::string& mediaId,
                                                  PrintColorMode colorMode,
                                                  const std::string& inputBinId,
                                                  const std::string& paperSizeId) {
    // Without a roll input bin there is no old value to keep, because initialize decides from the
    // allowed list alone.
    if (!printerSpec_->hasRollInputBinType()) {
        initialize(mediaId, colorMode, inputBinId, paperSizeId, nullptr, nullptr);
        return;
    }
    // Taken before initialize, which overwrites both members.
    const PrintSettingStatus oldStatus = status_;
    const BorderlessPrint oldValue = currentValue_;
    initialize(mediaId, colorMode, inputBinId, paperSizeId, nullptr, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
        // initialize has already applied the flag, but putting the old value back would undo it,
        // so it is applied again.
        if (isApplyForceON(values_)) {
            currentValue_ = BorderlessPrint::On;
        }
    }
}

bool BorderlessPrintSettingData::isApplyBorderlessPrint() const {
    return status_ == PrintSettingStatus::Available && currentValue() == BorderlessPrint::On;
}

bool BorderlessPrintSettingData::isApplyForceON(const std::vector<BorderlessPrint>& values) const {
    return forceOn && membership::contains(values, BorderlessPrint::On);
}

// Changes only the flag. The current value follows at the next initialize or updateByPriority.
void BorderlessPrintSettingData::setIsForceON(bool value) {
    forceOn = value;
}

DP_SETTING_DEFINE_COPIES(BorderlessPrintSettingData)

} // namespace dp::print
