// The registered-printer store: the list of "EntryPrinter.xml" in the entry
// printer folder, and one folder per printer beside it holding the files
// received from that printer. Every change keeps list, file and folders
// together: when saving the list or writing the files fails, the change is
// undone and the failure returned. One thread at a time.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/printer_entry/EntryFileData.h"

#include <string>
#include <vector>

namespace dp::printer_entry {

class DP_EXPORT EntryFileManager : public EntryFileData {
public:
    // Loads the list.
    EntryFileManager();
    virtual ~EntryFileManager() = default;

    // Replaces the list with the file's; a missing, unreadable or malformed
    // file gives an empty list. A printer whose id an earlier one holds, or
    // whose id the file does not state, gets a free id (from the largest
    // down); the repaired list is saved and the printer's folder made. Returns 0.
    dp::Result load();
    // Writes the whole list, indented, beside the file and renamed over it;
    // 0, or 100005 when it cannot be written (the old file stays).
    dp::Result save() const;
    // The entry printer folder, created with its parents when missing.
    std::string saveDirectory() const;
    // The smallest entry id not in use.
    unsigned int availableUniqueId() const;

    // Appends a printer: its folder is made afresh from the received files,
    // then the list is saved. On any failure the folder is removed, the list
    // stays as it was and 100005 is returned.
    dp::Result add(const dp::discovery::PrinterInfo& printerInfo, const std::string& popHeaderFile,
                   const std::vector<std::string>& mediaDirectories,
                   const std::string& printCapabilityFile, const std::string& printStatusFile,
                   const std::string& mediaInfoFile);
    // The same at position index (at most the count; beyond it 100008).
    dp::Result insert(unsigned int index, const dp::discovery::PrinterInfo& printerInfo,
                      const std::string& popHeaderFile,
                      const std::vector<std::string>& mediaDirectories,
                      const std::string& printCapabilityFile, const std::string& printStatusFile,
                      const std::string& mediaInfoFile);
    // Replaces the printer's received files and removes the folders of the
    // deleted paper types; the list stays. When a step fails the folder comes
    // back as it was and 100005 is returned. An index at or beyond the count
    // throws std::out_of_range.
    dp::Result update(unsigned int index, const std::string& popHeaderFile,
                      const std::vector<std::string>& mediaDirectories,
                      const std::vector<std::string>& deletedPaperTypes,
                      const std::string& printCapabilityFile, const std::string& printStatusFile,
                      const std::string& mediaInfoFile);
    // Takes the printer out of the list, saves it, then removes its folder.
    // When the list cannot be saved the printer stays (list and folder) and
    // 100005 is returned. An index at or beyond the count throws std::out_of_range.
    dp::Result remove(unsigned int index);

private:
    std::string filePath() const;
};

} // namespace dp::printer_entry
