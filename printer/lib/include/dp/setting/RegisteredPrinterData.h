// Everything the library knows about one registered printer, read from the
// files registration stored in the printer's folder: the capability, the
// last status, the pop header with the media names and categories, the
// custom roll width; and, on demand, the media table of one media at a time.
// Missing or unreadable files leave their record empty; every query then
// answers from the empty record. The live status queries ask the printer
// through the print service and keep the status they receive, in the record
// and in the printer's status file. Used on one thread at a time.
#pragma once

#include "dp/Export.h"
#include "dp/InputBinType.h"
#include "dp/PrintSettingEnums.h"
#include "dp/Result.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/CurrentPaperInfo.h"
#include "dp/discovery/CustomRollPaperInfo.h"
#include "dp/discovery/HMIInfo.h"
#include "dp/discovery/HMNInfo.h"
#include "dp/discovery/InkStatus.h"
#include "dp/discovery/InputBinStatus.h"
#include "dp/discovery/MediaCategoryInfo.h"
#include "dp/discovery/PopHeaderInfo.h"
#include "dp/discovery/PrintCapabilityInfo.h"
#include "dp/discovery/PrintServiceAccessor.h"
#include "dp/discovery/PrintStatusInfo.h"
#include "dp/discovery/PrinterDetailStatus.h"
#include "dp/discovery/PrinterInfo.h"
#include "dp/discovery/WasteInkStatus.h"
#include "dp/geometry/Range.h"
#include "dp/geometry/Size.h"
#include "dp/geometry/SizeRange.h"
#include "dp/printer_entry/EntryFilePrinterData.h"
#include "dp/setting/PrinterMediaReader.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace dp::print {

class DP_EXPORT PrinterSpec {
public:
    using MediaCategories = std::vector<std::pair<std::string, std::vector<std::string>>>;

    // Reads the printer's files through the library's media reader.
    PrinterSpec(const printer_entry::EntryFilePrinterData& entry, const std::string& languageId);
    PrinterSpec(const printer_entry::EntryFilePrinterData& entry, const std::string& languageId,
                std::shared_ptr<PrinterMediaReader> mediaReader);
    PrinterSpec(const PrinterSpec&) = delete;
    PrinterSpec& operator=(const PrinterSpec&) = delete;

    const discovery::PopHeaderInfo& popHeaderInfo() const { return popHeaderRecord; }
    const discovery::PrintCapabilityInfo& printCapabilityInfo() const { return capabilityRecord; }
    const discovery::PrintStatusInfo& printStatusInfo() const { return statusRecord; }
    discovery::PrinterInfo printerInfo() const { return entryPrinterData.printerInfo(); }

    // The media's table, read when another media than the last one is asked
    // for (an unreadable file gives an empty table); null only for the empty
    // id before any table was read. Earlier pointers keep their table.
    std::shared_ptr<discovery::HMIInfo> hmiInfo(const std::string& mediaId);
    // The media's name; throws std::out_of_range for a media without one
    // (not visible, or without files).
    discovery::HMNInfo hmnInfo(const std::string& mediaId) const;
    // The media's table read anew, past the cache; empty when unreadable.
    discovery::HMIInfo readHmiInfo(const std::string& mediaId) const;
    // Makes a table the caller has just read with readHmiInfo the cached one,
    // as hmiInfo would have read it, unless the media's table is cached
    // already: the next hmiInfo for the media reads nothing.
    void keepHmiInfo(const std::string& mediaId, std::shared_ptr<discovery::HMIInfo> table);
    // The media's folder exists; a media id that is no plain name has none.
    bool isExistMediaFile(const std::string& mediaId) const;
    std::string getHmiFilePath(const std::string& mediaId) const;
    std::vector<discovery::CustomRollPaperInfo> customRollPaperInfos() const {
        return customRollPaperInfoList;
    }
    std::unordered_map<RollMediaWidth, unsigned int> allRollWidthMap() const {
        return allRollWidths;
    }

    // The bin's custom size range; false (all bounds 0) when the capability
    // has no name or no width and height range for it, false untouched for
    // a null range. The height maximum follows the limit of the media table
    // read last, when it sets one.
    bool getCustomPaperSizeRange(const std::string& inputBinId, geometry::SizeRange* range) const;
    std::unordered_map<std::string, geometry::SizeRange> getCustomPaperSizeRanges() const;
    // The span of all bins' ranges; (4294967295, 0) for both without any.
    void getCustomSizeRangeCapability(geometry::Range<unsigned int>& width,
                                      geometry::Range<unsigned int>& height) const;
    std::unordered_map<std::string, geometry::Size<unsigned int>> getPapaerSizeSizeList() const;
    // 0 x 0, *found false, for an id not in the list.
    geometry::Size<unsigned int> getPaperSizeSize(const std::string& paperSizeId,
                                                  bool* found) const;
    std::unordered_set<InputBinType> getInputBinTypeCapabilities() const;
    bool hasRollInputBinType() const;
    // The visible media grouped by category, the categories in ascending
    // order, the media of each in file order.
    MediaCategories mediaCategories() const;
    // Each visible media's category with its localised name ("" for an id
    // the library does not know).
    std::map<std::string, std::string> mediaCategoryNames() const;
    bool hasCustomRollPaperAtInputBin(const std::string& inputBinId) const;
    // The custom width when the bin has one, else 0.
    unsigned int customRollPaperWidthSizeAtInputBin(const std::string& inputBinId) const;
    // Takes a custom roll width the stored status reports for a roll bin
    // into the custom roll width file and the width lists. A width text that
    // is no number counts as no custom width.
    bool updateCustomRollPaperWidthList(const std::string& inputBinId);

    // Live status queries: the print service's result, 0 on success. A
    // status received whole replaces the stored record and the printer's
    // status file; a failed query leaves both as they were. The lists are
    // written only on success (6 for a null list).
    Result fetchStatus(const discovery::CommunicationOption& option);
    Result fetchInputbinStatus(const discovery::CommunicationOption& option,
                               std::vector<discovery::InputBinStatus>* list);
    Result fetchCurrentPaperInfo(const discovery::CommunicationOption& option,
                                 std::vector<discovery::CurrentPaperInfo>* list);
    Result fetchCurrentCustomPapertype(const discovery::CommunicationOption& option,
                                       std::vector<discovery::CurrentCustomPaperTypeInfo>* list);
    Result fetchCurrentPaperSize(const discovery::CommunicationOption& option,
                                 std::vector<discovery::CurrentPaperSizeInfo>* list);
    Result fetchStatusDetailList(const discovery::CommunicationOption& option,
                                 std::vector<discovery::PrinterDetailStatus>* list);
    Result fetchInkStatus(const discovery::CommunicationOption& option,
                          std::vector<discovery::InkStatus>* list);
    Result fetchWasteInkStatus(const discovery::CommunicationOption& option,
                               std::vector<discovery::WasteInkStatus>* list);
    // A new print service for the printer, one per query.
    std::unique_ptr<discovery::PrintServiceAccessor> printServiceAccessor() const;

private:
    // One status-based query of the print service, its status kept.
    template <typename Item>
    Result fetchFromStatus(const discovery::CommunicationOption& option, std::vector<Item>* list,
                           Result (discovery::PrintServiceAccessor::*receive)(
                               const discovery::CommunicationOption&, std::vector<Item>*,
                               discovery::PrintStatusInfo*, const std::string&));

    void initializeCustomRollPaperWidth();
    void loadHMN(const std::string& languageId);
    void createVisibleMediaCategoryInfos();
    // The range from a bin's width and height entries, the height maximum
    // limited by the media table read last.
    geometry::SizeRange customRange(const geometry::Range<unsigned int>& width,
                                    const geometry::Range<unsigned int>& height) const;

    std::string currentHmiMediaId;
    printer_entry::EntryFilePrinterData entryPrinterData;
    discovery::PopHeaderInfo popHeaderRecord;
    discovery::PrintCapabilityInfo capabilityRecord;
    discovery::PrintStatusInfo statusRecord;
    std::shared_ptr<discovery::HMIInfo> currentHmiInfo;
    std::map<std::string, discovery::HMNInfo> hmnInfoMap;
    std::vector<discovery::MediaCategoryInfo> visibleMediaCategoryInfos;
    std::vector<discovery::CustomRollPaperInfo> customRollPaperInfoList;
    std::unordered_map<RollMediaWidth, unsigned int> allRollWidths;
    std::shared_ptr<PrinterMediaReader> mediaReader;
};

} // namespace dp::print
