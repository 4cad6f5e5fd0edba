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

class DP_EXPORT JobExecutionModeSettingData
    : public PrintSettingDataValuesDefaultNames<JobExecutionMode, std::vector<JobExecutionMode>> {
public:
    explicit JobExecutionModeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    JobExecutionModeSettingData(const JobExecutionModeSettingData&);
    JobExecutionModeSettingData(JobExecutionModeSettingData&&);
    JobExecutionModeSettingData& operator=(const JobExecutionModeSettingData&);
    JobExecutionModeSettingData& operator=(JobExecutionModeSettingData&&);
    ~JobExecutionModeSettingData() override;
    void initialize(const JobExecutionModeSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT JobExecutionTimmingSettingData
    : public PrintSettingDataValuesDefaultNames<JobExecutionTiming,
                                                std::vector<JobExecutionTiming>> {
public:
    explicit JobExecutionTimmingSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    JobExecutionTimmingSettingData(const JobExecutionTimmingSettingData&);
    JobExecutionTimmingSettingData(JobExecutionTimmingSettingData&&);
    JobExecutionTimmingSettingData& operator=(const JobExecutionTimmingSettingData&);
    JobExecutionTimmingSettingData& operator=(JobExecutionTimmingSettingData&&);
    ~JobExecutionTimmingSettingData() override;
    void initialize(const JobExecutionTimmingSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT JobBoxNumberSettingData
    : public PrintSettingDataValues<unsigned short, geometry::Range<unsigned short>> {
public:
    explicit JobBoxNumberSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    JobBoxNumberSettingData(const JobBoxNumberSettingData&);
    JobBoxNumberSettingData(JobBoxNumberSettingData&&);
    JobBoxNumberSettingData& operator=(const JobBoxNumberSettingData&);
    JobBoxNumberSettingData& operator=(JobBoxNumberSettingData&&);
    ~JobBoxNumberSettingData() override;
    void initialize(const JobBoxNumberSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT JobNameSettingData
    : public PrintSettingDataValuesDefault<std::string, StringSetableValue> {
public:
    static constexpr std::uint64_t MAX_BYTE_LENGTH = 255;

    explicit JobNameSettingData(std::shared_ptr<PrinterSpec> printerSpec);

    JobNameSettingData(const JobNameSettingData&);

    JobNameSettingData(JobNameSettingData&&);

    JobNameSettingData& operator=(const JobNameSettingData&);

    JobNameSettingData& operator=(JobNameSettingData&&);

    ~JobNameSettingData() override;
    void initialize(const JobNameSettingData* previous);
};

class DP_EXPORT JobCopiesSettingData
    : public PrintSettingDataValuesDefault<unsigned short, geometry::Range<unsigned short>> {
public:
    explicit JobCopiesSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    JobCopiesSettingData(const JobCopiesSettingData&);
    JobCopiesSettingData(JobCopiesSettingData&&);
    JobCopiesSettingData& operator=(const JobCopiesSettingData&);
    JobCopiesSettingData& operator=(JobCopiesSettingData&&);
    ~JobCopiesSettingData() override;
    void initialize(const JobCopiesSettingData* previous);
    // The printer makes the copies itself.
    bool isSupportJobCopyAtPrinter() const;
    void updateAtJobCopiesSupport(const JobCopiesSettingData* previous);
    void updateAtJobCopiesNotSupport(const JobCopiesSettingData* previous);
};

class DP_EXPORT DryingtimeBetweenPagesSettingData
    : public PrintSettingDataValuesDefaultNames<DryingtimeBetweenPages,
                                                std::vector<DryingtimeBetweenPages>> {
public:
    explicit DryingtimeBetweenPagesSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DryingtimeBetweenPagesSettingData(const DryingtimeBetweenPagesSettingData&);
    DryingtimeBetweenPagesSettingData(DryingtimeBetweenPagesSettingData&&);
    DryingtimeBetweenPagesSettingData& operator=(const DryingtimeBetweenPagesSettingData&);
    DryingtimeBetweenPagesSettingData& operator=(DryingtimeBetweenPagesSettingData&&);
    ~DryingtimeBetweenPagesSettingData() override;
    void initialize(const DryingtimeBetweenPagesSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT DryingtimeBetweenScansSettingData
    : public PrintSettingDataValuesDefaultNames<DryingtimeBetweenScans,
                                                std::vector<DryingtimeBetweenScans>> {
public:
    explicit DryingtimeBetweenScansSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DryingtimeBetweenScansSettingData(const DryingtimeBetweenScansSettingData&);
    DryingtimeBetweenScansSettingData(DryingtimeBetweenScansSettingData&&);
    DryingtimeBetweenScansSettingData& operator=(const DryingtimeBetweenScansSettingData&);
    DryingtimeBetweenScansSettingData& operator=(DryingtimeBetweenScansSettingData&&);
    ~DryingtimeBetweenScansSettingData() override;
    void initialize(const DryingtimeBetweenScansSettingData* previous);
    void clear(PrintSettingStatus status);
};

class DP_EXPORT JobCreatePerPageData
    : public PrintSettingDataValuesDefault<bool, std::deque<bool>> {
public:
    explicit JobCreatePerPageData(std::shared_ptr<PrinterSpec> printerSpec);
    JobCreatePerPageData(const JobCreatePerPageData&);
    JobCreatePerPageData(JobCreatePerPageData&&);
    JobCreatePerPageData& operator=(const JobCreatePerPageData&);
    JobCreatePerPageData& operator=(JobCreatePerPageData&&);
    ~JobCreatePerPageData() override;
    void initialize(const JobCreatePerPageData* previous);
};

class DP_EXPORT JobCollatePrintSettingData
    : public PrintSettingDataValuesDefault<bool, std::deque<bool>> {
public:
    explicit JobCollatePrintSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    JobCollatePrintSettingData(const JobCollatePrintSettingData&);
    JobCollatePrintSettingData(JobCollatePrintSettingData&&);
    JobCollatePrintSettingData& operator=(const JobCollatePrintSettingData&);
    JobCollatePrintSettingData& operator=(JobCollatePrintSettingData&&);
    ~JobCollatePrintSettingData() override;
    // Starts at the negation of the seed.
    void initialize(const JobCollatePrintSettingData* previous, bool seed);
};

class DP_EXPORT ForcePaperOutSettingData {
public:
    // A roll bin feeds the paper out.
    static bool settingValue(InputBinType type);
};

} // namespace dp::print
