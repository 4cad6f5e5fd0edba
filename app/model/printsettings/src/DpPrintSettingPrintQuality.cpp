/*
 * Carries print quality between the printer library and the settings model. Fetching builds a row
 * for every level from Level1 to Level5, allowed or not, so a level keeps its place in the list
 * whatever the printer offers. The change methods ask the printer manager first and update the
 * model only after it agrees.
 */
#include "qmk/printsettings/DpPrintSettingPrintQuality.h"

#include "qmk/printsettings/PrintQualityInfo.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingPrintQuality::changeCurrentIndex(dp::print::PrinterManager& manager,
                                                    PrintSetting& setting, int32_t index,
                                                    bool useCustom) {
    const auto qualities = setting.getPrintQualities();
    if (index < 0 || static_cast<size_t>(index) >= qualities.size() || !qualities[index]) {
        return false;
    }
    // Rows for levels that are not allowed are not null and pass the test above, so the manager's
    // answer decides whether the change happens.
    if (!manager.setQuality(qualities[index]->getId())) {
        return false;
    }
    setting.setCurrentPrintQualityIndex(index);
    setting.setUseCustomPrintQuality(useCustom);
    return true;
}

bool DpPrintSettingPrintQuality::changeUseFinestQuality(dp::print::PrinterManager& manager,
                                                        PrintSetting& setting, bool flag) {
    if (!manager.setFinestQuality(flag)) {
        return false;
    }
    setting.setIsFinestQuality(flag);
    return true;
}

void DpPrintSettingPrintQuality::fetch(const dp::print::PrintSettingManager& settings,
                                       PrintSetting& setting, const bool* useCustom) {
    fetch(settings.printQuality(), setting, useCustom);
}

void DpPrintSettingPrintQuality::fetch(const dp::print::PrintQualitySettingData& data,
                                       PrintSetting& setting, const bool* useCustom) {
    // Anything but Available clears the list and the index together, so no index is left pointing
    // into an old list. The custom quality flag stays untouched on this path.
    if (data.status() != dp::PrintSettingStatus::Available) {
        setting.setPrintQualities({});
        setting.setCurrentPrintQualityIndex(PrintSettingUtility::INVALID_INDEX);
        setting.setIsSupportPrintQuality(false);
        return;
    }
    const auto allowed = data.values();
    const auto names = data.names();
    const auto current = data.currentValue();
    PrintQualityInfoList qualities;
    int32_t currentIndex = PrintSettingUtility::INVALID_INDEX;
    for (int32_t level = static_cast<int32_t>(dp::PrintQuality::Level1);
         level <= static_cast<int32_t>(dp::PrintQuality::Level5); ++level) {
        const auto quality = static_cast<dp::PrintQuality>(level);
        auto info = PrintQualityInfo::create();
        info->setId(quality);
        // A level that is not allowed keeps its id but is never enabled here. An allowed level
        // without an entry in names is treated the same way, yet it can still become the current
        // one.
        if (dp::print::membership::contains(allowed, quality)) {
            const auto name = names.find(quality);
            if (name != names.end()) {
                info->setName(name->second);
                info->setIsEnabled(true);
                // An entry with an empty name is enabled but marked as not existing.
                info->setIsExisting(!name->second.empty());
            }
            if (currentIndex == PrintSettingUtility::INVALID_INDEX && quality == current) {
                // The index counts all rows, not just the allowed ones: a current quality two
                // steps above Level1 gets 2 even if both lower levels are not allowed.
                currentIndex = static_cast<int32_t>(qualities.size());
            }
        }
        qualities.push_back(info);
    }
    setting.setCurrentPrintQualityIndex(currentIndex);
    setting.setIsSupportPrintQuality(true);
    // A null pointer means the caller has no opinion, and the model keeps its flag.
    if (useCustom) {
        setting.setUseCustomPrintQuality(*useCustom);
    }
    setting.setPrintQualities(qualities);
}

} // namespace qmk::model
