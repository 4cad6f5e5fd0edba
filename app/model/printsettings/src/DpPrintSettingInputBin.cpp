/*
 * Fills the model's list of input bins from the library, applies a bin chosen by index, and asks
 * the printer what is loaded in its bins. The list and its indexes come from the library's
 * settings through fetch, while the two methods that ask the printer go through ReceiveStatus and
 * return their bins without storing them in a PrintSetting. A bin's exact type is known for the
 * library's current selection, so a bin is selected first and its type read afterwards.
 */
#include "qmk/printsettings/DpPrintSettingInputBin.h"

#include "qmk/printsettings/ArrayUtil.h"
#include "qmk/printsettings/DpResult.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"
#include "qmk/printsettings/ReceiveStatus.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/PrintSettingManager.h"

#include <optional>

namespace qmk::model {

namespace {

using InputBins = DpPrintSettingInputBin::InputBins;
using MediaTypes = DpPrintSettingInputBin::MediaTypes;

// The bin setting of the current printer when it applies.
std::optional<dp::print::InputBinSettingData> applyingBinSetting() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    if (!configuration) {
        return std::nullopt;
    }
    auto setting = configuration->inputBin();
    // An unavailable setting counts as no setting, so both callers answer Nothing without
    // contacting the printer.
    if (setting.status() != dp::PrintSettingStatus::Available) {
        return std::nullopt;
    }
    return setting;
}

// The caller's bin of that id, or a new one named by name.
std::shared_ptr<InputBin> binFor(const InputBins& bins, const std::string& id,
                                 const std::string& name) {
    // Reusing the caller's bin means that describe changes the object the caller already holds,
    // not a copy.
    if (auto bin = ArrayUtil::findById(bins, id)) {
        return bin;
    }
    auto bin = InputBin::create();
    bin->setId(id);
    bin->setName(name);
    return bin;
}

void describe(InputBin& bin, const MediaTypes& mediaTypes, const std::string& mediaTypeId) {
    bin.setInputBinType(dp::print::InputBinSettingData::convertIdToType(bin.getId()));
    bin.setInstalledMediaType(ArrayUtil::findById(mediaTypes, mediaTypeId));
}

} // namespace

// Asks the printer which custom paper types are in its bins. result tells the empty answers apart:
// Nothing when no printer or bin setting applies, a converted library error when the query failed,
// Success when the printer reported no bins.
InputBins DpPrintSettingInputBin::fetchMediaTypesInInputBins(const InputBins& bins,
                                                             const MediaTypes& mediaTypes,
                                                             const common::ProgressInfo& progress,
                                                             MQTResult& result) {
    result = MQTResult::Nothing;
    const auto setting = applyingBinSetting();
    if (!setting) {
        return {};
    }
    ReceiveStatus status(progress);
    std::vector<dp::discovery::CurrentCustomPaperTypeInfo> reported;
    const dp::Result received = status.receiveCurrentCustomPapertype(&reported);
    if (received != 0) {
        result = DpResult::toMQTResult(received);
        return {};
    }
    const auto names = setting->names();
    InputBins answer;
    for (const auto& entry : reported) {
        const std::string id = entry.physicalInputBinID();
        const auto name = names.find(id);
        // A bin that the settings do not name gets its id as name. This matters for new bins,
        // since binFor leaves the name of a found one alone.
        auto bin = binFor(bins, id, name != names.end() ? name->second : id);
        describe(*bin, mediaTypes, entry.customPaperType());
        answer.push_back(std::move(bin));
    }
    result = MQTResult::Success;
    return answer;
}

// Follows the same steps and result values as fetchMediaTypesInInputBins, but asks for full paper
// information. That report brings the bin's name with it, so the setting is checked for
// availability and its names are not needed.
InputBins DpPrintSettingInputBin::fetchPaperInfosInInputBins(const InputBins& bins,
                                                             const MediaTypes& mediaTypes,
                                                             const common::ProgressInfo& progress,
                                                             MQTResult& result) {
    result = MQTResult::Nothing;
    if (!applyingBinSetting()) {
        return {};
    }
    ReceiveStatus status(progress);
    std::vector<dp::discovery::CurrentPaperInfo> reported;
    const dp::Result received = status.receiveCurrentPaperInfo(&reported);
    if (received != 0) {
        result = DpResult::toMQTResult(received);
        return {};
    }
    InputBins answer;
    for (const auto& entry : reported) {
        auto bin = binFor(bins, entry.physicalInputBinID(), entry.inputBinName());
        describe(*bin, mediaTypes, entry.paperType());
        // The roll id, name and width of an entry are used when its bin takes roll paper; for
        // other bins they are not read.
        if (isRollPaper(entry.physicalInputBinID())) {
            auto roll = RollPaperInfo::create();
            roll->setId(entry.rollPaperID());
            roll->setName(entry.rollPaperName());
            roll->setWidth_100mm(entry.rollPaperWidth());
            bin->setInstalledRollPaperInfo(roll);
        }
        answer.push_back(std::move(bin));
    }
    result = MQTResult::Success;
    return answer;
}

bool DpPrintSettingInputBin::isRollPaper(const std::string& inputBinId) {
    return dp::print::InputBinSettingData::isRollPaper(inputBinId);
}

} // namespace qmk::model

namespace qmk::model {

void DpPrintSettingInputBin::fetch(const dp::print::PrintSettingManager& settings,
                                   PrintSetting& setting) {
    fetch(settings.inputBin(), setting);
}

// Builds new bins in the order of the library's values, because positions in this list are the
// indexes that changeCurrentIndex later receives.
void DpPrintSettingInputBin::fetch(const dp::print::InputBinSettingData& data,
                                   PrintSetting& setting) {
    if (data.status() != dp::PrintSettingStatus::Available) {
        setting.setAllInputBins({}, PrintSettingUtility::INVALID_INDEX);
        setting.setCurrentInputBinIndex(PrintSettingUtility::INVALID_INDEX);
        return;
    }
    const auto names = data.names();
    const auto currentId = data.currentValue();
    const auto defaultId = data.defaultValue();
    InputBins bins;
    int32_t currentIndex = PrintSettingUtility::INVALID_INDEX;
    int32_t defaultIndex = PrintSettingUtility::INVALID_INDEX;
    for (const auto& id : data.values()) {
        auto bin = InputBin::create();
        bin->setId(id);
        const auto name = names.find(id);
        if (name != names.end()) {
            bin->setName(name->second);
        }
        bin->setInputBinType(dp::print::InputBinSettingData::convertIdToType(id));
        const auto position = static_cast<int32_t>(bins.size());
        // The first match wins, and position is the size before push_back: ids {a, b, c} with
        // default a and current c give 0 and 2. An id missing from the list leaves INVALID_INDEX.
        if (defaultIndex == PrintSettingUtility::INVALID_INDEX && id == defaultId) {
            defaultIndex = position;
        }
        if (currentIndex == PrintSettingUtility::INVALID_INDEX && id == currentId) {
            currentIndex = position;
        }
        bins.push_back(bin);
    }
    // INVALID_INDEX is not a position in bins, so it must not reach the subscript. The type
    // converted from the id above is replaced for this one bin.
    if (currentIndex != PrintSettingUtility::INVALID_INDEX) {
        // The type of the library's current selection.
        bins[currentIndex]->setInputBinType(data.currentType());
    }
    if (defaultIndex != PrintSettingUtility::INVALID_INDEX) {
        setting.setDefaultInputBin(bins[defaultIndex]);
    }
    setting.setAllInputBins(bins, currentIndex);
    // Comes after setAllInputBins because it reads the current bin back from the setting.
    setting.setFixedCurrentInputBin(setting.getCurrentInputBin());
}

// Stores the type of the library's current bin, whatever bin is passed, so the caller must have
// selected that bin in the library beforehand.
bool DpPrintSettingInputBin::fetchInputBinType(const dp::print::PrintSettingManager& settings,
                                               InputBin& bin) {
    const auto data = settings.inputBin();
    if (data.status() != dp::PrintSettingStatus::Available) {
        // Overwrites an earlier type, so the bin does not keep one that no longer applies.
        bin.setInputBinType(static_cast<dp::InputBinType>(-1));
        return false;
    }
    bin.setInputBinType(data.currentType());
    return true;
}

bool DpPrintSettingInputBin::fetchAdditionals(const dp::print::PrintSettingManager& settings,
                                              InputBin& bin) {
    return fetchInputBinType(settings, bin);
}

bool DpPrintSettingInputBin::changeCurrentIndex(dp::print::PrinterManager& manager,
                                                PrintSetting& setting, int32_t index) {
    const auto configuration = manager.currentPrinter();
    if (!configuration || configuration->inputBin().status() != dp::PrintSettingStatus::Available) {
        return false;
    }
    const auto bin = setting.getInputBin(index);
    if (!bin) {
        return false;
    }
    manager.setInputBin(bin->getId());
    // The current printer is asked for again, so that the type is read after setInputBin and
    // belongs to the new selection.
    fetchInputBinType(*manager.currentPrinter(), *bin);
    setting.setCurrentInputBinIndex(index);
    return true;
}

} // namespace qmk::model
