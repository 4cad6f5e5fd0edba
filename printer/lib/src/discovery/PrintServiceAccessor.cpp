// The print service of one printer: its capability and status documents
// fetched through the print plug-in into the library's work folders, and
// the status turned into the application's records.
#include "dp/discovery/PrintServiceAccessor.h"

#include "discovery/WorkFolder.h"
#include "dp/discovery/ComLibPrintWrapper.h"
#include "dp/discovery/CustomRollPaperInfo.h"
#include "dp/discovery/PaperSizeCapabilityInfo.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/RollMediaWidthSettingData.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"
#include "dp/utility/Path.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <system_error>

namespace dp::discovery {

using internal::freshFolder;
using internal::removeFolder;
using internal::WorkFolderLock;

namespace {

// Fetches a printer's status and capability documents through ComLibPrintWrapper and turns them
// into records. The status getters go through receiveFromStatus, which fetches the status, adds
// the print capability when physical bins must be mapped to input bin ids, and runs a small
// filling function over both. The capability getters go through fetchCapabilityPart, which saves a
// document in a work folder, reads it and removes the folder. That folder has one fixed name
// shared by these fetches, so it is used only while WorkFolderLock is held.
constexpr char kWorkFolderName[] = "PrintServiceAccessor";

} // namespace

PrintServiceAccessor::~PrintServiceAccessor() = default;

// Unlike the capability fetches, this takes no work folder lock here and passes keepPath to the
// wrapper unchanged.
Result PrintServiceAccessor::fetchStatus(const CommunicationOption& option, PrintStatusInfo* status,
                                         const std::string& keepPath) {
    return ComLibPrintWrapper::instance().fetchStatus(printerInfo(), option, status, keepPath);
}

// Deletes whatever an earlier fetch left under the fixed name, so the caller must already hold the
// WorkFolderLock or it would wipe a folder another fetch is using. An empty string means that the
// folder could not be made ready.
std::string PrintServiceAccessor::createWorkDirectory() {
    const std::string folder = utility::Path::GetTemporarilySavedDirectory(kWorkFolderName);
    return freshFolder(folder) ? folder : std::string();
}

namespace {

// One capability part fetched into the work folder and read by the reader.
template <typename Info, typename Reader>
Result fetchCapabilityPart(const PrinterInfo& printer, const CommunicationOption& option,
                           const char* fileName, Info* info, Reader reader) {
    // Checked before the lock and the folder, so a missing argument costs no wait and no traffic.
    if (info == nullptr) {
        return ResultMissingArgument;
    }
    ComLibPrintWrapper& wrapper = ComLibPrintWrapper::instance();
    // Held to the end of the function. As a local it is released after removeFolder has run, so
    // the next holder never has its new folder deleted by this call.
    const WorkFolderLock lock(wrapper.fetchMutex());
    // The lock is not obtained when there is no path for the lock file or when the wait for it
    // runs out; no folder has been touched yet.
    if (!lock.locked()) {
        return ResultFailure;
    }
    const std::string folder = PrintServiceAccessor::createWorkDirectory();
    if (folder.empty()) {
        // The folder may exist although createWorkDirectory failed, for instance when only setting
        // its permissions went wrong. Its path is therefore asked for again; an empty path makes
        // removeFolder do nothing.
        removeFolder(utility::Path::GetTemporarilySavedDirectory(kWorkFolderName));
        return ResultFailure;
    }
    const std::string file = utility::Path::AppendPathComponent(folder, fileName);
    Result result = wrapper.receiveCapabilityRaw(printer, option, file);
    // The reader runs only on a document that was received, and its own code then becomes the
    // result. The reader is a pointer to a wrapper member, which lets the three capability getters
    // share this function.
    if (result == ResultSuccess) {
        result = (wrapper.*reader)(file, info);
    }
    // Reached after a failed receive or read as well, so neither leaves the document behind.
    removeFolder(folder);
    return result;
}

// The (text, physical input bin) entries whose bin the capability knows, as
// (input bin id, text) items.
template <typename Item>
void byInputBinId(const std::vector<PrintStatusInfo::TextPair>& entries,
                  const PrintCapabilityInfo& capability, std::vector<Item>& out) {
    // An upper bound: entries whose bin is unknown are dropped, so fewer items may come out. Order
    // and duplicates are kept.
    out.reserve(entries.size());
    for (const auto& entry : entries) {
        std::string id;
        if (capability.inputBinCapability.findPhysicalInputBinId(entry.attribute, &id)) {
            out.emplace_back(id, entry.element);
        }
    }
}

} // namespace

Result PrintServiceAccessor::getPrintCapabilityInfo(const CommunicationOption& option,
                                                    PrintCapabilityInfo* info) {
    return fetchCapabilityPart(printerInfo(), option, "tempPrintCapability.xml", info,
                               &ComLibPrintWrapper::readCapability);
}

Result
PrintServiceAccessor::getSupportDataFormatCapabilityInfo(const CommunicationOption& option,
                                                         SupportDataFormatCapabilityInfo* info) {
    return fetchCapabilityPart(printerInfo(), option, "tempSupportDataFormatCapability.xml", info,
                               &ComLibPrintWrapper::readSupportDataFormatCapability);
}

Result PrintServiceAccessor::getCalibrationCapabilityInfo(const CommunicationOption& option,
                                                          CalibrationCapabilityInfo* info) {
    return fetchCapabilityPart(printerInfo(), option, "tempCalibrationCapability.xml", info,
                               &ComLibPrintWrapper::readCalibrationCapabilityInfo);
}

// Shared path of the status getters. The caller's list is replaced only on success and keeps its
// old contents on every error. The status, if asked for, is filled as soon as it has been fetched,
// so it can be valid even when a later step returns an error.
template <typename Item, typename Fill>
Result PrintServiceAccessor::receiveFromStatus(const CommunicationOption& option,
                                               std::vector<Item>* list, PrintStatusInfo* status,
                                               const std::string& keepPath, bool needsCapability,
                                               bool needsInputBinStates, Fill fill) {
    if (list == nullptr) {
        return ResultMissingArgument;
    }
    PrintStatusInfo fetched;
    if (const Result result = fetchStatus(option, &fetched, keepPath); result != ResultSuccess) {
        return result;
    }
    if (status != nullptr) {
        *status = fetched;
    }
    // Tells a document without any input bin list from one whose list is empty: the first gives
    // ResultNoData, the second goes on and ends in success with an empty list.
    if (needsInputBinStates && !fetched.inputBinStatuses.exists) {
        return ResultNoData;
    }
    PrintCapabilityInfo capability;
    // A second fetch from the printer, made only for getters that map bins. The others pass false,
    // and their filling functions ignore the default capability they are handed.
    if (needsCapability) {
        if (const Result result = getPrintCapabilityInfo(option, &capability);
            result != ResultSuccess) {
            return result;
        }
    }
    // Filled apart from the caller's list, whose earlier items are then replaced rather than added
    // to.
    std::vector<Item> items;
    fill(fetched, capability, items);
    *list = std::move(items);
    return ResultSuccess;
}

// The only getter that requires the input bin list to be present, so it alone can get ResultNoData
// from receiveFromStatus's own check.
Result PrintServiceAccessor::receiveInputbinStatus(const CommunicationOption& option,
                                                   std::vector<InputBinStatus>* list,
                                                   PrintStatusInfo* status,
                                                   const std::string& keepPath) {
    return receiveFromStatus(
        option, list, status, keepPath, true, true,
        [](const PrintStatusInfo& info, const PrintCapabilityInfo& capability,
           std::vector<InputBinStatus>& out) {
            out.reserve(info.inputBinStatuses.values.size());
            for (const InputBinStatusInfo& bin : info.inputBinStatuses.values) {
                std::string id;
                // A bin that the capability does not know is left out, since it has no input bin
                // id to report. The list can thus be shorter than the status's own.
                if (capability.inputBinCapability.findPhysicalInputBinId(bin.physicalInputBinId,
                                                                         &id)) {
                    out.emplace_back(id, bin.detection, bin.lingerPercent, bin.lingerLength);
                }
            }
        });
}

Result PrintServiceAccessor::receiveCurrentCustomPapertype(
    const CommunicationOption& option, std::vector<CurrentCustomPaperTypeInfo>* list,
    PrintStatusInfo* status, const std::string& keepPath) {
    return receiveFromStatus(option, list, status, keepPath, true, false,
                             [](const PrintStatusInfo& info, const PrintCapabilityInfo& capability,
                                std::vector<CurrentCustomPaperTypeInfo>& out) {
                                 byInputBinId(info.currentCustomPaperTypes, capability, out);
                             });
}

Result PrintServiceAccessor::receiveCurrentPaperSize(const CommunicationOption& option,
                                                     std::vector<CurrentPaperSizeInfo>* list,
                                                     PrintStatusInfo* status,
                                                     const std::string& keepPath) {
    return receiveFromStatus(option, list, status, keepPath, true, false,
                             [](const PrintStatusInfo& info, const PrintCapabilityInfo& capability,
                                std::vector<CurrentPaperSizeInfo>& out) {
                                 byInputBinId(info.currentPaperSizes, capability, out);
                             });
}

// Joins three lists of the status by physical input bin. The custom paper types lead: each gives
// at most one item, and it is dropped when its bin has no id or name, its size or width entry is
// missing, or its width is no plain number. Dropped entries raise no error, so success with an
// empty list is possible.
Result PrintServiceAccessor::receiveCurrentPaperInfo(const CommunicationOption& option,
                                                     std::vector<CurrentPaperInfo>* list,
                                                     PrintStatusInfo* status,
                                                     const std::string& keepPath) {
    return receiveFromStatus(
        option, list, status, keepPath, true, false,
        [](const PrintStatusInfo& info, const PrintCapabilityInfo& capability,
           std::vector<CurrentPaperInfo>& out) {
            using Pair = PrintStatusInfo::TextPair;
            // Takes the first entry when a bin occurs more than once in the sizes or widths.
            // Repeated custom paper types are not merged and share that same size and width.
            auto firstOfBin = [](const std::vector<Pair>& entries, const std::string& bin) {
                return std::find_if(entries.begin(), entries.end(),
                                    [&](const Pair& p) { return p.attribute == bin; });
            };
            out.reserve(info.currentCustomPaperTypes.size());
            for (const Pair& entry : info.currentCustomPaperTypes) {
                std::string id;
                if (!capability.inputBinCapability.findPhysicalInputBinId(entry.attribute, &id)) {
                    continue;
                }
                const std::string binName = print::InputBinSettingData::convertIdToName(id);
                if (binName.empty()) {
                    continue;
                }
                // The lookup uses the physical bin from the document, not the id found above,
                // because the sizes and widths are keyed by the physical bin too.
                const auto size = firstOfBin(info.currentPaperSizes, entry.attribute);
                const auto width = firstOfBin(info.currentPaperSizeWidths, entry.attribute);
                // Both iterators must be tested against the end before width is dereferenced, so
                // the order of these conditions matters.
                if (size == info.currentPaperSizes.end() ||
                    width == info.currentPaperSizeWidths.end() || width->element.empty()) {
                    continue;
                }
                unsigned int value = 0;
                const std::string& text = width->element;
                const auto [end, ec] =
                    std::from_chars(text.data(), text.data() + text.size(), value);
                // The whole text must be a number that fits. "610" gives 610, while "610mm" stops
                // at the m and is skipped, as are "-5", " 610" with its leading space and a value
                // too large for unsigned int.
                if (ec != std::errc() || end != text.data() + text.size()) {
                    continue;
                }
                RollMediaWidth rollWidth;
                std::string widthText;
                // A custom width has no enumerator of its own, so its text is made from the
                // number. A standard one is first mapped to its enumerator and the text is made
                // from that. The number itself is stored in both cases.
                if (CustomRollPaperInfo::isCustomRollPaper(
                        size->element, value, capability.paperSizeCapability, entry.attribute)) {
                    rollWidth = RollMediaWidth::Custom;
                    widthText =
                        print::RollMediaWidthSettingData::getCustomRollPaperWidthString(value);
                } else {
                    rollWidth = print::RollMediaWidthSizeSettingData::getRollMediaWidth(value);
                    widthText =
                        print::RollMediaWidthSettingData::getRollPaperWidthString(rollWidth);
                }
                out.emplace_back(id, binName, entry.element, rollWidth, value, widthText);
            }
        });
}

// Copies only id, severity and error code. A caller that needs the summary, suffix code or colors
// must ask for the status as well.
Result PrintServiceAccessor::receiveStatusDetailList(const CommunicationOption& option,
                                                     std::vector<PrinterDetailStatus>* list,
                                                     PrintStatusInfo* status,
                                                     const std::string& keepPath) {
    return receiveFromStatus(option, list, status, keepPath, false, false,
                             [](const PrintStatusInfo& info, const PrintCapabilityInfo&,
                                std::vector<PrinterDetailStatus>& out) {
                                 out.reserve(info.statusDetails.size());
                                 for (const StatusDetailInfo& detail : info.statusDetails) {
                                     out.emplace_back(detail.id, detail.severity, detail.errorCode);
                                 }
                             });
}

Result PrintServiceAccessor::receiveInkStatus(const CommunicationOption& option,
                                              std::vector<InkStatus>* list, PrintStatusInfo* status,
                                              const std::string& keepPath) {
    return receiveFromStatus(
        option, list, status, keepPath, false, false,
        [](const PrintStatusInfo& info, const PrintCapabilityInfo&, std::vector<InkStatus>& out) {
            out.reserve(info.markerInfos.size());
            for (const MarkerInfo& m : info.markerInfos) {
                out.emplace_back(m.model, m.color, m.icon, m.capacity, m.level, m.tca, m.order);
            }
        });
}

Result PrintServiceAccessor::receiveWasteInkStatus(const CommunicationOption& option,
                                                   std::vector<WasteInkStatus>* list,
                                                   PrintStatusInfo* status,
                                                   const std::string& keepPath) {
    return receiveFromStatus(option, list, status, keepPath, false, false,
                             [](const PrintStatusInfo& info, const PrintCapabilityInfo&,
                                std::vector<WasteInkStatus>& out) {
                                 out.reserve(info.wasteInks.size());
                                 for (const WasteInkInfo& w : info.wasteInks) {
                                     out.emplace_back(w.model, w.icon, w.level);
                                 }
                             });
}

Result PrintServiceAccessor::receiveSupportSGRasterFormat(const CommunicationOption& option,
                                                          bool* supported) {
    if (supported == nullptr) {
        return ResultMissingArgument;
    }
    *supported = false;
    // The flag is already false here, so a failed fetch leaves a defined value next to its error
    // code.
    SupportDataFormatCapabilityInfo formats;
    if (const Result result = getSupportDataFormatCapabilityInfo(option, &formats);
        result != ResultSuccess) {
        return result;
    }
    *supported = std::find(formats.supportDataFormats.begin(), formats.supportDataFormats.end(),
                           SupportDataFormat::SgRaster) != formats.supportDataFormats.end();
    return ResultSuccess;
}

Result PrintServiceAccessor::receiveIsCADPrinter(const CommunicationOption& option, bool* isCAD) {
    if (isCAD == nullptr) {
        return ResultMissingArgument;
    }
    *isCAD = false;
    // As above, the output was cleared first, and a failed fetch returns its own code with the
    // flag still false.
    CalibrationCapabilityInfo calibration;
    const Result result = getCalibrationCapabilityInfo(option, &calibration);
    if (result == ResultSuccess && !calibration.hasCalibration) {
        *isCAD = true;
    }
    return result;
}

} // namespace dp::discovery
