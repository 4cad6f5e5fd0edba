// PrinterSpec: one registered printer's stored files as
// records, and the capability queries the settings make of them.
#include "dp/setting/RegisteredPrinterData.h"

#include "dp/ResourceManager.h"
#include "dp/custom_rollpaper/CustomRollPaperFileManager.h"
#include "dp/setting/PrintSettingUtility.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"
#include "dp/setting/RollWidthMap.h"
#include "dp/utility/File.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <new>
#include <optional>
#include <unordered_set>

namespace dp::print {

namespace {

using discovery::PaperSizeCapabilityInfo;

const std::unordered_map<std::string, std::string>& mediaCategoryKeys() {
    static const std::unordered_map<std::string, std::string> keys{
        {"01", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_PLAINPAPER"},
        {"02", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_COATEDPAPER"},
        {"03", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_PHOTOPAPER"},
        {"04", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_PROOFINGPAPER"},
        {"05", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_FINEARTPAPER"},
        {"06", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_CLOTH"},
        {"07", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_SING_AND_DISPLAY"},
        {"08", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_CAD"},
        {"09", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_ENVELOPE"},
        {"10", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_HAGAKI"},
        {"11", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_POPBOARD"},
        {"12", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_OTHER"},
        {"13", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_SPECIAL"},
        {"14", "IDS_VURIRA_ZOVOV_MEDIACATEGORY_CUSTOM"},
    };
    return keys;
}

// The custom width lists: the ranges per bin name, the height from the
// recommended list when the capability carries one.
const std::vector<PaperSizeCapabilityInfo::RangePair>&
heightRanges(const PaperSizeCapabilityInfo& paperSize) {
    return paperSize.customHeightRecommendedRanges.exists
               ? paperSize.customHeightRecommendedRanges.values
               : paperSize.customHeightRanges;
}

const PaperSizeCapabilityInfo::RangePair*
firstFor(const std::vector<PaperSizeCapabilityInfo::RangePair>& list,
         const std::string& inputBinName) {
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
        return entry.attribute == inputBinName;
    });
    return it == list.end() ? nullptr : &*it;
}

// A custom roll paper: the custom size id, a width that is no standard roll
// width, and one the printer accepts on the bin.
bool isCustomRollPaper(const std::string& paperSizeId, unsigned int width,
                       const PaperSizeCapabilityInfo& paperSize, const std::string& inputBinName) {
    return paperSizeId == PrintSettingUtility::customSizeID() &&
           RollMediaWidthSizeSettingData::getRollMediaWidth(width) ==
               static_cast<RollMediaWidth>(-1) &&
           paperSize.isEnabledPapersizeCustomWidth(inputBinName, width);
}

// A roll width from the printer's status: a decimal number of 32 bits; any
// other text gives none.
std::optional<unsigned int> widthFromText(const std::string& text) {
    unsigned int width = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, width);
    if (error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return width;
}

} // namespace

PrinterSpec::PrinterSpec(const printer_entry::EntryFilePrinterData& entry,
                         const std::string& languageId)
    : PrinterSpec(entry, languageId, PrinterMediaReader::standard()) {}

PrinterSpec::PrinterSpec(const printer_entry::EntryFilePrinterData& entry,
                         const std::string& languageId, std::shared_ptr<PrinterMediaReader> reader)
    : entryPrinterData(entry)
    , mediaReader(std::move(reader)) {
    if (mediaReader) {
        discovery::PopHeaderInfo popHeader;
        if (mediaReader->readPopHeader(entryPrinterData.popHeaderFilePath(), &popHeader) ==
            ResultSuccess) {
            popHeaderRecord = std::move(popHeader);
        }
    }
    Result result = ResultSuccess;
    capabilityRecord =
        discovery::PrintCapabilityInfo::Create(entryPrinterData.printCapabilityFilePath(), &result);
    statusRecord =
        discovery::PrintStatusInfo::create(entryPrinterData.printStatusFilePath(), &result);
    initializeCustomRollPaperWidth();
    loadHMN(languageId);
    createVisibleMediaCategoryInfos();
}

void PrinterSpec::initializeCustomRollPaperWidth() {
    const std::vector<discovery::CustomRollPaperInfo> stored =
        custom_rollpaper::CustomRollPaperFileManager::readCustomRollPaperInfo(
            entryPrinterData.customRollPaperFilePath());
    customRollPaperInfoList.clear();
    if (!stored.empty()) {
        customRollPaperInfoList.push_back(stored.front());
    }
    allRollWidths.clear();
    allRollWidths.max_load_factor(1.0F);
    allRollWidths.insert(rollWidthMap.begin(), rollWidthMap.end());
    if (!stored.empty()) {
        allRollWidths.emplace(RollMediaWidth::Custom, stored.front().width());
    }
}

void PrinterSpec::loadHMN(const std::string& languageId) {
    for (const std::string& mediaId : popHeaderRecord.visiblePaperTypes()) {
        if (!isExistMediaFile(mediaId) || hmnInfoMap.contains(mediaId)) {
            continue;
        }
        discovery::HMNInfo names;
        if (mediaReader) {
            discovery::HMNInfo read;
            if (mediaReader->readHmn(entryPrinterData.hmnFilePath(mediaId), languageId, &read) ==
                ResultSuccess) {
                names = std::move(read);
            }
        }
        hmnInfoMap.emplace(mediaId, std::move(names));
    }
}

void PrinterSpec::createVisibleMediaCategoryInfos() {
    visibleMediaCategoryInfos.clear();
    std::vector<discovery::MediaCategoryInfo> categories;
    if (!mediaReader ||
        mediaReader->readMediaCategories(entryPrinterData.mediaInfoFilePath(), &categories) !=
            ResultSuccess ||
        categories.empty()) {
        return;
    }
    const std::vector<std::string> visibleList = popHeaderRecord.visiblePaperTypes();
    const std::unordered_set<std::string> visible(visibleList.begin(), visibleList.end());
    for (const discovery::MediaCategoryInfo& category : categories) {
        if (visible.contains(category.paperType())) {
            visibleMediaCategoryInfos.push_back(category);
        }
    }
}

discovery::HMIInfo PrinterSpec::readHmiInfo(const std::string& mediaId) const {
    discovery::HMIInfo table;
    const std::string path = entryPrinterData.hmiFilePath(mediaId);
    if (mediaReader && !path.empty()) {
        discovery::HMIInfo read;
        if (mediaReader->readHmi(path, &read) == ResultSuccess) {
            table = std::move(read);
        }
    }
    return table;
}

std::shared_ptr<discovery::HMIInfo> PrinterSpec::hmiInfo(const std::string& mediaId) {
    if (mediaId == currentHmiMediaId) {
        return currentHmiInfo;
    }
    currentHmiInfo = std::make_shared<discovery::HMIInfo>(readHmiInfo(mediaId));
    currentHmiMediaId = mediaId;
    return currentHmiInfo;
}

void PrinterSpec::keepHmiInfo(const std::string& mediaId,
                              std::shared_ptr<discovery::HMIInfo> table) {
    if (!table || (currentHmiInfo && mediaId == currentHmiMediaId)) {
        return;
    }
    currentHmiInfo = std::move(table);
    currentHmiMediaId = mediaId;
}

discovery::HMNInfo PrinterSpec::hmnInfo(const std::string& mediaId) const {
    return hmnInfoMap.at(mediaId);
}

bool PrinterSpec::isExistMediaFile(const std::string& mediaId) const {
    const std::string folder = entryPrinterData.mediaFileDirectory(mediaId);
    return !folder.empty() && utility::File::GetFileExist(folder);
}

std::string PrinterSpec::getHmiFilePath(const std::string& mediaId) const {
    return entryPrinterData.hmiFilePath(mediaId);
}

geometry::SizeRange PrinterSpec::customRange(const geometry::Range<unsigned int>& width,
                                             const geometry::Range<unsigned int>& height) const {
    unsigned int maxHeight = height.max;
    if (currentHmiInfo) {
        if (const unsigned int limit = currentHmiInfo->getLimitLengthBasedOnOperationflag();
            limit != 0) {
            maxHeight = limit;
        }
    }
    return geometry::SizeRange(geometry::Range<unsigned int>(width.min, width.max),
                               geometry::Range<unsigned int>(height.min, maxHeight));
}

bool PrinterSpec::getCustomPaperSizeRange(const std::string& inputBinId,
                                          geometry::SizeRange* range) const {
    if (range == nullptr) {
        return false;
    }
    std::string inputBinName;
    if (capabilityRecord.inputBinCapability.findInputBin(inputBinId, &inputBinName)) {
        const PaperSizeCapabilityInfo& paperSize = capabilityRecord.paperSizeCapability;
        const auto* width = firstFor(paperSize.customWidthRanges, inputBinName);
        const auto* height = firstFor(heightRanges(paperSize), inputBinName);
        if (width != nullptr && height != nullptr) {
            *range = customRange(width->element, height->element);
            return true;
        }
    }
    *range = geometry::SizeRange(geometry::Range<unsigned int>(0, 0),
                                 geometry::Range<unsigned int>(0, 0));
    return false;
}

std::unordered_map<std::string, geometry::SizeRange> PrinterSpec::getCustomPaperSizeRanges() const {
    std::unordered_map<std::string, geometry::SizeRange> ranges;
    const PaperSizeCapabilityInfo& paperSize = capabilityRecord.paperSizeCapability;
    for (const auto& width : paperSize.customWidthRanges) {
        const auto* height = firstFor(heightRanges(paperSize), width.attribute);
        std::string inputBinId;
        if (height != nullptr &&
            capabilityRecord.inputBinCapability.findInputBinId(width.attribute, &inputBinId)) {
            ranges[inputBinId] = customRange(width.element, height->element);
        }
    }
    return ranges;
}

void PrinterSpec::getCustomSizeRangeCapability(geometry::Range<unsigned int>& width,
                                               geometry::Range<unsigned int>& height) const {
    constexpr unsigned int none = std::numeric_limits<unsigned int>::max();
    width = geometry::Range<unsigned int>(none, 0);
    height = geometry::Range<unsigned int>(none, 0);
    for (const auto& [id, range] : getCustomPaperSizeRanges()) {
        width.min = std::min(width.min, range.width.min);
        width.max = std::max(width.max, range.width.max);
        height.min = std::min(height.min, range.height.min);
        height.max = std::max(height.max, range.height.max);
    }
}

std::unordered_map<std::string, geometry::Size<unsigned int>>
PrinterSpec::getPapaerSizeSizeList() const {
    std::unordered_map<std::string, geometry::Size<unsigned int>> sizes;
    for (const auto& entry : capabilityRecord.paperSizeCapability.paperSizeSizes) {
        sizes[entry.attribute] = entry.element;
    }
    return sizes;
}

geometry::Size<unsigned int> PrinterSpec::getPaperSizeSize(const std::string& paperSizeId,
                                                           bool* found) const {
    const auto sizes = getPapaerSizeSizeList();
    const auto it = sizes.find(paperSizeId);
    if (found != nullptr) {
        *found = it != sizes.end();
    }
    return it == sizes.end() ? geometry::Size<unsigned int>() : it->second;
}

std::unordered_set<InputBinType> PrinterSpec::getInputBinTypeCapabilities() const {
    std::unordered_set<InputBinType> types;
    try {
        for (const auto& bin : capabilityRecord.inputBinCapability.inputBinIds) {
            types.insert(PrintSettingUtility::convertInputBinToInputBinType(bin.element));
        }
    } catch (const std::bad_alloc&) {
        return {};
    }
    return types;
}

bool PrinterSpec::hasRollInputBinType() const {
    return getInputBinTypeCapabilities().contains(InputBinType::Roll);
}

PrinterSpec::MediaCategories PrinterSpec::mediaCategories() const {
    MediaCategories groups;
    for (const discovery::MediaCategoryInfo& info : visibleMediaCategoryInfos) {
        const std::string category = info.mediaCategory();
        const auto it = std::find_if(groups.begin(), groups.end(),
                                     [&](const auto& group) { return group.first == category; });
        if (it == groups.end()) {
            groups.emplace_back(category, std::vector<std::string>{info.paperType()});
        } else {
            it->second.push_back(info.paperType());
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return groups;
}

std::map<std::string, std::string> PrinterSpec::mediaCategoryNames() const {
    std::map<std::string, std::string> names;
    const auto& keys = mediaCategoryKeys();
    for (const discovery::MediaCategoryInfo& info : visibleMediaCategoryInfos) {
        const std::string category = info.mediaCategory();
        const auto key = keys.find(category);
        names[category] =
            key == keys.end() ? std::string() : ResourceManager::getString(key->second);
    }
    return names;
}

bool PrinterSpec::hasCustomRollPaperAtInputBin(const std::string& inputBinId) const {
    std::string inputBinName;
    if (customRollPaperInfoList.empty() || !PrintSettingUtility::IsRollPaperBin(inputBinId) ||
        !capabilityRecord.inputBinCapability.findInputBin(inputBinId, &inputBinName)) {
        return false;
    }
    return capabilityRecord.paperSizeCapability.isEnabledPapersizeCustomWidth(
        inputBinName, customRollPaperInfoList.front().width());
}

unsigned int PrinterSpec::customRollPaperWidthSizeAtInputBin(const std::string& inputBinId) const {
    return hasCustomRollPaperAtInputBin(inputBinId) ? customRollPaperInfoList.front().width() : 0;
}

bool PrinterSpec::updateCustomRollPaperWidthList(const std::string& inputBinId) {
    if (!PrintSettingUtility::IsRollPaperBin(inputBinId)) {
        return false;
    }
    std::string inputBinName;
    if (!capabilityRecord.inputBinCapability.findInputBin(inputBinId, &inputBinName)) {
        return true;
    }
    const auto onBin = [&](const std::vector<discovery::PrintStatusInfo::TextPair>& list) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
            return entry.attribute == inputBinName;
        });
        return it == list.end() ? nullptr : &*it;
    };
    const auto* paperSize = onBin(statusRecord.currentPaperSizes);
    const auto* paperWidth = onBin(statusRecord.currentPaperSizeWidths);
    if (paperSize == nullptr || paperWidth == nullptr) {
        return false;
    }
    const std::optional<unsigned int> width = widthFromText(paperWidth->element);
    if (width && isCustomRollPaper(paperSize->element, *width, capabilityRecord.paperSizeCapability,
                                   inputBinName)) {
        customRollPaperInfoList.assign(1, discovery::CustomRollPaperInfo(*width));
        custom_rollpaper::CustomRollPaperFileManager::saveCustomRollPaperInfo(
            entryPrinterData.customRollPaperFilePath(), customRollPaperInfoList);
        initializeCustomRollPaperWidth();
    }
    return false;
}

} // namespace dp::print

namespace dp::print {

std::unique_ptr<discovery::PrintServiceAccessor> PrinterSpec::printServiceAccessor() const {
    return std::make_unique<discovery::PrintServiceAccessor>(entryPrinterData.printerInfo());
}

Result PrinterSpec::fetchStatus(const discovery::CommunicationOption& option) {
    // Received into a record of its own: a document that does not parse
    // must not empty the stored status.
    discovery::PrintStatusInfo received;
    const Result result = printServiceAccessor()->fetchStatus(
        option, &received, entryPrinterData.printStatusFilePath());
    if (result == ResultSuccess) {
        statusRecord = std::move(received);
    }
    return result;
}

template <typename Item>
Result PrinterSpec::fetchFromStatus(const discovery::CommunicationOption& option,
                                    std::vector<Item>* list,
                                    Result (discovery::PrintServiceAccessor::*receive)(
                                        const discovery::CommunicationOption&, std::vector<Item>*,
                                        discovery::PrintStatusInfo*, const std::string&)) {
    // The service writes the status only once it was received whole.
    return (printServiceAccessor().get()->*receive)(option, list, &statusRecord,
                                                    entryPrinterData.printStatusFilePath());
}

Result PrinterSpec::fetchInputbinStatus(const discovery::CommunicationOption& option,
                                        std::vector<discovery::InputBinStatus>* list) {
    return fetchFromStatus(option, list, &discovery::PrintServiceAccessor::receiveInputbinStatus);
}

Result PrinterSpec::fetchCurrentPaperInfo(const discovery::CommunicationOption& option,
                                          std::vector<discovery::CurrentPaperInfo>* list) {
    return fetchFromStatus(option, list, &discovery::PrintServiceAccessor::receiveCurrentPaperInfo);
}

Result
PrinterSpec::fetchCurrentCustomPapertype(const discovery::CommunicationOption& option,
                                         std::vector<discovery::CurrentCustomPaperTypeInfo>* list) {
    return fetchFromStatus(option, list,
                           &discovery::PrintServiceAccessor::receiveCurrentCustomPapertype);
}

Result PrinterSpec::fetchCurrentPaperSize(const discovery::CommunicationOption& option,
                                          std::vector<discovery::CurrentPaperSizeInfo>* list) {
    return fetchFromStatus(option, list, &discovery::PrintServiceAccessor::receiveCurrentPaperSize);
}

Result PrinterSpec::fetchStatusDetailList(const discovery::CommunicationOption& option,
                                          std::vector<discovery::PrinterDetailStatus>* list) {
    return fetchFromStatus(option, list, &discovery::PrintServiceAccessor::receiveStatusDetailList);
}

Result PrinterSpec::fetchInkStatus(const discovery::CommunicationOption& option,
                                   std::vector<discovery::InkStatus>* list) {
    return fetchFromStatus(option, list, &discovery::PrintServiceAccessor::receiveInkStatus);
}

Result PrinterSpec::fetchWasteInkStatus(const discovery::CommunicationOption& option,
                                        std::vector<discovery::WasteInkStatus>* list) {
    return fetchFromStatus(option, list, &discovery::PrintServiceAccessor::receiveWasteInkStatus);
}

} // namespace dp::print
