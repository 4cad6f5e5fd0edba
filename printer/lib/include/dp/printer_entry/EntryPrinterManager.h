// The process-wide registered-printer store, with registration and update
// through the plug-ins: everything the library needs of a printer (its pop
// header, the media files of every paper type, the ICC profiles they name,
// the raw capability and status, a media category list) is received into a
// fresh work folder, from which adding or updating copies it into the store.
// One operation at a time; each blocks for its printer exchanges.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/discovery/MediaInfo.h"
#include "dp/discovery/PopHeaderInfo.h"
#include "dp/discovery/PrinterAddProgress.h"
#include "dp/printer_entry/AdditionalPrinterInfo.h"
#include "dp/printer_entry/EntryFileManager.h"

#include <memory>
#include <string>
#include <vector>

namespace dp::printer_entry {

// The common inkjet printer profile, shipped in the library's resources
// (dplResourcesPath()), and the name its family starts with.
inline constexpr const char* COMMON_ICCPROFILE = "QZ_IJPrinter_Profile2015.icc";
inline constexpr const char* COMMON_ICCPROFILE_PREFIX = dp::discovery::COMMON_ICCPROFILE_PREFIX;

class DP_EXPORT EntryPrinterManager : public EntryFileManager {
public:
    // Loads the store and gives the printers registered without a media
    // category list one.
    EntryPrinterManager();

    // Made on first use.
    static std::shared_ptr<EntryPrinterManager> instance();

    unsigned int numOfPrinters() const { return count(); }
    std::vector<dp::discovery::PrinterInfo> printerInfos() const;
    std::vector<EntryFilePrinterData> fileData() const { return printers(); }

    // Receives everything of the printer into a new work folder, which the
    // result owns; empty on any failure (the work folder then stays). The
    // progress is (paper types received, paper types), both cut to 8 bits.
    std::shared_ptr<AdditionalPrinterInfo>
    createAdditionalPrinterInfo(const dp::discovery::PrinterInfo& printerInfo,
                                const dp::discovery::CommunicationOption& option,
                                const dp::discovery::PrinterAddProgress& progress);

    using EntryFileManager::add;
    using EntryFileManager::insert;
    using EntryFileManager::update;
    // Stores the registration's files as a new printer at the end or at
    // index; 100008 for an empty record, else as EntryFileManager::insert.
    dp::Result add(const std::shared_ptr<AdditionalPrinterInfo>& info);
    dp::Result insert(unsigned int index, const std::shared_ptr<AdditionalPrinterInfo>& info);

    // Whether the printer's paper types changed (new, changed, deleted or
    // reordered) since they were stored. An index beyond the list throws
    // std::out_of_range.
    dp::Result needUpdatePrinter(unsigned int index,
                                 const dp::discovery::CommunicationOption& option,
                                 bool& needUpdate);
    // Receives the media files of the new and changed paper types, the
    // capability and the status, and replaces the stored files; nothing in
    // the store changes before the last step. std::out_of_range as above.
    dp::Result update(unsigned int index, const dp::discovery::CommunicationOption& option);

    // The steps. Paper types and profile names come from the printer: one
    // that is no plain file name is skipped wherever it would name a file.

    // A new folder for one registration, update check or update; empty when
    // it cannot be made.
    static std::string createWorkDirectory();
    // Each paper type's HMI1.xml, HMN.xml and ICC profiles into
    // <work>/<paper type>/; a paper type without a first HMI file but with a
    // second is skipped.
    dp::Result receiveMediaFiles(const dp::discovery::PrinterInfo& printerInfo,
                                 const dp::discovery::CommunicationOption& option,
                                 const std::vector<std::string>& paperTypes,
                                 const std::string& workDirectory,
                                 std::vector<std::string>* mediaDirectories,
                                 const dp::discovery::PrinterAddProgress& progress);
    // The media quality parameter files of all media into <work>/miniPOPs,
    // each paper type's block folder then moved to <work>/<paper type>/
    // keeping only its HMI1.xml and HMN.xml.
    dp::Result receiveMediaDirectoriesByMediaBlockFormat(
        const dp::discovery::PrinterInfo& printerInfo,
        const dp::discovery::CommunicationOption& option, const std::string& workDirectory,
        const std::vector<std::string>& paperTypes, std::vector<std::string>* mediaDirectories,
        const dp::discovery::PrinterAddProgress& progress);
    // The profiles the media's table names that the user's profile folder
    // lacks, received into iccProfileDirectory and installed; then the
    // common profile from the library's resources when the table names it.
    // 10 for a table naming another profile of the common family, 100005
    // when the common profile cannot be installed.
    dp::Result receiveICCProfiles(const dp::discovery::PrinterInfo& printerInfo,
                                  const dp::discovery::CommunicationOption& option,
                                  const std::string& paperType, const std::string& hmiFilePath,
                                  const std::string& iccProfileDirectory);
    // The category of each media folder's table, folders in order.
    dp::Result createMediaInfoFile(const std::string& mediaInfoFilePath,
                                   const std::vector<std::string>& mediaDirectories);
    // The categories for the new pop header: read from the newly received
    // media folders, kept from the old list for the others.
    dp::Result updateMediaInfoFile(const std::string& mediaInfoFilePath,
                                   const dp::discovery::MediaInfo& oldMediaInfo,
                                   const dp::discovery::PopHeaderInfo& oldPopHeader,
                                   const dp::discovery::PopHeaderInfo& newPopHeader,
                                   const std::vector<std::string>& mediaDirectories);
    // A media category list for every stored printer that has none.
    dp::Result createMediaInfoFileForOldData();

private:
    // The printer's pop header now, received into the work folder, and the
    // stored one.
    dp::Result receiveAndReadPopHeaders(unsigned int index,
                                        const dp::discovery::CommunicationOption& option,
                                        const std::string& workDirectory,
                                        dp::discovery::PopHeaderInfo* stored,
                                        dp::discovery::PopHeaderInfo* current);
    // The raw capability and status into the work folder.
    dp::Result receiveCapabilityAndStatus(const dp::discovery::PrinterInfo& printerInfo,
                                          const dp::discovery::CommunicationOption& option,
                                          const std::string& workDirectory);
};

} // namespace dp::printer_entry
