// The input bin setting, and the input bin ids' kinds and display names.
#include "dp/setting/InputBinSettingData.h"

#include "dp/ResourceManager.h"
#include "dp/setting/PaperSizeSettingData.h"
#include "dp/setting/PrintSettingUtility.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace dp::print {

// Decides which input bins can be offered for a media type and paper size, and maps bin ids to
// kinds and display names. initialize() takes the bins listed for the media, narrows them through
// filterToAvailableValues(), then names them and picks the current one; updateByPriority() reruns
// it and restores the old bin where allowed. Methods that read the current bin test the status
// first, because clear() leaves an empty id behind.
InputBinSettingData::InputBinSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {}

void InputBinSettingData::clear(PrintSettingStatus status) {
    updateValues(status, std::string(), {}, std::string(), {});
}

void InputBinSettingData::initialize(const std::string& mediaId, const std::string& paperSizeId,
                                     const InputBinSettingData* previous) {
    const std::shared_ptr<discovery::HMIInfo> hmi = printerSpec_->hmiInfo(mediaId);
    // Without information for this media the setting is left exactly as it was, status included,
    // so a return from here is not the same as a clear.
    if (!hmi) {
        return;
    }
    const std::vector<std::string> values =
        filterToAvailableValues(hmi->inputBinSet.inputBinIds, paperSizeId);
    // The filter falls back to the full list when no bin matches the capability, so an empty
    // result means that the media lists no bins or that the paper size fits none of them.
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const std::string defaultValue = hmi->inputBinSet.defaultInputBinId;
    Names names;
    for (const std::string& id : values) {
        // An id without display text stays in the values but gets no name, so names can hold fewer
        // entries than values.
        if (std::string name = convertIdToName(id); !name.empty()) {
            names[id] = std::move(name);
        }
    }
    std::string current = defaultValue;
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), values)) {
        current = previous->currentValue();
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
}

void InputBinSettingData::updateByPriority(const std::string& mediaId,
                                           const std::string& paperSizeId) {
    // Status and value are saved first because initialize() replaces both. It gets no previous
    // setting, so the comparison below decides alone whether the old bin survives.
    const PrintSettingStatus oldStatus = status_;
    const std::string oldValue = currentValue_;
    initialize(mediaId, paperSizeId, nullptr);
    if (isEnableInherit(oldStatus, status_, oldValue, values_)) {
        currentValue_ = oldValue;
    }
}

// Narrows the media's bins in two passes, first by what the printer reports for the paper size,
// then by the custom size range of each bin. The order of inputBinIds is kept.
std::vector<std::string>
InputBinSettingData::filterToAvailableValues(const std::vector<std::string>& inputBinIds,
                                             const std::string& paperSizeId) const {
    if (inputBinIds.empty()) {
        return {};
    }
    const std::vector<std::string> available =
        printerSpec_->printCapabilityInfo().availableInputBinIDs(paperSizeId);
    std::vector<std::string> result;
    for (const std::string& id : inputBinIds) {
        if (std::find(available.begin(), available.end(), id) != available.end() &&
            !isMultiTrayInputBinId(id)) {
            result.push_back(id);
        }
    }
    // If the first pass leaves nothing, the whole list is taken back, multi-tray ids included: a
    // list of just MULTITRAY is emptied by the loop and comes back here as MULTITRAY. The size
    // check below still applies to it.
    if (result.empty()) {
        result = inputBinIds;
    }
    if (PrintSettingUtility::IsCustomPaper(paperSizeId)) {
        return result;
    }
    bool found = false;
    const geometry::Size<unsigned int> size = getPaperSizeSizeInfo(paperSizeId, &found);
    // A size that cannot be looked up cannot be compared, so the bins are kept instead of being
    // dropped.
    if (!found) {
        return result;
    }
    // A bin goes only if it has a size range and the paper lies outside it; bins without a range
    // stay. This can empty the list, which initialize() turns into Unavailable.
    std::erase_if(result, [&](const std::string& id) {
        geometry::SizeRange range;
        return printerSpec_->getCustomPaperSizeRange(id, &range) &&
               !PrintSettingUtility::IsInValues(size, range);
    });
    return result;
}

// Looks up the dimensions of a paper id and reports success through found, which must not be null.
// The returned size means something only when found is true, as a failed lookup gives a
// default-constructed one.
geometry::Size<unsigned int>
InputBinSettingData::getPaperSizeSizeInfo(const std::string& paperSizeId, bool* found) const {
    *found = false;
    const auto sizes = printerSpec_->getPapaerSizeSizeList();
    if (!PrintSettingUtility::isLandscapePaper(paperSizeId)) {
        const auto it = sizes.find(paperSizeId);
        if (it == sizes.end()) {
            return {};
        }
        *found = true;
        return it->second;
    }
    // Landscape ids are not looked up as keys. Each listed size is converted to its landscape form
    // until the resulting id equals the requested one, so the cost grows with the size list.
    for (const auto& [id, portrait] : sizes) {
        std::string landscapeId;
        geometry::Size<unsigned int> landscape;
        if (PaperSizeLandscapeInfoCreator::getLandscapePaperSizeSize(id, printerSpec_, landscapeId,
                                                                     landscape) &&
            landscapeId == paperSizeId) {
            *found = true;
            return landscape;
        }
    }
    return {};
}

// Gives -1 cast to the enum while no bin is available, so callers that switch on the result have
// to allow for a value outside the kinds of bin.
InputBinType InputBinSettingData::currentType() const {
    if (status_ != PrintSettingStatus::Available) {
        return static_cast<InputBinType>(-1);
    }
    return PrintSettingUtility::convertInputBinToInputBinType(currentValue());
}

// Takes the name from the printer's capability data, not from the localised texts of
// convertIdToName(), so the two can differ for the same bin. Empty if the setting is not available
// or the bin is not found there.
std::string InputBinSettingData::currentValueStr() const {
    std::string name;
    if (status_ != PrintSettingStatus::Available ||
        !printerSpec_->printCapabilityInfo().inputBinCapability.findInputBin(currentValue(),
                                                                             &name)) {
        return {};
    }
    return name;
}

std::unordered_set<InputBinType> InputBinSettingData::capabilities() const {
    return printerSpec_->getInputBinTypeCapabilities();
}

// Speaks of the printer as a whole, whatever bin is selected; currentIsRollType() is the test for
// the selected bin.
bool InputBinSettingData::hasRollTypeCapability() const {
    return printerSpec_->hasRollInputBinType();
}

bool InputBinSettingData::currentIsRollType() const {
    return status_ == PrintSettingStatus::Available &&
           PrintSettingUtility::IsRollPaperBin(currentValue());
}

// Matches ids exactly, including case, and returns an empty string for an unknown one, which
// initialize() relies on to skip the name. The map is built once, on the first call.
std::string InputBinSettingData::convertIdToName(const std::string& inputBinId) {
    static const std::unordered_map<std::string, std::string> LOCALIZE_IDS{
        {"CUT_SHEET", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_CUTPAPER"},
        {"ROLL_01", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_ROLLPAPER1"},
        {"ROLL_02", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_ROLLPAPER2"},
        {"ROLL_AUTO", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_ROLLPAPER_AUTO"},
        {"MANUAL03", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_MANUAL"},
        {"AUTO", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_TOP_FEED"},
    };
    const auto found = LOCALIZE_IDS.find(inputBinId);
    if (found == LOCALIZE_IDS.end()) {
        return {};
    }
    return ResourceManager::getString(found->second);
}

bool InputBinSettingData::isRollPaper(const std::string& inputBinId) {
    return PrintSettingUtility::IsRollPaperBin(inputBinId);
}

InputBinType InputBinSettingData::convertIdToType(const std::string& inputBinId) {
    return PrintSettingUtility::convertInputBinToInputBinType(inputBinId);
}

// Used by filterToAvailableValues() to leave these bins out even when the printer reports them as
// available for the paper size.
bool InputBinSettingData::isMultiTrayInputBinId(const std::string& inputBinId) {
    static const std::vector<std::string> multiTrayInputBinIds{"MULTITRAYFORDISC", "MULTITRAY"};
    return std::find(multiTrayInputBinIds.begin(), multiTrayInputBinIds.end(), inputBinId) !=
           multiTrayInputBinIds.end();
}

bool InputBinSettingData::isManualfeedInputBinId(const std::string& inputBinId) {
    static const std::vector<std::string> manualfeedInputBinIds{"MANUAL03"};
    return std::find(manualfeedInputBinIds.begin(), manualfeedInputBinIds.end(), inputBinId) !=
           manualfeedInputBinIds.end();
}

DP_SETTING_DEFINE_COPIES(InputBinSettingData)

} // namespace dp::print
