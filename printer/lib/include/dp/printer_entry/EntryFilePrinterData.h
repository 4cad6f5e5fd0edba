// One registered printer: its entry id (the name of its folder in the
// registered-printer store) and its printer information, and the paths of
// the files kept for it. The paths are only composed; nothing is touched.
#pragma once

#include "dp/Export.h"
#include "dp/discovery/PrinterInfo.h"

#include <string>

namespace dp::printer_entry {

class DP_EXPORT EntryFilePrinterData {
public:
    EntryFilePrinterData(unsigned int entryId, const dp::discovery::PrinterInfo& printerInfo);

    unsigned int entryId() const { return entryId_; }
    dp::discovery::PrinterInfo printerInfo() const { return printerInfo_; }

    // <entry printer folder>/<entry id>.
    std::string filesRootDirectory() const;
    std::string popHeaderDirectory() const;
    std::string popHeaderFilePath() const;
    std::string mediaFilesDirectory() const;
    // MediaFiles/<paperType>. The paper type comes from the printer: one that
    // is not a single plain name (empty, ".", "..", a "/" or a control
    // character in it) gives an empty path, which callers skip.
    std::string mediaFileDirectory(const std::string& paperType) const;
    // HMI1.xml and HMN.xml in that folder; empty as above.
    std::string hmiFilePath(const std::string& paperType) const;
    std::string hmnFilePath(const std::string& paperType) const;
    std::string printCapabilityDirectory() const;
    std::string printCapabilityFilePath() const;
    std::string printStatusDirectory() const;
    std::string printStatusFilePath() const;
    std::string customRollPaperFilePath() const;
    // The printer folder itself, and MediaInfo.xml in it.
    std::string mediaInfoDirectory() const;
    std::string mediaInfoFilePath() const;

private:
    unsigned int entryId_;
    dp::discovery::PrinterInfo printerInfo_;
};

} // namespace dp::printer_entry
