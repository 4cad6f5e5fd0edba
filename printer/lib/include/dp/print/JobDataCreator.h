// The job and document records of one print job, filled from a printer's
// print settings. Every optional parameter gets its presence bit only when
// its setting applies; without it an enumerated value holds -1, a flag or
// number 0 and a colour format 0xFFFF.
#pragma once

#include "dp/Export.h"
#include "dp/rasterprint/ComdmpInfo.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace dp::print {

class PrintSettingManager;

// The fixed and the platform values of the records.
namespace JobDataCreatorUtility {
DP_EXPORT std::uint16_t ProjectType();
DP_EXPORT std::uint32_t JobID();
DP_EXPORT bool IsBidi();
// The login name of the current user; empty when it cannot be told.
DP_EXPORT std::string UserName();
// The host name; empty when it cannot be told.
DP_EXPORT std::string ComputerName();
// A new UUID's text (36 characters).
DP_EXPORT std::string JobDescription();
// The application's creator id, the same for every job: "MQTA" in ASCII.
DP_EXPORT std::uint32_t JobCreatorID();
DP_EXPORT std::string PaperType();
DP_EXPORT std::uint16_t SendFormat();
DP_EXPORT std::uint16_t CompressType();
DP_EXPORT bool IsWhiteLine();
DP_EXPORT std::uint16_t HostEnvironment();
// The local time of now; true.
DP_EXPORT bool DateTime(std::tm& time);
// A length in 1/100 mm as pixels at the resolution, the nearest integer with
// halves away from zero.
DP_EXPORT std::int32_t LengthToPixels(std::int64_t lengthMm100, std::uint32_t resolution);
// Copies text into a field of size bytes, NUL-terminated, cut to size - 1
// bytes; with wholeCharacters a UTF-8 character is never split.
DP_EXPORT void CopyText(const std::string& text, char* field, std::size_t size,
                        bool wholeCharacters);
} // namespace JobDataCreatorUtility

class DP_EXPORT JobDataCreator {
public:
    // Builds both records from the current printer's settings
    // (PrinterManager); with no current printer both stay zero-filled.
    JobDataCreator();
    // Builds both records from the settings, which must outlive the creator
    // and stay unchanged while it works.
    explicit JobDataCreator(std::shared_ptr<const PrintSettingManager> settings);
    JobDataCreator(const JobDataCreator&) = delete;
    JobDataCreator& operator=(const JobDataCreator&) = delete;
    ~JobDataCreator();

    // Reads the job name setting again.
    void updateJobName();
    // A new job description.
    void setJobDescription();

    ComdmpInfoJob comdmpInfoJob;
    ComdmpInfoDoc comdmpInfoDoc;

private:
    void initializeJobInfo();
    void initializeDocInfo();
    void setGeometry();

    std::shared_ptr<const PrintSettingManager> settings_;
};

} // namespace dp::print
