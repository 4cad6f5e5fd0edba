// The borderless setting, the overhang level and the margins.
#include "dp/print/BorderlessPrintSettingData.h"

#include "dp/ResourceManager.h"
#include "dp/print/MarginBorderlessLevelSettingData.h"
#include "dp/print/MarginSettingData.h"
#include "dp/print/RegisteredPrinterData.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace dp::print {

namespace {

using MarginPair = discovery::PaperSizeCapabilityInfo::MarginPair;

bool hasAttribute(const std::vector<MarginPair>& list, const std::string& key) {
    return std::any_of(list.begin(), list.end(),
                       [&](const MarginPair& entry) { return entry.attribute == key; });
}

// The first margin for the bin (when the capability lists margins per bin)
// or else for the paper size; the zero margin when there is none.
geometry::Margin<int> findMargin(const ListOptional<MarginPair>& byInputBin,
                                 const ListOptional<MarginPair>& byPaperSize,
                                 const std::string& paperSizeId, const std::string& inputBinId,
                                 const PrinterSpec& printerSpec) {
    const std::vector<MarginPair>* list = &byPaperSize.values;
    std::string key = paperSizeId;
    if (byInputBin.exists) {
        if (!printerSpec.printCapabilityInfo().inputBinCapability.findInputBin(inputBinId, &key)) {
            return geometry::Margin<int>(0, 0, 0, 0);
        }
        list = &byInputBin.values;
    }
    const auto it = std::find_if(list->begin(), list->end(),
                                 [&](const MarginPair& entry) { return entry.attribute == key; });
    return it == list->end() ? geometry::Margin<int>(0, 0, 0, 0) : it->element;
}

int scaled(int value, double factor) {
    return static_cast<int>(std::lround(static_cast<double>(value) * factor));
}

constexpr double TWO_THIRDS = 0.6666666666666666;
constexpr double THREE_QUARTERS = 0.75;
constexpr double SMALL_NARROW = 0.357;

} // namespace

BorderlessPrintSettingData::BorderlessPrintSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefault(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void BorderlessPrintSettingData::clear(PrintSettingStatus status) {
    constexpr auto none = static_cast<BorderlessPrint>(-1);
    updateValues(status, none, {}, none);
}

std::vector<BorderlessPrint>
BorderlessPrintSettingData::borderlessPrintValues(const discovery::BorderlessPrintSet& set,
                                                  const std::string& inputBinId,
                                                  const std::string& paperSizeId) const {
    std::vector<BorderlessPrint> values = set.types;
    const auto& paperSize = printerSpec_->printCapabilityInfo().paperSizeCapability;
    const bool byInputBin = paperSize.marginBorderlessByInputBin.exists;
    const bool byPaperSize = paperSize.marginBorderlessByPaperSize.exists;
    if (byInputBin == byPaperSize) {
        return values;
    }
    bool offered = true;
    if (byInputBin) {
        std::string inputBinName;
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
    const bool onAllowed = membership::contains(values, BorderlessPrint::On);
    BorderlessPrint current = defaultValue;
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
    if (forceOn && onAllowed) {
        current = BorderlessPrint::On;
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue);
}

void BorderlessPrintSettingData::updateByPriority(const std::string& mediaId,
                                                  PrintColorMode colorMode,
                                                  const std::string& inputBinId,
                                                  const std::string& paperSizeId) {
    if (!printerSpec_->hasRollInputBinType()) {
        initialize(mediaId, colorMode, inputBinId, paperSizeId, nullptr, nullptr);
        return;
    }
    const PrintSettingStatus oldStatus = status_;
    const BorderlessPrint oldValue = currentValue_;
    initialize(mediaId, colorMode, inputBinId, paperSizeId, nullptr, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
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

void BorderlessPrintSettingData::setIsForceON(bool value) {
    forceOn = value;
}

MarginBorderlessLevelSettingData::MarginBorderlessLevelSettingData()
    : PrintSettingDataValuesDefaultNames(nullptr) {
    static const std::unordered_map<MarginBorderlessLevel, std::string> keys{
        {MarginBorderlessLevel::Large, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_LARGE"},
        {MarginBorderlessLevel::Medium, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_MEDIUM"},
        {MarginBorderlessLevel::Small, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_SMALL"},
        {MarginBorderlessLevel::None, "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_NONE"},
        {MarginBorderlessLevel::Standard,
         "IDS_VURIRA_ZOVOV_LIBRARY_MARGINBORDERLESSLEVEL_STANDARD"},
    };
    const std::vector<MarginBorderlessLevel> levels{
        MarginBorderlessLevel::None, MarginBorderlessLevel::Small, MarginBorderlessLevel::Medium,
        MarginBorderlessLevel::Large, MarginBorderlessLevel::Standard};
    Names names;
    for (const MarginBorderlessLevel level : levels) {
        names[level] = ResourceManager::getString(keys.at(level));
    }
    updateValues(PrintSettingStatus::Available, MarginBorderlessLevel::Standard, levels,
                 MarginBorderlessLevel::Standard, names);
}

MarginBorderlessLevel MarginBorderlessLevelSettingData::getStandardConvertedCurrentValue() const {
    const MarginBorderlessLevel level = currentValue();
    return level == MarginBorderlessLevel::Standard ? MarginBorderlessLevel::Medium : level;
}

geometry::Margin<int> MarginSettingData::marginBorder(const std::string& paperSizeId,
                                                      const std::string& inputBinId,
                                                      const PrinterSpec& printerSpec) {
    const auto& paperSize = printerSpec.printCapabilityInfo().paperSizeCapability;
    return findMargin(paperSize.marginBorderByInputBin, paperSize.marginBorderByPaperSize,
                      paperSizeId, inputBinId, printerSpec);
}

geometry::Margin<int> MarginSettingData::marginBorderless(const std::string& paperSizeId,
                                                          const std::string& inputBinId,
                                                          MarginBorderlessLevel level,
                                                          const PrinterSpec& printerSpec) {
    const auto& paperSize = printerSpec.printCapabilityInfo().paperSizeCapability;
    const geometry::Margin<int> m =
        findMargin(paperSize.marginBorderlessByInputBin, paperSize.marginBorderlessByPaperSize,
                   paperSizeId, inputBinId, printerSpec);
    const auto each = [&m](auto scale) {
        return geometry::Margin<int>(scale(m.left), scale(m.top), scale(m.right), scale(m.bottom));
    };
    switch (level) {
    case MarginBorderlessLevel::Large:
        return m;
    case MarginBorderlessLevel::Medium:
        return each([](int v) { return scaled(v, TWO_THIRDS); });
    case MarginBorderlessLevel::Small:
        if (m.left <= -300 && m.top <= -300 && m.right <= -300 && m.bottom <= -300) {
            return each([](int v) { return scaled(scaled(v, TWO_THIRDS), THREE_QUARTERS); });
        }
        return each([](int v) { return scaled(v, SMALL_NARROW); });
    default:
        return geometry::Margin<int>(0, 0, 0, 0);
    }
}

} // namespace dp::print
