// One registered printer: its entry id (the name of its folder in the
// registered-printer store) and its printer information, and the paths of
// the files kept for it. The paths are only composed; nothing is touched.
#pragma once

#include "dp/Export.h"
#include "dp/discovery/PrinterInfo.h"

#include <string>
#include <vector>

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

    // Removes the printer folder when it exists, then creates PopHeader,
    // MediaFiles, PrintCapability and PrintStatus in it; false when one of
    // them is not there afterwards.
    bool createFilesDirectory() const;
    // Removes the printer folder with all its content; false when it was
    // there and could not be removed.
    bool removeAllFiles() const;
    // Copies received files into the printer folder, each under its own last
    // path component: the pop header into PopHeader, every media folder as a
    // whole into MediaFiles (its name is the paper type), the capability and
    // status files into their folders and the media info file into the
    // printer folder itself; then removes the folders of the deleted paper
    // types. Without isUpdate the printer folder is made afresh first and a
    // copy onto an existing item fails; with it existing items are replaced.
    // False as soon as one step fails (the folder may then be half written).
    bool writeFiles(const std::string& popHeaderFile,
                    const std::vector<std::string>& mediaDirectories,
                    const std::vector<std::string>& deletedPaperTypes,
                    const std::string& printCapabilityFile, const std::string& printStatusFile,
                    const std::string& mediaInfoFile, bool isUpdate) const;

private:
    unsigned int entryId_;
    dp::discovery::PrinterInfo printerInfo_;
};

} // namespace dp::printer_entry
