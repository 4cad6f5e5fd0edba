// How a print job is executed: execution mode and timing, the box to store
// into, the job name, copies, drying pauses, one job per page, collation;
// and whether the paper is fed out at the end.
#pragma once

#include "dp/Export.h"
#include "dp/InputBinType.h"
#include "dp/PrintSettingEnums.h"
#include "dp/StringSetableValue.h"
#include "dp/geometry/Range.h"
#include "dp/setting/PrintSettingData.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace dp::print {

// Depends on no other setting: initialize takes just the previous one, so it can run at any point
// relative to media, bin or paper size.
class DP_EXPORT JobExecutionModeSettingData
    : public PrintSettingDataValuesDefaultNames<JobExecutionMode, std::vector<JobExecutionMode>> {
public:
    explicit JobExecutionModeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(JobExecutionModeSettingData)
    void initialize(const JobExecutionModeSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT JobExecutionTimmingSettingData
    : public PrintSettingDataValuesDefaultNames<JobExecutionTiming,
                                                std::vector<JobExecutionTiming>> {
public:
    explicit JobExecutionTimmingSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(JobExecutionTimmingSettingData)
    void initialize(const JobExecutionTimmingSettingData* previous);
    void clear(PrintSettingStatus status);
};

// The allowed numbers are a range instead of a list, so a box number is checked against two
// bounds. Both the number and its bounds are unsigned short, which ends at 65535.
class DP_EXPORT JobBoxNumberSettingData
    : public PrintSettingDataValues<unsigned short, geometry::Range<unsigned short>> {
public:
    explicit JobBoxNumberSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(JobBoxNumberSettingData)
    void initialize(const JobBoxNumberSettingData* previous);
    void clear(PrintSettingStatus status);
};

// A name cannot be picked from a list, so the allowed values are described by a
// StringSetableValue, a rule that a string has to meet.
class DP_EXPORT JobNameSettingData
    : public PrintSettingDataValuesDefault<std::string, StringSetableValue> {
public:
    // Counted in bytes, not characters. In UTF-8, 85 characters of three bytes each fill it
    // exactly (255), while 86 need 258 and are too long.
    static constexpr std::uint64_t MAX_BYTE_LENGTH = 255;

    explicit JobNameSettingData(std::shared_ptr<PrinterSpec> printerSpec);

    DP_SETTING_COPIES(JobNameSettingData)
    void initialize(const JobNameSettingData* previous);
};

// Copies can be made by the printer or left to the sending side, and the setting has one update
// method for each case, chosen by isSupportJobCopyAtPrinter.
class DP_EXPORT JobCopiesSettingData
    : public PrintSettingDataValuesDefault<unsigned short, geometry::Range<unsigned short>> {
public:
    explicit JobCopiesSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(JobCopiesSettingData)
    void initialize(const JobCopiesSettingData* previous);
    // The printer makes the copies itself.
    bool isSupportJobCopyAtPrinter() const;
    // For a printer that makes the copies itself. The method takes no flag for this, so the choice
    // between it and updateAtJobCopiesNotSupport is made before the call.
    void updateAtJobCopiesSupport(const JobCopiesSettingData* previous);
    void updateAtJobCopiesNotSupport(const JobCopiesSettingData* previous);
};

// The pause after a page is one of a set of enumerated steps, not a free number of minutes.
class DP_EXPORT DryingtimeBetweenPagesSettingData
    : public PrintSettingDataValuesDefaultNames<DryingtimeBetweenPages,
                                                std::vector<DryingtimeBetweenPages>> {
public:
    explicit DryingtimeBetweenPagesSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(DryingtimeBetweenPagesSettingData)
    void initialize(const DryingtimeBetweenPagesSettingData* previous);
    void clear(PrintSettingStatus status);
};

// Uses an enum of its own, so a pause between pages cannot be passed here by mistake: C++ does not
// convert one enum type to another implicitly.
class DP_EXPORT DryingtimeBetweenScansSettingData
    : public PrintSettingDataValuesDefaultNames<DryingtimeBetweenScans,
                                                std::vector<DryingtimeBetweenScans>> {
public:
    explicit DryingtimeBetweenScansSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(DryingtimeBetweenScansSettingData)
    void initialize(const DryingtimeBetweenScansSettingData* previous);
    void clear(PrintSettingStatus status);
};

// The allowed values sit in a deque because std::vector<bool> packs its elements into bits and
// returns proxies, which generic code expecting a real bool reference cannot use.
class DP_EXPORT JobCreatePerPageData
    : public PrintSettingDataValuesDefault<bool, std::deque<bool>> {
public:
    explicit JobCreatePerPageData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(JobCreatePerPageData)
    void initialize(const JobCreatePerPageData* previous);
};

// Mind the direction of the seed passed to initialize: a seed of true starts the setting at false,
// and a seed of false starts it at true.
class DP_EXPORT JobCollatePrintSettingData
    : public PrintSettingDataValuesDefault<bool, std::deque<bool>> {
public:
    explicit JobCollatePrintSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(JobCollatePrintSettingData)
    // Starts at the negation of the seed.
    void initialize(const JobCollatePrintSettingData* previous, bool seed);
};

// Holds no state and has no status or previous value. The answer is worked out from the bin type
// at each call, so it cannot go stale when the bin changes, but the caller must pass the current
// type.
class DP_EXPORT ForcePaperOutSettingData {
public:
    // A roll bin feeds the paper out.
    static bool settingValue(InputBinType type);
};

} // namespace dp::print
