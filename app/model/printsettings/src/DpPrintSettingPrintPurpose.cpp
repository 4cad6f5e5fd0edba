/*
 * Carries the print purpose between the printer library and the settings model. The fetch methods
 * go from library to model: they turn the allowed purposes into a list, an index into it and a
 * display state. changeCurrentIndex goes the other way, offering the choice to the printer manager
 * first and touching the model only once it is accepted.
 */
#include "qmk/printsettings/DpPrintSettingPrintPurpose.h"

#include "qmk/printsettings/PrintPurposeSetting.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {
namespace {

StateID purposeStateOf(bool fluorescenceEnabled, bool photoAllowed, bool fluorescenceAllowed) {
    // With fluorescence enabled, both purposes allowed gives Enabled, exactly one gives Disabled
    // because there is nothing to choose between, and none gives Hidden.
    if (!fluorescenceEnabled || (!photoAllowed && !fluorescenceAllowed)) {
        return StateID::Hidden;
    }
    return photoAllowed && fluorescenceAllowed ? StateID::Enabled : StateID::Disabled;
}

} // namespace

bool DpPrintSettingPrintPurpose::changeCurrentIndex(dp::print::PrinterManager& manager,
                                                    PrintSetting& setting, int32_t index) {
    const auto configuration = manager.currentPrinter();
    if (!configuration) {
        return false;
    }
    const auto purposes = setting.getPrintPurposes();
    if (index < 0 || static_cast<size_t>(index) >= purposes.size() || !purposes[index]) {
        return false;
    }
    if (configuration->printPurpose().status() != dp::PrintSettingStatus::Available) {
        return false;
    }
    // Comes before the model's index is changed, so a refusal leaves the model as it was.
    if (!manager.setPrintPurpose(purposes[index]->getId())) {
        return false;
    }
    setting.setCurrentPrintPurposeIndex(index);
    return true;
}

void DpPrintSettingPrintPurpose::fetch(const dp::print::PrintSettingManager& settings,
                                       PrintSetting& setting) {
    fetch(settings.printPurpose(), settings.isFluorescenceEnabled(), setting);
}

void DpPrintSettingPrintPurpose::fetch(const dp::print::PrintPurposeSettingData& data,
                                       bool fluorescenceEnabled, PrintSetting& setting) {
    const auto status = data.status();
    // Any status other than these two goes on to fill the list, while changeCurrentIndex insists
    // on Available.
    if (status == dp::PrintSettingStatus::Unavailable ||
        status == dp::PrintSettingStatus::Unsupported) {
        setting.setPrintPurposeStatus(StateID::Hidden);
        setting.setPrintPurposes({});
        setting.setCurrentPrintPurposeIndex(PrintSettingUtility::INVALID_INDEX);
        return;
    }
    const auto allowed = data.values();
    setting.setPrintPurposeStatus(purposeStateOf(
        fluorescenceEnabled, dp::print::membership::contains(allowed, dp::PrintPurpose::Photo),
        dp::print::membership::contains(allowed, dp::PrintPurpose::Fluorescence)));
    const auto names = data.names();
    const auto current = data.currentValue();
    PrintPurposeSettingList purposes;
    // Falls back to the first entry when the current value is not among the allowed ones. With
    // Photo and Fluorescence allowed in that order, a current value of Fluorescence gives 1.
    int32_t currentIndex = 0;
    bool found = false;
    for (const auto value : allowed) {
        auto purpose = PrintPurposeSetting::create();
        purpose->setId(value);
        const auto name = names.find(value);
        if (name != names.end()) {
            purpose->setName(name->second);
        }
        // The first match wins, so a repeated value cannot move the index.
        if (!found && value == current) {
            currentIndex = static_cast<int32_t>(purposes.size());
            found = true;
        }
        purposes.push_back(purpose);
    }
    setting.setPrintPurposes(purposes);
    setting.setCurrentPrintPurposeIndex(currentIndex);
}

} // namespace qmk::model
