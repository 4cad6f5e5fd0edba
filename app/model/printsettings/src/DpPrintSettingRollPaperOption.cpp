/*
 * Moves the roll paper choices, namely roll width, cutting type and paper save, between the
 * printer library and the RollPaperOption held by the settings model. The fetch methods read the
 * library's setting data and fill the option, creating one if the model has none. The change
 * methods send the option's choices to the printer manager, then store the option again so that
 * the model announces it. Lists and their indexes belong together: an index counts positions in
 * the list built by the same fetch, and INVALID_INDEX means no entry matched.
 */
#include "qmk/printsettings/DpPrintSettingRollPaperOption.h"

#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"
#include "qmk/printsettings/RollPaperCuttingTypeInfo.h"
#include "qmk/printsettings/RollPaperInfo.h"
#include "qmk/printsettings/RollPaperOption.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

std::vector<std::pair<dp::RollMediaWidth, std::string>>
DpPrintSettingRollPaperOption::getRollPaperSizeWidth() {
    // Asks the shared manager instance, unlike the change methods, which work on the manager they
    // are given. Without a current printer the result is an empty list.
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    if (!configuration) {
        return {};
    }
    return configuration->getRollPaperSizeWidth();
}

} // namespace qmk::model

namespace qmk::model {
namespace {

// The model announces its option even when it is the one it holds.
void storeRollOptionAgain(PrintSetting& setting, const std::shared_ptr<RollPaperOption>& option) {
    // Compares pointers, not contents. An option edited in place is still the object the model
    // holds, so its change has to be announced by hand.
    if (setting.getRollPaperOption() == option) {
        setting.notifyRollPaperOptionChanged(nullptr);
    } else {
        setting.setRollPaperOption(option);
    }
}

} // namespace

void DpPrintSettingRollPaperOption::fetch(const dp::print::PrintSettingManager& settings,
                                          PrintSetting& setting) {
    fetchRollPaperOption(settings, setting);
}

void DpPrintSettingRollPaperOption::fetchRollPaperOption(
    const dp::print::PrintSettingManager& settings, PrintSetting& setting) {
    fetchRollPaperOption(settings.rollMediaWidth(), settings.rollMediaWidthSize(),
                         settings.cuttingType(), settings.paperSave(), setting);
}

void DpPrintSettingRollPaperOption::fetchRollPaperOption(
    const dp::print::RollMediaWidthSettingData& width,
    const dp::print::RollMediaWidthSizeSettingData& size,
    const dp::print::CuttingTypeSettingData& cutting,
    const dp::print::PaperSaveSettingData& paperSave, PrintSetting& setting) {
    // Leaves early without touching the model: an option fetched before keeps its rolls, cutting
    // types and paper save.
    if (width.status() != dp::PrintSettingStatus::Available ||
        size.status() == dp::PrintSettingStatus::Unsupported) {
        return;
    }
    const auto sizes = size.capabilities();
    const auto names = width.names();
    const auto current = width.currentValue();
    const auto fallback = width.defaultValue();
    RollPaperInfoList rolls;
    int32_t currentIndex = PrintSettingUtility::INVALID_INDEX;
    int32_t defaultIndex = PrintSettingUtility::INVALID_INDEX;
    for (const auto value : width.values()) {
        const auto found = sizes.find(value);
        // A width without a known size is left out, and the indexes count only the rolls that are
        // kept. If the first of three widths has no size, the second gets position 0 and the third
        // position 1.
        if (found == sizes.end()) {
            continue;
        }
        auto roll = RollPaperInfo::create();
        roll->setId(value);
        const auto name = names.find(value);
        if (name != names.end()) {
            roll->setName(name->second);
        }
        roll->setWidth_100mm(found->second);
        const auto position = static_cast<int32_t>(rolls.size());
        // Stays INVALID_INDEX when the current width was skipped for lack of a size. The test for
        // INVALID_INDEX makes the first match win.
        if (currentIndex == PrintSettingUtility::INVALID_INDEX && value == current) {
            currentIndex = position;
        }
        if (defaultIndex == PrintSettingUtility::INVALID_INDEX && value == fallback) {
            defaultIndex = position;
        }
        rolls.push_back(roll);
    }
    auto option = setting.getRollPaperOption();
    // An existing option is refilled in place, so whoever holds the pointer sees the new values. A
    // new one reaches the model only after it is complete.
    const bool created = !option;
    if (created) {
        option = RollPaperOption::create();
    }
    // The two results are ignored on purpose of the roll list: an unavailable cutting type or
    // paper save resets its own part of the option and does not stop the rolls from being stored.
    fetchCuttingType(cutting, *option);
    fetchPaperSave(paperSave, *option);
    option->setRollPaperOptions(rolls);
    option->setCurrentRollPaperIndex(currentIndex);
    option->setDefaultRollPaperIndex(defaultIndex);
    if (created) {
        setting.setRollPaperOption(option);
    }
}

bool DpPrintSettingRollPaperOption::fetchCuttingType(const dp::print::PrintSettingManager& settings,
                                                     RollPaperOption& option) {
    return fetchCuttingType(settings.cuttingType(), option);
}

bool DpPrintSettingRollPaperOption::fetchCuttingType(const dp::print::CuttingTypeSettingData& data,
                                                     RollPaperOption& option) {
    if (data.status() != dp::PrintSettingStatus::Available) {
        // The indexes are invalidated before the list is emptied, so neither refers to an entry
        // that has gone.
        option.setCurrentAutoCuttingIndex(PrintSettingUtility::INVALID_INDEX);
        option.setDefaultAutoCuttingIndex(PrintSettingUtility::INVALID_INDEX);
        option.setAutoCuttings({});
        return false;
    }
    const auto names = data.names();
    const auto current = data.currentValue();
    const auto fallback = data.defaultValue();
    RollPaperCuttingTypeInfoList cuttings;
    int32_t currentIndex = PrintSettingUtility::INVALID_INDEX;
    int32_t defaultIndex = PrintSettingUtility::INVALID_INDEX;
    for (const auto value : data.values()) {
        auto cuttingType = RollPaperCuttingTypeInfo::create();
        cuttingType->setId(value);
        const auto name = names.find(value);
        // A value without a name stays in the list, so that positions still follow the library's
        // order of values.
        if (name != names.end()) {
            cuttingType->setName(name->second);
        }
        const auto position = static_cast<int32_t>(cuttings.size());
        if (currentIndex == PrintSettingUtility::INVALID_INDEX && value == current) {
            currentIndex = position;
        }
        if (defaultIndex == PrintSettingUtility::INVALID_INDEX && value == fallback) {
            defaultIndex = position;
        }
        cuttings.push_back(cuttingType);
    }
    // The list goes in before the indexes that refer to it. Either index may still be
    // INVALID_INDEX if its value is not offered.
    option.setAutoCuttings(cuttings);
    option.setCurrentAutoCuttingIndex(currentIndex);
    option.setDefaultAutoCuttingIndex(defaultIndex);
    return true;
}

bool DpPrintSettingRollPaperOption::fetchPaperSave(const dp::print::PrintSettingManager& settings,
                                                   RollPaperOption& option) {
    return fetchPaperSave(settings.paperSave(), option);
}

bool DpPrintSettingRollPaperOption::fetchPaperSave(const dp::print::PaperSaveSettingData& data,
                                                   RollPaperOption& option) {
    if (data.status() != dp::PrintSettingStatus::Available) {
        // The value -1 marks that there is no paper save choice. changeRollPaperOption sends the
        // option's value only while the printer reports the setting as Available.
        option.setCurrentPaperSave(static_cast<dp::PaperSave>(-1));
        option.setDefaultPaperSave(static_cast<dp::PaperSave>(-1));
        return false;
    }
    option.setCurrentPaperSave(data.currentValue());
    option.setDefaultPaperSave(data.defaultValue());
    return true;
}

bool DpPrintSettingRollPaperOption::fetchAdditionals(const dp::print::PrintSettingManager& settings,
                                                     RollPaperOption& option) {
    // Both parts are refreshed, but the return value speaks for paper save alone. A caller who
    // needs to know about the cutting type has to call fetchCuttingType itself.
    fetchCuttingType(settings, option);
    return fetchPaperSave(settings, option);
}

bool DpPrintSettingRollPaperOption::changeCurrentRollPaperIndex(dp::print::PrinterManager& manager,
                                                                PrintSetting& setting,
                                                                int32_t index) {
    const auto configuration = manager.currentPrinter();
    const auto option = setting.getRollPaperOption();
    if (!configuration || !option) {
        return false;
    }
    const auto roll = option->getRollPaperInfo(index);
    // The order of the tests matters: setRollMediaWidth comes last, so the printer is not asked to
    // change for a missing roll or an unavailable setting. If it refuses, the option keeps its old
    // index and nothing is announced.
    if (!roll || configuration->rollMediaWidth().status() != dp::PrintSettingStatus::Available ||
        !manager.setRollMediaWidth(roll->getId())) {
        return false;
    }
    option->setCurrentRollPaperIndex(index);
    storeRollOptionAgain(setting, option);
    return true;
}

// Sends the three choices independently, so one that is refused does not hold back the others. The
// result is true if at least one was accepted: with the width unavailable, the cutting type
// accepted and paper save refused, it is still true.
bool DpPrintSettingRollPaperOption::changeRollPaperOption(
    dp::print::PrinterManager& manager, PrintSetting& setting,
    const std::shared_ptr<RollPaperOption>& option) {
    if (!manager.currentPrinter() || !option) {
        return false;
    }
    bool accepted = false;
    const auto roll = option->getRollPaperInfo(option->getCurrentRollPaperIndex());
    if (roll &&
        manager.currentPrinter()->rollMediaWidth().status() == dp::PrintSettingStatus::Available) {
        accepted = manager.setRollMediaWidth(roll->getId());
    }
    const auto cuttings = option->getAutoCuttings();
    const auto cuttingIndex = option->getCurrentAutoCuttingIndex();
    // An index that is negative or past the end, such as 2 in a list of two, means no cutting type
    // is chosen; it is skipped and paper save is still tried.
    if (manager.currentPrinter()->cuttingType().status() == dp::PrintSettingStatus::Available &&
        cuttingIndex >= 0 && static_cast<size_t>(cuttingIndex) < cuttings.size() &&
        cuttings[cuttingIndex] && manager.setCuttingType(cuttings[cuttingIndex]->getId())) {
        accepted = true;
    }
    if (manager.currentPrinter()->paperSave().status() == dp::PrintSettingStatus::Available &&
        manager.setPaperSave(option->getCurrentPaperSave())) {
        accepted = true;
    }
    // Runs whether or not anything was accepted, so the model holds the given option and announces
    // it even when the result is false.
    storeRollOptionAgain(setting, option);
    return accepted;
}

} // namespace qmk::model
