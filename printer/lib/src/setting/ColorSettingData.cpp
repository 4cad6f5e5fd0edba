// The colour and output settings.
#include "dp/setting/ColorSettingData.h"
#include "NoneValue.h"

#include "dp/setting/BorderlessPrintSettingData.h"
#include "dp/setting/MediaSettingData.h"
#include "dp/setting/PrintQualitySettingData.h"
#include "dp/setting/RegisteredPrinterData.h"
#include "dp/utility/File.h"
#include "dp/utility/Path.h"

#include <array>
#include <filesystem>

namespace dp::print {

namespace {

// Holds the colour mode, intent, grayscale, calibration, head way, filter id, ICC profile and bit
// depth settings of a printer. The list settings take their allowed values from the HMI data, the
// capabilities or a fixed pair, and go through fill, which adds names and keeps a previous value
// where allowed. The filter id, profile and bit depth are single values read from the quality
// entry that findQualityEntry finds for five other settings. Those five must be brought up to date
// first, and the intent likewise needs the current colour mode.
const std::array<std::string, 2> colorModeLocalize{"カラー", "モノクロ、または、グレースケール"};
// The position is the enum's numeric value: 0 gives the text for enabled and 1 the text for
// disabled. Renumbering the enum would swap or lose the names.
const std::array<std::string, 2> grayscaleLocalize{"有効", "無効"};

// The bounds test covers both ends, since a negative value turns into a very large size_t. With
// two names, 1 gives the second one and 2 gives an empty string.
template <typename T> std::string fromPair(const std::array<std::string, 2>& names, T value) {
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string();
}

// There is no default label, so a compiler can warn when a new enumerator has no case. A value
// outside the cases falls through to the empty string.
std::string intentName(PrintColorModeIntent intent) {
    switch (intent) {
    case PrintColorModeIntent::None:
        return "色補正なし";
    case PrintColorModeIntent::Pro:
        return "色補正あり";
    case PrintColorModeIntent::Poster:
        return "Posterモード";
    case PrintColorModeIntent::Mono:
        return "標準モノクロ";
    }
    return {};
}

std::string calibrationName(Calibration calibration) {
    switch (calibration) {
    case Calibration::Auto:
        return "自動";
    case Calibration::On:
        return "有効";
    case Calibration::Off:
        return "無効";
    }
    return {};
}

std::string headWayName(PrintHeadWay way) {
    switch (way) {
    case PrintHeadWay::Auto:
        return "自動";
    case PrintHeadWay::OneWay:
        return "片方向印刷";
    }
    return {};
}

// The list settings' common end: the default, the names, the previous value
// kept while it is allowed.
template <typename Setting, typename T, typename Name>
void fill(Setting& setting, const std::vector<T>& values, T defaultValue, Name name,
          const Setting* previous) {
    // Does not test for an empty list itself. Its callers either check first or pass a fixed list.
    typename Setting::Names names;
    for (const T value : values) {
        names.emplace(value, name(value));
    }
    // The default stands when previous is null or isEnableInherit refuses. With values Auto and
    // Off, default Auto and an accepted previous Off, the current value is Off and the default is
    // still Auto.
    T current = defaultValue;
    if (previous != nullptr &&
        setting.isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                previous->currentValue(), values)) {
        current = previous->currentValue();
    }
    setting.updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

// A capability list: Unsupported without its element, Unavailable when it
// names nothing known.
template <typename Setting, typename T, typename Name>
void fromCapabilityList(Setting& setting, const ListOptional<T>& list, Name name,
                        const Setting* previous) {
    if (!list.exists) {
        setting.clear(PrintSettingStatus::Unsupported);
    } else if (list.values.empty()) {
        setting.clear(PrintSettingStatus::Unavailable);
    } else {
        // The first entry of the list becomes the default, and front() is valid here because the
        // empty case was handled above.
        fill(setting, list.values, list.values.front(), name, previous);
    }
}

// A profile file name from the printer that can only name a file inside a
// profile folder.
bool isPlainFileName(const std::string& name) {
    // The name is later appended to a folder path, so it must not lead elsewhere. "photo.icc"
    // passes, "../photo.icc" fails on its leading dot and "sub/photo.icc" fails on the slash.
    return !name.empty() && name.front() != '.' && name.front() != '-' &&
           name.find('/') == std::string::npos;
}

} // namespace

// Starts as Unavailable, so a status check made before the first initialize finds nothing to use.
ColorModeSettingData::ColorModeSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

// Resets the current value, default, list and names together, so no name or value outlives the
// status it belonged to.
void ColorModeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<PrintColorMode>(), {}, none<PrintColorMode>(), {});
}

void ColorModeSettingData::initialize(const std::string& mediaId,
                                      const ColorModeSettingData* previous) {
    const std::shared_ptr<discovery::HMIInfo> hmi = printerSpec_->hmiInfo(mediaId);
    if (!hmi) {
        return;
    }
    // A reference into the HMI object, which the local shared_ptr keeps alive until the function
    // returns.
    const std::vector<PrintColorMode>& values = hmi->printColorModeSet.types;
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    // The default is the one given by the HMI data, not the first of the list as in the intent and
    // capability settings.
    fill(
        *this, values, hmi->printColorModeSet.defaultType,
        [](PrintColorMode mode) { return fromPair(colorModeLocalize, mode); }, previous);
}

// Refreshes the list for a new media and then tries to put the old mode back. The old status and
// value are copied first because initialize may overwrite them.
void ColorModeSettingData::updateByPriority(const std::string& mediaId) {
    const PrintSettingStatus oldStatus = status_;
    const PrintColorMode oldValue = currentValue_;
    initialize(mediaId, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

// Looks at the value alone. A caller that needs to know whether the mode is usable must check the
// status as well.
bool ColorModeSettingData::isCurrentColorModeColor() const {
    return currentValue() == PrintColorMode::Color;
}

PrintColorModeIntentSettingData::PrintColorModeIntentSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void PrintColorModeIntentSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<PrintColorModeIntent>(), {}, none<PrintColorModeIntent>(), {});
}

// The allowed intents hang on the colour mode, so its status and value are passed in and must
// already be current.
void PrintColorModeIntentSettingData::initialize(PrintSettingStatus colorModeStatus,
                                                 PrintColorMode colorMode,
                                                 const PrintColorModeIntentSettingData* previous) {
    if (colorModeStatus != PrintSettingStatus::Available) {
        // Hands on the colour mode's own status, so an Unsupported colour mode makes the intent
        // Unsupported too, not merely Unavailable.
        clear(colorModeStatus);
        return;
    }
    const auto& intents = printerSpec_->printCapabilityInfo().printColorModeIntents;
    // Takes the first entry whose attribute equals the colour mode. Later entries for the same
    // mode would be ignored.
    const auto it = std::find_if(intents.begin(), intents.end(),
                                 [&](const auto& pair) { return pair.attribute == colorMode; });
    // The end test must come first, because the iterator may be dereferenced only when an entry
    // was found.
    if (it == intents.end() || it->element.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    fill(*this, it->element, it->element.front(), intentName, previous);
}

// To be called after the colour mode has been updated. An intent that the new mode still allows is
// kept, otherwise the first intent of that mode applies.
void PrintColorModeIntentSettingData::updateByPriority(PrintSettingStatus colorModeStatus,
                                                       PrintColorMode colorMode) {
    const PrintSettingStatus oldStatus = status_;
    const PrintColorModeIntent oldValue = currentValue_;
    initialize(colorModeStatus, colorMode, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

GrayscaleThroughModeSettingData::GrayscaleThroughModeSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void GrayscaleThroughModeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<GrayscaleThroughMode>(), {}, none<GrayscaleThroughMode>(), {});
}

void GrayscaleThroughModeSettingData::initialize(const GrayscaleThroughModeSettingData* previous) {
    // The capability is a plain flag, so the outcome is either Unsupported or Available with both
    // values, never Unavailable.
    if (!printerSpec_->printCapabilityInfo().hasGrayscaleThroughMode) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    // The printer sends no list for this setting, so the two values are fixed here, with Off as
    // the default.
    fill(
        *this,
        std::vector<GrayscaleThroughMode>{GrayscaleThroughMode::Off, GrayscaleThroughMode::On},
        GrayscaleThroughMode::Off,
        [](GrayscaleThroughMode mode) { return fromPair(grayscaleLocalize, mode); }, previous);
}

CalibrationSettingData::CalibrationSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void CalibrationSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<Calibration>(), {}, none<Calibration>(), {});
}

// Depends on the printer's capabilities only and not on other settings. fromCapabilityList settles
// the status, the default and the inheritance.
void CalibrationSettingData::initialize(const CalibrationSettingData* previous) {
    fromCapabilityList(*this, printerSpec_->printCapabilityInfo().calibrations, calibrationName,
                       previous);
}

PrintHeadWaySettingData::PrintHeadWaySettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void PrintHeadWaySettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<PrintHeadWay>(), {}, none<PrintHeadWay>(), {});
}

// Works like the calibration setting, with the head way list and its own names.
void PrintHeadWaySettingData::initialize(const PrintHeadWaySettingData* previous) {
    fromCapabilityList(*this, printerSpec_->printCapabilityInfo().printHeadWays, headWayName,
                       previous);
}

// True only for OneWay on an Available setting, so Auto and a cleared setting both count as not
// applied.
bool PrintHeadWaySettingData::isApplyPrintHeadWay() const {
    return status_ == PrintSettingStatus::Available && currentValue() == PrintHeadWay::OneWay;
}

// The shared lookup behind the filter id, profile, bit depth and clear coat settings. It returns
// false when a setting is not Available, the media has no HMI data or no entry matches, and entry
// should be used only after true.
bool findQualityEntry(PrinterSpec& printerSpec, const MediaSettingData& media,
                      const ColorModeSettingData& colorMode,
                      const BorderlessPrintSettingData& borderless,
                      const PrintPurposeSettingData& purpose,
                      const PrintQualitySettingData& quality, discovery::PrintQualityInfo* entry) {
    constexpr auto available = PrintSettingStatus::Available;
    // A setting that is not Available may hold just the marker for no value, which must not be
    // used as a lookup key.
    if (media.status() != available || colorMode.status() != available ||
        borderless.status() != available || purpose.status() != available ||
        quality.status() != available) {
        return false;
    }
    const std::shared_ptr<discovery::HMIInfo> hmi = printerSpec.hmiInfo(media.currentValue());
    // The null test on hmi comes before the call, so a media without HMI data ends as false.
    return hmi && hmi->findPrintQualityInfo(colorMode.currentValue(), borderless.currentValue(),
                                            purpose.currentValue(), quality.currentValue(), entry);
}

AppFilterIDSettingData::AppFilterIDSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingData(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void AppFilterIDSettingData::clear(PrintSettingStatus status) {
    updateValues(status, std::string());
}

// Writes *appFilterId only on success, and the pointer must not be null. An entry holding the text
// "none" counts as having no filter and gives false like a failed lookup.
bool AppFilterIDSettingData::getAppFilterID(const MediaSettingData& media,
                                            const ColorModeSettingData& colorMode,
                                            const BorderlessPrintSettingData& borderless,
                                            const PrintPurposeSettingData& purpose,
                                            const PrintQualitySettingData& quality,
                                            std::string* appFilterId) const {
    discovery::PrintQualityInfo entry;
    // The comparison runs only after a successful lookup, since entry holds no result before that.
    if (!findQualityEntry(*printerSpec_, media, colorMode, borderless, purpose, quality, &entry) ||
        entry.appFilterId == "none") {
        return false;
    }
    *appFilterId = entry.appFilterId;
    return true;
}

// Maps the outcome straight to a status: a found id becomes Available, and anything else clears
// the setting so that an id from an earlier combination does not linger.
void AppFilterIDSettingData::initialize(const MediaSettingData& media,
                                        const ColorModeSettingData& colorMode,
                                        const BorderlessPrintSettingData& borderless,
                                        const PrintPurposeSettingData& purpose,
                                        const PrintQualitySettingData& quality) {
    std::string value;
    if (getAppFilterID(media, colorMode, borderless, purpose, quality, &value)) {
        updateValues(PrintSettingStatus::Available, value);
    } else {
        clear(PrintSettingStatus::Unavailable);
    }
}

// There is no old value to restore, because the id follows entirely from the five settings and is
// not picked from a list.
void AppFilterIDSettingData::updateByPriority(const MediaSettingData& media,
                                              const ColorModeSettingData& colorMode,
                                              const BorderlessPrintSettingData& borderless,
                                              const PrintPurposeSettingData& purpose,
                                              const PrintQualitySettingData& quality) {
    initialize(media, colorMode, borderless, purpose, quality);
}

IccProfileSettingData::IccProfileSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingData(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void IccProfileSettingData::clear(PrintSettingStatus status) {
    updateValues(status, std::string());
}

// Gives the name as it stands in the quality entry, with "none" treated as no profile. The file
// name check is made in initialize, so a direct caller gets the name unchecked.
bool IccProfileSettingData::getIccProfile(const MediaSettingData& media,
                                          const ColorModeSettingData& colorMode,
                                          const BorderlessPrintSettingData& borderless,
                                          const PrintPurposeSettingData& purpose,
                                          const PrintQualitySettingData& quality,
                                          std::string* iccProfile) const {
    discovery::PrintQualityInfo entry;
    if (!findQualityEntry(*printerSpec_, media, colorMode, borderless, purpose, quality, &entry) ||
        entry.iccProfileName == "none") {
        return false;
    }
    *iccProfile = entry.iccProfileName;
    return true;
}

void IccProfileSettingData::initialize(const MediaSettingData& media,
                                       const ColorModeSettingData& colorMode,
                                       const BorderlessPrintSettingData& borderless,
                                       const PrintPurposeSettingData& purpose,
                                       const PrintQualitySettingData& quality) {
    std::string value;
    // The name is tested only after the lookup has filled it. A name that fails isPlainFileName
    // ends as Unavailable, the same as no profile, and is not stored.
    if (getIccProfile(media, colorMode, borderless, purpose, quality, &value) &&
        isPlainFileName(value)) {
        updateValues(PrintSettingStatus::Available, value);
    } else {
        clear(PrintSettingStatus::Unavailable);
    }
}

// Works the profile out afresh, as with the filter id, because it is fully determined by its
// inputs.
void IccProfileSettingData::updateByPriority(const MediaSettingData& media,
                                             const ColorModeSettingData& colorMode,
                                             const BorderlessPrintSettingData& borderless,
                                             const PrintPurposeSettingData& purpose,
                                             const PrintQualitySettingData& quality) {
    initialize(media, colorMode, borderless, purpose, quality);
}

// Turns the stored name into a path on each call, so the result can change when profile files are
// added or removed. The folder from getSystemICCProfileDir, held in userFolder, wins over
// SYSTEM_PROFILE_DIRECTORY when both contain the file.
std::string IccProfileSettingData::currentValue() const {
    std::string userFolder;
    utility::File::getSystemICCProfileDir(&userFolder);
    // Calls the base class version to get the bare name. An unqualified call would run this
    // function again without end.
    const std::string name = PrintSettingData::currentValue();
    if (!name.empty()) {
        // The exists overload taking an error code reports a failure as false instead of throwing,
        // so an unreadable folder counts as not holding the file.
        std::error_code error;
        const std::string inSystem =
            utility::Path::AppendPathComponent(SYSTEM_PROFILE_DIRECTORY, name);
        // An empty folder is skipped, as the bare name could otherwise be looked up relative to
        // the working directory.
        const bool inUser =
            !userFolder.empty() &&
            std::filesystem::exists(utility::Path::AppendPathComponent(userFolder, name), error);
        // The second folder is used only when the first lacks the file, so a profile found in both
        // comes from userFolder.
        if (!inUser && std::filesystem::exists(inSystem, error)) {
            return inSystem;
        }
    }
    // Reached when the file is in userFolder, when it is in neither folder and when the name is
    // empty. A returned path is therefore no proof that the file exists.
    return utility::Path::AppendPathComponent(userFolder, name);
}

PrintSettingBitDepthSettingData::PrintSettingBitDepthSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingData(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void PrintSettingBitDepthSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<BitDepthPrinting>());
}

// Only an entry value of 8 gives Bit8, and any other number gives Bit16. On false *bitDepth is
// left as it was, and the pointer must not be null.
bool PrintSettingBitDepthSettingData::getPrintSettingBitDepth(
    const MediaSettingData& media, const ColorModeSettingData& colorMode,
    const BorderlessPrintSettingData& borderless, const PrintPurposeSettingData& purpose,
    const PrintQualitySettingData& quality, BitDepthPrinting* bitDepth) const {
    discovery::PrintQualityInfo entry;
    if (!findQualityEntry(*printerSpec_, media, colorMode, borderless, purpose, quality, &entry)) {
        return false;
    }
    *bitDepth = entry.bit == 8 ? BitDepthPrinting::Bit8 : BitDepthPrinting::Bit16;
    return true;
}

void PrintSettingBitDepthSettingData::initialize(const MediaSettingData& media,
                                                 const ColorModeSettingData& colorMode,
                                                 const BorderlessPrintSettingData& borderless,
                                                 const PrintPurposeSettingData& purpose,
                                                 const PrintQualitySettingData& quality) {
    // Begins as the marker for no value, which is never stored as Available because the success
    // branch runs only once the depth has been written.
    BitDepthPrinting value = none<BitDepthPrinting>();
    if (getPrintSettingBitDepth(media, colorMode, borderless, purpose, quality, &value)) {
        updateValues(PrintSettingStatus::Available, value);
    } else {
        clear(PrintSettingStatus::Unavailable);
    }
}

// Like the filter id and profile, the depth has no choice of its own to keep, so an update is a
// plain new initialize with the changed settings.
void PrintSettingBitDepthSettingData::updateByPriority(const MediaSettingData& media,
                                                       const ColorModeSettingData& colorMode,
                                                       const BorderlessPrintSettingData& borderless,
                                                       const PrintPurposeSettingData& purpose,
                                                       const PrintQualitySettingData& quality) {
    initialize(media, colorMode, borderless, purpose, quality);
}

DP_SETTING_DEFINE_COPIES(ColorModeSettingData)

DP_SETTING_DEFINE_COPIES(PrintColorModeIntentSettingData)

DP_SETTING_DEFINE_COPIES(GrayscaleThroughModeSettingData)

DP_SETTING_DEFINE_COPIES(CalibrationSettingData)

DP_SETTING_DEFINE_COPIES(PrintHeadWaySettingData)

DP_SETTING_DEFINE_COPIES(AppFilterIDSettingData)

DP_SETTING_DEFINE_COPIES(IccProfileSettingData)

DP_SETTING_DEFINE_COPIES(PrintSettingBitDepthSettingData)

} // namespace dp::print
