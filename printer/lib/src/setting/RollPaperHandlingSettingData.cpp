// The roll paper handling settings.
#include "dp/setting/RollPaperHandlingSettingData.h"
#include "NoneValue.h"

#include "dp/ResourceManager.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

namespace dp::print {

namespace {

// Builds five roll paper settings from the printer's capability lists. Each initialize hands its
// list, a condition and a name function to fromCapability, which works out status, values,
// default, names and current value before storing them together. Four of the settings depend on
// the input bin being a roll type, the media centre one on printing not being borderless. For
// those four, updateByPriority goes through keepWhileAllowed, which initialises without a previous
// setting and then puts the old value back if it is still permitted.
const std::array<std::string, 2> onOffLocalize{"有効", "無効"};

// The enum's numeric value is the index: 0 gives the first text, 1 the second, and anything else
// an empty string. A negative value wraps to a huge size_t and so fails the range check too.
template <typename T> std::string onOffName(T value) {
    const auto index = static_cast<std::size_t>(value);
    return index < onOffLocalize.size() ? onOffLocalize[index] : std::string();
}

// A value outside the four cases gives an empty string. Through named that still counts as a name,
// so fromCapability records an entry with empty text.
std::string topMarginName(RollPaperTopMargin margin) {
    switch (margin) {
    case RollPaperTopMargin::Auto:
        return "自動";
    case RollPaperTopMargin::Mm3:
        return "3mm";
    case RollPaperTopMargin::Mm5:
        return "5mm";
    case RollPaperTopMargin::Mm20:
        return "20mm";
    }
    return {};
}

std::string cutSpeedName(CutSpeed speed) {
    switch (speed) {
    case CutSpeed::Auto:
        return "自動";
    case CutSpeed::Fast:
        return "高速";
    case CutSpeed::Standard:
        return "標準";
    case CutSpeed::Slow:
        return "低速";
    }
    return {};
}

// The common initialise step: the capability list under the setting's
// condition, a preferred default when listed, the previous value kept while
// it is allowed. A name function giving no name leaves the value unnamed.
template <typename Setting, typename T, typename Name>
void fromCapability(Setting& setting, const ListOptional<T>& list, bool condition,
                    std::vector<T> (*narrow)(std::vector<T>), const T* preferred, Name name,
                    const Setting* previous) {
    // The two refusals differ: an absent list is Unsupported whatever the condition says, while an
    // existing list that the condition or narrow leaves empty is Unavailable.
    if (!list.exists) {
        setting.clear(PrintSettingStatus::Unsupported);
        return;
    }
    std::vector<T> values = condition ? list.values : std::vector<T>();
    // Narrowing comes before the default and the inherited value are chosen, so neither can be a
    // value it has removed.
    if (narrow != nullptr) {
        values = narrow(std::move(values));
    }
    if (values.empty()) {
        setting.clear(PrintSettingStatus::Unavailable);
        return;
    }
    // front() needs the empty check above. With values {None, CutLine} and Cut preferred, Cut is
    // not listed and the default becomes None.
    const T defaultValue = preferred != nullptr && membership::contains(values, *preferred)
                               ? *preferred
                               : values.front();
    typename Setting::Names names;
    for (const T value : values) {
        // A value without a text stays in values and merely has no entry in names.
        if (std::optional<std::string> text = name(value)) {
            names.emplace(value, *text);
        }
    }
    T current = defaultValue;
    // The new status is passed as the literal Available because the setting still holds its old
    // one until updateValues runs below.
    if (previous != nullptr &&
        setting.isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                previous->currentValue(), values)) {
        current = previous->currentValue();
    }
    setting.updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

// Adapts a function returning a plain string to the optional that fromCapability tests. The lambda
// keeps its own copy of f, and its result holds a value even when the text is empty.
template <typename F> auto named(F f) {
    return [f](auto value) { return std::optional<std::string>(f(value)); };
}

// Removes at most one CutLine and keeps the order of the rest, which matters because the first
// value can become the default: {None, CutLine, Cut} becomes {None, Cut}.
std::vector<CuttingType> withoutFirstCutLine(std::vector<CuttingType> values) {
    const auto it = std::find(values.begin(), values.end(), CuttingType::CutLine);
    if (it != values.end()) {
        values.erase(it);
    }
    return values;
}

// The static map holds resource keys rather than texts, so the text is looked up anew on each
// call. A type without a key gives nullopt and stays unnamed.
std::optional<std::string> cuttingTypeName(CuttingType type) {
    static const std::unordered_map<CuttingType, std::string> keys{
        {CuttingType::None, "IDS_ROLLPAPER_OPTION_DIALOG_AUTOMATICCUTTING_NO"},
        {CuttingType::Cut, "IDS_ROLLPAPER_OPTION_DIALOG_AUTOMATICCUTTING_YES"},
        {CuttingType::CutLine, "IDS_ROLLPAPER_OPTION_DIALOG_AUTOMATICCUTTING_CUT"},
    };
    const auto it = keys.find(type);
    if (it == keys.end()) {
        return std::nullopt;
    }
    return ResourceManager::getString(it->second);
}

// Re-evaluation that keeps the stored value while it stays allowed.
template <typename Setting, typename Init> void keepWhileAllowed(Setting& setting, Init init) {
    // Status and value are copied first because init overwrites both in this same object.
    const PrintSettingStatus oldStatus = setting.status();
    // The qualified call reads the value through the base class, even if the setting declares a
    // currentValue of its own.
    const auto oldValue = setting.PrintSettingData<typename Setting::ValueType>::currentValue();
    init();
    // Status and values are the new ones here, so the old value is judged against the new list. If
    // Mm5 was stored and the list is {Auto, Mm5}, init selects Auto and this step can bring Mm5
    // back.
    if (setting.isEnableInherit(oldStatus, setting.status(), oldValue, setting.values())) {
        // Only the current value changes; the rest is passed back as init left it.
        setting.updateValues(setting.status(), oldValue, setting.values(), setting.defaultValue(),
                             setting.names());
    }
}

} // namespace

RollPaperTopMarginSettingData::RollPaperTopMarginSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    // Gives the object a defined state, with no values to choose from, before the first
    // initialize.
    clear(PrintSettingStatus::Unavailable);
}

void RollPaperTopMarginSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<RollPaperTopMargin>(), {}, none<RollPaperTopMargin>(), {});
}

void RollPaperTopMarginSettingData::initialize(const InputBinSettingData& inputBin,
                                               const RollPaperTopMarginSettingData* previous) {
    // The first nullptr means no narrowing and the second no preferred value, so the default is
    // the first margin in the printer's list.
    fromCapability<RollPaperTopMarginSettingData, RollPaperTopMargin>(
        *this, printerSpec_->printCapabilityInfo().rollPaperTopMargins,
        inputBin.currentIsRollType(), nullptr, nullptr, named(topMarginName), previous);
}

void RollPaperTopMarginSettingData::updateByPriority(const InputBinSettingData& inputBin) {
    // Without a previous setting initialize settles on the default; bringing back the old value is
    // left to keepWhileAllowed.
    keepWhileAllowed(*this, [&] { initialize(inputBin, nullptr); });
}

CuttingTypeSettingData::CuttingTypeSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void CuttingTypeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<CuttingType>(), {}, none<CuttingType>(), {});
}

void CuttingTypeSettingData::initialize(bool borderless, const InputBinSettingData& inputBin,
                                        const CuttingTypeSettingData* previous) {
    static const CuttingType preferred = CuttingType::Cut;
    // Borderless printing takes CutLine out of the choice. A printer listing only CutLine then has
    // nothing left, and the setting becomes Unavailable.
    fromCapability<CuttingTypeSettingData, CuttingType>(
        *this, printerSpec_->printCapabilityInfo().cuttingTypes, inputBin.currentIsRollType(),
        borderless ? withoutFirstCutLine : nullptr, &preferred, cuttingTypeName, previous);
}

void CuttingTypeSettingData::updateByPriority(bool borderless,
                                              const InputBinSettingData& inputBin) {
    keepWhileAllowed(*this, [&] { initialize(borderless, inputBin, nullptr); });
}

CutSpeedSettingData::CutSpeedSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void CutSpeedSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<CutSpeed>(), {}, none<CutSpeed>(), {});
}

void CutSpeedSettingData::initialize(const InputBinSettingData& inputBin,
                                     const CutSpeedSettingData* previous) {
    // No speed is preferred, so the order of the printer's list decides the default, and Auto gets
    // it only when listed first.
    fromCapability<CutSpeedSettingData, CutSpeed>(
        *this, printerSpec_->printCapabilityInfo().cutSpeeds, inputBin.currentIsRollType(), nullptr,
        nullptr, named(cutSpeedName), previous);
}

void CutSpeedSettingData::updateByPriority(const InputBinSettingData& inputBin) {
    keepWhileAllowed(*this, [&] { initialize(inputBin, nullptr); });
}

PaperSaveSettingData::PaperSaveSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void PaperSaveSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<PaperSave>(), {}, none<PaperSave>(), {});
}

void PaperSaveSettingData::initialize(const InputBinSettingData& inputBin,
                                      const PaperSaveSettingData* previous) {
    // Off is the default wherever it stands in the printer's list; if it is not listed, the first
    // value is used.
    static const PaperSave preferred = PaperSave::Off;
    fromCapability<PaperSaveSettingData, PaperSave>(
        *this, printerSpec_->printCapabilityInfo().paperSaves, inputBin.currentIsRollType(),
        nullptr, &preferred, named(onOffName<PaperSave>), previous);
}

void PaperSaveSettingData::updateByPriority(const InputBinSettingData& inputBin) {
    keepWhileAllowed(*this, [&] { initialize(inputBin, nullptr); });
}

MediaCenterSettingData::MediaCenterSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void MediaCenterSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<MediaCenter>(), {}, none<MediaCenter>(), {});
}

// The input bin plays no part here. Borderless printing empties the list, which gives Unavailable
// if the printer has the list at all.
void MediaCenterSettingData::initialize(bool borderless, const MediaCenterSettingData* previous) {
    static const MediaCenter preferred = MediaCenter::Off;
    fromCapability<MediaCenterSettingData, MediaCenter>(
        *this, printerSpec_->printCapabilityInfo().mediaCenters, !borderless, nullptr, &preferred,
        named(onOffName<MediaCenter>), previous);
}

void MediaCenterSettingData::updateByPriority(bool borderless) {
    // Selects the default again on each call, as neither a previous setting nor keepWhileAllowed
    // is involved.
    initialize(borderless, nullptr);
}

DP_SETTING_DEFINE_COPIES(RollPaperTopMarginSettingData)

DP_SETTING_DEFINE_COPIES(CuttingTypeSettingData)

DP_SETTING_DEFINE_COPIES(CutSpeedSettingData)

DP_SETTING_DEFINE_COPIES(PaperSaveSettingData)

DP_SETTING_DEFINE_COPIES(MediaCenterSettingData)

} // namespace dp::print
