// The job option settings.
#include "dp/setting/JobOptionSettingData.h"
#include "NoneValue.h"

#include "dp/setting/RegisteredPrinterData.h"

namespace dp::print {

namespace {

// Builds the job-level settings from the printer's capability information and gives the enum
// values their Japanese display names. Settings with a list of enum choices go through
// fromJobCapabilityList(), while those limited by a range, a text length or a true/false pair use
// kept(). Both carry over a previous value only if isEnableInherit() accepts it. The constructors
// leave the settings Unavailable, so initialize() has to run before a setting can be used.
std::string executionModeName(JobExecutionMode mode) {
    switch (mode) {
    case JobExecutionMode::NotStore:
        return "ジョブを保存せずに印刷";
    case JobExecutionMode::WithStore:
        return "印刷と同時にジョブを指定のボックスに保存";
    case JobExecutionMode::Store:
        return "ジョブを指定のボックスに保存（印刷は行わない）";
    }
    return {};
}

std::string executionTimingName(JobExecutionTiming timing) {
    switch (timing) {
    case JobExecutionTiming::Immediate:
        return "即座に印刷";
    case JobExecutionTiming::WaitScriptEnd:
        return "HDD保存後に印刷";
    }
    // Reached by a value that matches no case. Leaving out a default label lets compilers warn
    // when an enumerator is added without a text.
    return {};
}

// The numeric value of the enumerator is the index, so the order of the table has to follow the
// enum: 2 gives "30秒" and 8 gives "60分".
std::string pagesName(DryingtimeBetweenPages time) {
    static const char* const names[] = {"自動", "なし", "30秒", "1分", "3分",
                                        "5分",  "10分", "30分", "60分"};
    const auto index = static_cast<std::size_t>(time);
    // The bound check covers both ends: 9 is past the last entry, and a negative value becomes a
    // huge std::size_t. Either gives an empty name.
    return index < std::size(names) ? names[index] : "";
}

// Needs a table of its own because the same number means another time here: 2 is "1秒" for scans
// but "30秒" for pages.
std::string scansName(DryingtimeBetweenScans time) {
    static const char* const names[] = {"自動", "なし", "1秒", "3秒", "5秒", "7秒", "9秒"};
    const auto index = static_cast<std::size_t>(time);
    return index < std::size(names) ? names[index] : "";
}

// Shared initialisation for settings whose choices come from a capability list. A list that does
// not exist gives Unsupported, and one that exists but is empty gives Unavailable. Otherwise the
// first entry is the default and the starting value: with Store before NotStore and no previous
// setting, both are Store.
template <typename Setting, typename T, typename Name>
void fromJobCapabilityList(Setting& setting, const ListOptional<T>& list, Name name,
                           const Setting* previous) {
    if (!list.exists) {
        setting.clear(PrintSettingStatus::Unsupported);
        return;
    }
    // This test must come before the calls to front() below, which are undefined on an empty list.
    if (list.values.empty()) {
        setting.clear(PrintSettingStatus::Unavailable);
        return;
    }
    typename Setting::Names names;
    for (const T value : list.values) {
        names.emplace(value, name(value));
    }
    T current = list.values.front();
    if (previous != nullptr &&
        setting.isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                previous->currentValue(), list.values)) {
        current = previous->currentValue();
    }
    // The default stays the first entry even when the current value was inherited from the
    // previous setting.
    setting.updateValues(PrintSettingStatus::Available, current, list.values, list.values.front(),
                         names);
}

// The previous value while it is allowed, else the start value.
template <typename Setting, typename T, typename C>
T kept(Setting& setting, const Setting* previous, T start, const C& values) {
    // values may be a list, a range or a length limit, as long as isEnableInherit() takes that
    // type. The null test has to come first because a first initialisation has no previous
    // setting.
    if (previous != nullptr &&
        setting.isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                previous->currentValue(), values)) {
        return previous->currentValue();
    }
    // start is returned without being checked against values, so callers have to pass one that is
    // allowed.
    return start;
}

// Brings the printer's bounds to the 16-bit type that box number and copies are stored in. Only
// the low 16 bits are kept, so bounds up to 65535 come through unchanged: 1 to 999 stays 1 to 999.
geometry::Range<unsigned short> narrowed(const geometry::Range<unsigned int>& range) {
    return geometry::Range<unsigned short>(static_cast<unsigned short>(range.min & 0xFFFFU),
                                           static_cast<unsigned short>(range.max & 0xFFFFU));
}

} // namespace

JobExecutionModeSettingData::JobExecutionModeSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

// No mode is valid while the setting is cleared, so none() fills the places of current value and
// default; check the status before using either.
void JobExecutionModeSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<JobExecutionMode>(), {}, none<JobExecutionMode>(), {});
}

void JobExecutionModeSettingData::initialize(const JobExecutionModeSettingData* previous) {
    fromJobCapabilityList(*this, printerSpec_->printCapabilityInfo().jobExecutionModes,
                          executionModeName, previous);
}

JobExecutionTimmingSettingData::JobExecutionTimmingSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void JobExecutionTimmingSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<JobExecutionTiming>(), {}, none<JobExecutionTiming>(), {});
}

void JobExecutionTimmingSettingData::initialize(const JobExecutionTimmingSettingData* previous) {
    fromJobCapabilityList(*this, printerSpec_->printCapabilityInfo().jobExecutionTimings,
                          executionTimingName, previous);
}

JobBoxNumberSettingData::JobBoxNumberSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValues(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void JobBoxNumberSettingData::clear(PrintSettingStatus status) {
    // The 0 to 0 range only fills the place of a real one, and a printer may also have a box 0, so
    // the status is what tells the two apart.
    updateValues(status, 0, geometry::Range<unsigned short>(0, 0));
}

void JobBoxNumberSettingData::initialize(const JobBoxNumberSettingData* previous) {
    const geometry::RangeOptional<unsigned int>& box = printerSpec_->printCapabilityInfo().boxRange;
    if (!box.hasValue) {
        clear(PrintSettingStatus::Unsupported);
        return;
    }
    const geometry::Range<unsigned short> range = narrowed(box);
    // The lowest box is the starting value: for a range of 0 to 29 and no previous setting the
    // current box is 0.
    updateValues(PrintSettingStatus::Available, kept(*this, previous, range.min, range), range);
}

JobNameSettingData::JobNameSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefault(std::move(printerSpec)) {
    updateValues(PrintSettingStatus::Unavailable, std::string(),
                 StringSetableValue{MAX_BYTE_LENGTH}, std::string());
}

// Asks nothing of the printer, so a job name is Available on every model. The length limit stands
// where other settings have their candidates; a previous name that does not pass it is replaced by
// an empty one.
void JobNameSettingData::initialize(const JobNameSettingData* previous) {
    const StringSetableValue limit{MAX_BYTE_LENGTH};
    updateValues(PrintSettingStatus::Available, kept(*this, previous, std::string(), limit), limit,
                 std::string());
}

JobCopiesSettingData::JobCopiesSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefault(std::move(printerSpec)) {
    updateValues(PrintSettingStatus::Unavailable, 1, geometry::Range<unsigned short>(1, 999), 1);
}

bool JobCopiesSettingData::isSupportJobCopyAtPrinter() const {
    return printerSpec_->printCapabilityInfo().jobCopiesRange.hasValue;
}

// Relies on initialize() having checked that the printer reports a copies range, since it reads
// the bounds without testing hasValue. The lower bound is both the default and the starting value.
void JobCopiesSettingData::updateAtJobCopiesSupport(const JobCopiesSettingData* previous) {
    const geometry::Range<unsigned short> range =
        narrowed(printerSpec_->printCapabilityInfo().jobCopiesRange);
    updateValues(PrintSettingStatus::Available, kept(*this, previous, range.min, range), range,
                 range.min);
}

// Without a range from the printer the setting is still Available, with 1 to 999 as a fixed range,
// so copies can be chosen either way.
void JobCopiesSettingData::updateAtJobCopiesNotSupport(const JobCopiesSettingData* previous) {
    const geometry::Range<unsigned short> range(1, 999);
    // The cast fixes the template's T to unsigned short; a plain 1 would make kept() return an
    // int.
    updateValues(PrintSettingStatus::Available,
                 kept(*this, previous, static_cast<unsigned short>(1), range), range, 1);
}

void JobCopiesSettingData::initialize(const JobCopiesSettingData* previous) {
    if (isSupportJobCopyAtPrinter()) {
        updateAtJobCopiesSupport(previous);
    } else {
        updateAtJobCopiesNotSupport(previous);
    }
}

DryingtimeBetweenPagesSettingData::DryingtimeBetweenPagesSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void DryingtimeBetweenPagesSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<DryingtimeBetweenPages>(), {}, none<DryingtimeBetweenPages>(), {});
}

void DryingtimeBetweenPagesSettingData::initialize(
    const DryingtimeBetweenPagesSettingData* previous) {
    // Unsupported, Unavailable and the choice of the default are all settled in the shared helper;
    // this class adds just the list and the naming function.
    fromJobCapabilityList(*this, printerSpec_->printCapabilityInfo().dryingtimeBetweenPages,
                          pagesName, previous);
}

DryingtimeBetweenScansSettingData::DryingtimeBetweenScansSettingData(
    std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {
    clear(PrintSettingStatus::Unavailable);
}

void DryingtimeBetweenScansSettingData::clear(PrintSettingStatus status) {
    updateValues(status, none<DryingtimeBetweenScans>(), {}, none<DryingtimeBetweenScans>(), {});
}

void DryingtimeBetweenScansSettingData::initialize(
    const DryingtimeBetweenScansSettingData* previous) {
    fromJobCapabilityList(*this, printerSpec_->printCapabilityInfo().dryingtimeBetweenScans,
                          scansName, previous);
}

JobCreatePerPageData::JobCreatePerPageData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefault(std::move(printerSpec)) {
    updateValues(PrintSettingStatus::Unavailable, false, {true, false}, false);
}

// Available regardless of the printer. The candidates begin with true, but the start value and the
// default are passed explicitly as false, unlike the list-based settings that take the first
// entry.
void JobCreatePerPageData::initialize(const JobCreatePerPageData* previous) {
    const std::deque<bool> values{true, false};
    updateValues(PrintSettingStatus::Available, kept(*this, previous, false, values), values,
                 false);
}

JobCollatePrintSettingData::JobCollatePrintSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefault(std::move(printerSpec)) {
    updateValues(PrintSettingStatus::Unavailable, false, {true, false}, false);
}

// seed counts only when no previous value is kept, and it is inverted: true starts with collation
// off, false starts with it on. The default is false in both cases, so with seed false and no
// previous setting the current value is true and differs from the default.
void JobCollatePrintSettingData::initialize(const JobCollatePrintSettingData* previous, bool seed) {
    const std::deque<bool> values{true, false};
    updateValues(PrintSettingStatus::Available, kept(*this, previous, !seed, values), values,
                 false);
}

// Depends on the kind of bin alone: true for Roll, false for every other kind.
bool ForcePaperOutSettingData::settingValue(InputBinType type) {
    return type == InputBinType::Roll;
}

DP_SETTING_DEFINE_COPIES(JobExecutionModeSettingData)

DP_SETTING_DEFINE_COPIES(JobExecutionTimmingSettingData)

DP_SETTING_DEFINE_COPIES(JobBoxNumberSettingData)

DP_SETTING_DEFINE_COPIES(JobNameSettingData)

DP_SETTING_DEFINE_COPIES(JobCopiesSettingData)

DP_SETTING_DEFINE_COPIES(DryingtimeBetweenPagesSettingData)

DP_SETTING_DEFINE_COPIES(DryingtimeBetweenScansSettingData)

DP_SETTING_DEFINE_COPIES(JobCreatePerPageData)

DP_SETTING_DEFINE_COPIES(JobCollatePrintSettingData)

} // namespace dp::print
