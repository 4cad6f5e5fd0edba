/*
 * Copies the library's clear coat choices into the model as a list with a status and a current
 * index, and applies a choice made by index. The index refers to the list that fetch stored, so
 * fetch has to run before changeCurrentIndex.
 */
#include "qmk/printsettings/DpPrintSettingClearCoat.h"

#include "qmk/printsettings/ClearCoatInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingClearCoat::changeCurrentIndex(dp::print::PrinterManager& manager,
                                                 PrintSetting& setting, int32_t index) {
    const auto configuration = manager.currentPrinter();
    if (!configuration ||
        configuration->clearCoat().status() != dp::PrintSettingStatus::Available) {
        return false;
    }
    // The library is asked first and the model's index moves after it accepts, so a refusal or an
    // index without a coat leaves the model as it was.
    const auto coat = setting.getClearCoat(index);
    if (!coat || !manager.setClearCoat(coat->getId())) {
        return false;
    }
    setting.setCurrentClearCoatIndex(index);
    return true;
}

void DpPrintSettingClearCoat::fetch(const dp::print::PrintSettingManager& settings,
                                    PrintSetting& setting) {
    fetch(settings.clearCoat(), setting);
}

void DpPrintSettingClearCoat::fetch(const dp::print::ClearCoatSettingData& data,
                                    PrintSetting& setting) {
    const auto status = data.status();
    if (status != dp::PrintSettingStatus::Available) {
        // Unavailable is shown as disabled, other statuses hide the setting. List and index are
        // cleared too, so no earlier choices remain.
        setting.setClearCoatStatus(status == dp::PrintSettingStatus::Unavailable ? StateID::Disabled
                                                                                 : StateID::Hidden);
        setting.setClearCoats({});
        setting.setCurrentClearCoatIndex(PrintSettingUtility::INVALID_INDEX);
        return;
    }
    const auto allowed = data.values();
    const auto names = data.names();
    const auto current = data.currentValue();
    ClearCoatInfoList coats;
    int32_t currentIndex = PrintSettingUtility::INVALID_INDEX;
    for (const auto value : allowed) {
        auto coat = ClearCoatInfo::create();
        coat->setId(value);
        const auto name = names.find(value);
        if (name != names.end()) {
            coat->setName(name->second);
        }
        // The first match wins, and size() is read before push_back: values {A, B, B} with current
        // B give index 1.
        if (currentIndex == PrintSettingUtility::INVALID_INDEX && value == current) {
            currentIndex = static_cast<int32_t>(coats.size());
        }
        coats.push_back(coat);
    }
    // Without All among the values, the list and index are still stored but the setting is marked
    // disabled.
    setting.setClearCoatStatus(dp::print::membership::contains(allowed, dp::ClearCoat::All)
                                   ? StateID::Enabled
                                   : StateID::Disabled);
    setting.setClearCoats(coats);
    setting.setCurrentClearCoatIndex(currentIndex);
}

} // namespace qmk::model
