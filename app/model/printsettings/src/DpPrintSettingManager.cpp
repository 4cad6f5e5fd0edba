/*
 * Joins the model's PrintSetting to the printing library: a change goes to the library first, then
 * fetchAllItems reads the settings back, so the model also shows what the library adjusted along
 * with it. The per-setting classes do the single steps, while this class decides their order, the
 * guards and the return value. Favorites take another way: createDpAllPrintSettings turns stored
 * data into one library settings object, which is then validated or applied as a whole.
 */
#include "qmk/printsettings/DpPrintSettingManager.h"

#include "qmk/printsettings/DpPrintSettingBitDepth.h"
#include "qmk/printsettings/DpPrintSettingBorderless.h"
#include "qmk/printsettings/DpPrintSettingClearCoat.h"
#include "qmk/printsettings/DpPrintSettingCustomPaperSize.h"
#include "qmk/printsettings/DpPrintSettingCustomPaperSizeRange.h"
#include "qmk/printsettings/DpPrintSettingFitRoll.h"
#include "qmk/printsettings/DpPrintSettingIccProfile.h"
#include "qmk/printsettings/DpPrintSettingInputBin.h"
#include "qmk/printsettings/DpPrintSettingMarginBorderlessLevel.h"
#include "qmk/printsettings/DpPrintSettingMediaType.h"
#include "qmk/printsettings/DpPrintSettingPaperSize.h"
#include "qmk/printsettings/DpPrintSettingPrintColorMode.h"
#include "qmk/printsettings/DpPrintSettingPrintHeadWay.h"
#include "qmk/printsettings/DpPrintSettingPrintPurpose.h"
#include "qmk/printsettings/DpPrintSettingPrintQuality.h"
#include "qmk/printsettings/DpPrintSettingRollPaperOption.h"
#include "qmk/printsettings/DpPrintSettingRotate90Angle.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include "qmk/common/LanguageSetting.h"
#include "qmk/image/PrinterAppFilter.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/setting/AllPrintSetting.h"
#include "dp/setting/PrintSettingManager.h"

#include <algorithm>

namespace qmk::model {
namespace {

dp::print::PrinterManager& libraryManager() {
    return dp::print::PrinterManager::instance();
}

// Whether the current printer's application filter applies to its current
// settings; no current printer answers false.
bool currentPrinterAppliesAppFilter() {
    const auto settings = libraryManager().currentPrinter();
    return settings && settings->appFilterID().status() == dp::PrintSettingStatus::Available;
}

} // namespace

// Copies a favorite into settings and answers whether the parts it needs were present. With
// relationFavorite these are media, color mode and quality, and a missing media id stops at once.
// Otherwise a missing media, quality, paper size or input bin makes the answer false while the
// rest is still copied, so a caller can use the partial result.
bool createDpAllPrintSettings(dp::print::AllPrintSetting& settings, bool relationFavorite,
                              bool fitRollMode, const favorite::ColorModeData& colorMode,
                              const favorite::PrintSettingData& data) {
    bool complete = true;
    std::string mediaId;
    if (relationFavorite) {
        if (data.currentMediaType.id.empty()) {
            return false;
        }
        mediaId = data.currentMediaType.id;
    } else if (data.currentMediaType.isValid()) {
        mediaId = data.currentMediaType.id;
    } else {
        complete = false;
    }
    settings.setMediaID(mediaId);
    // An id other than Grayscale counts as color, so an unknown mode does not fail.
    settings.setPrintColorModeID(colorMode.id == static_cast<int32_t>(ColorModeID::Grayscale)
                                     ? dp::PrintColorMode::Monochrome
                                     : dp::PrintColorMode::Color);
    if (relationFavorite || data.currentPrintQuality.isValid()) {
        // A quality id of -1 is not passed on, and this alone does not make the favorite
        // incomplete.
        if (data.currentPrintQuality.id != -1) {
            settings.setQualityID(static_cast<dp::PrintQuality>(data.currentPrintQuality.id));
        }
        if (relationFavorite) {
            return complete;
        }
    } else {
        complete = false;
    }
    if (data.currentPaperSize.isValid()) {
        if (data.currentPaperSize.isCustom) {
            // A custom paper is sent as the library's common custom id plus its dimensions; the
            // favorite's own paper id does not go into settings.
            settings.setPaperSizeID(PrintSettingUtility::PAPER_SIZE_ID_CUSTOM);
            settings.setCustomPaperSize(dp::geometry::Size<unsigned int>(
                static_cast<unsigned int>(data.currentPaperSize.fixedFormPaperSize.width),
                static_cast<unsigned int>(data.currentPaperSize.fixedFormPaperSize.height)));
        } else {
            settings.setPaperSizeID(data.currentPaperSize.id);
        }
    } else {
        complete = false;
    }
    if (data.currentInputBin.isValid()) {
        settings.setInputBinID(data.currentInputBin.id);
        const auto& roll = data.rollPaperOption;
        // Roll values depend on a valid bin. A favorite without roll support skips them and can
        // still be complete.
        if (data.isSupportedRollPaper && roll.isValid()) {
            settings.setRollMediaWidthID(
                static_cast<dp::RollMediaWidth>(roll.currentRollPaperInfo.id));
            settings.setRollMediaWidthSize(
                static_cast<unsigned int>(roll.currentRollPaperInfo.width));
            settings.setCuttingTypeID(
                static_cast<dp::CuttingType>(roll.currentRollPaperCuttingTypeInfo.id));
            settings.setPaperSaveID(static_cast<dp::PaperSave>(roll.currentPaperSave));
            if (data.canFitRoll) {
                settings.setFitRollMode(fitRollMode);
                settings.setIsFitRoll(data.isFitRoll);
            }
        }
    } else {
        complete = false;
    }
    // From here on, a false can flag leaves the value unset without affecting the answer.
    if (data.canBorderlessPrint) {
        settings.setBorderlessPrint(data.isBorderlessPrint ? dp::BorderlessPrint::On
                                                           : dp::BorderlessPrint::Off);
    }
    if (data.canClearCoat) {
        settings.setClearCoatID(static_cast<dp::ClearCoat>(data.currentClearCoat));
    }
    if (data.canRotate90Angle) {
        settings.setIsRotate90Angle(data.isRotate90Angle);
    }
    if (data.canPrintPurpose) {
        settings.setPrintPurpose(static_cast<dp::PrintPurpose>(data.currentPrintPurpose));
    }
    return complete;
}

// The query is a plain function that looks up the current printer when called, so it needs no
// pointer to this object. The handle is kept so that the destructor removes this same query.
DpPrintSettingManager::DpPrintSettingManager()
    : appFilterQuery_(PrinterAppFilter::setQuery(&currentPrinterAppliesAppFilter)) {}

DpPrintSettingManager::~DpPrintSettingManager() {
    PrinterAppFilter::removeQuery(appFilterQuery_);
}

// The setter has already run when this body starts, since accepted is its result. A refused change
// returns false without a refresh. An accepted one returns the outcome of the refresh, so false
// does not prove that the library is unchanged.
bool DpPrintSettingManager::refreshAfter(PrintSetting& setting, bool accepted) const {
    return accepted && fetchAllItems(libraryManager(), setting, "", nullptr);
}

// Switches the library to the roll width loaded in the current bin. true means that the width was
// changed and the model refreshed; false also covers the ordinary case of nothing to do, so the
// callers here ignore it.
bool DpPrintSettingManager::followLoadedRoll(PrintSetting& setting) const {
    auto& manager = libraryManager();
    const auto settings = manager.currentPrinter();
    if (!settings) {
        return false;
    }
    const auto widths = settings->rollMediaWidth();
    if (widths.status() != dp::PrintSettingStatus::Available) {
        return false;
    }
    const std::string bin = settings->inputBin().currentValue();
    const auto offered = widths.values();
    for (const auto& [loaded, binId] : settings->getRollPaperSizeWidth()) {
        if (binId != bin) {
            continue;
        }
        // With current width 24 and offered {17, 24}, a loaded 17 goes on to be set, while 24 is
        // already current and 36 is not offered, so both stop here. The first entry for the bin
        // decides.
        if (loaded == widths.currentValue() ||
            std::find(offered.begin(), offered.end(), loaded) == offered.end()) {
            return false;
        }
        return manager.setRollMediaWidth(loaded) && fetchAllItems(manager, setting, "", nullptr);
    }
    return false;
}

bool DpPrintSettingManager::initializeLanguage(const std::string& languageCode) const {
    return LanguageSetting::isLanguageID(languageCode) && dp::LanguageSetting::initialize();
}

// These reads are not part of fetchAllItems, so a caller that may face another printer or a reset
// configuration runs this as well.
void DpPrintSettingManager::fetchPrinterCapabilities(const dp::print::PrintSettingManager& settings,
                                                     PrintSetting& setting) const {
    DpPrintSettingCustomPaperSizeRange::fetch(settings, setting);
    fetchHasRollPaper(settings, setting);
}

void DpPrintSettingManager::fetchHasRollPaper(const dp::print::PrintSettingManager& settings,
                                              PrintSetting& setting) const {
    const auto bins = settings.inputBin();
    setting.setHasRollPaper(bins.status() == dp::PrintSettingStatus::Available &&
                            bins.hasRollTypeCapability());
}

void DpPrintSettingManager::fetchColorModeIntent(const dp::print::PrintSettingManager& settings,
                                                 PrintSetting& setting) const {
    const auto intent = settings.printColorModeIntent();
    // The values are read whatever the status, so both flags below also require Available.
    const bool available = intent.status() == dp::PrintSettingStatus::Available;
    const auto values = intent.values();
    setting.setHasPosterColorModeIntent(
        available && dp::print::membership::contains(values, dp::PrintColorModeIntent::Poster));
    setting.setHasProColorModeIntent(
        available && dp::print::membership::contains(values, dp::PrintColorModeIntent::Pro));
}

void DpPrintSettingManager::fetchMonochromeToneEnabled(
    const dp::print::PrintSettingManager& settings, PrintSetting& setting) const {
    setting.setCanMonochromeTone(settings.isMonochromeToneEnabled());
}

// Refreshes the model setting by setting. customPaperId is the id of a custom paper or empty, and
// useCustomPrintQuality is null when the caller has no choice to state. The paper size and
// rotation steps may send a correction to the library, which leads back into this method for a new
// pass.
bool DpPrintSettingManager::fetchAllItems(dp::print::PrinterManager& manager, PrintSetting& setting,
                                          const std::string& customPaperId,
                                          const bool* useCustomPrintQuality) const {
    const auto settings = manager.currentPrinter();
    if (!settings) {
        return false;
    }
    DpPrintSettingMediaType::fetch(*settings, setting);
    DpPrintSettingInputBin::fetch(*settings, setting);
    DpPrintSettingPrintPurpose::fetch(*settings, setting);
    int32_t index = PrintSettingUtility::INVALID_INDEX;
    if (!DpPrintSettingPaperSize::fetch(*settings, setting, customPaperId, index)) {
        // The library's paper is not one the model can show: select the
        // replacement, which reads everything again once it is taken.
        changeCurrentPaperSizeIndex(setting, index);
        // Stops here because an accepted replacement has already gone through a pass of its own;
        // false reports that the library's paper could not be shown as it was.
        return false;
    }
    fetchColorModeIntent(*settings, setting);
    fetchMonochromeToneEnabled(*settings, setting);
    DpPrintSettingRollPaperOption::fetch(*settings, setting);
    DpPrintSettingPrintQuality::fetch(*settings, setting, useCustomPrintQuality);
    DpPrintSettingBorderless::fetch(*settings, setting);
    DpPrintSettingPrintPurpose::fetch(*settings, setting);
    // The mode comes from the manager and not from the settings object, so it has to be passed
    // along.
    DpPrintSettingFitRoll::fetch(*settings, manager.getFitRollMode(), setting);
    DpPrintSettingClearCoat::fetch(*settings, setting);
    DpPrintSettingMarginBorderlessLevel::fetch(manager, setting);
    DpPrintSettingPrintHeadWay::fetch(*settings, setting);
    DpPrintSettingBitDepth::fetch(*settings, setting);
    if (!DpPrintSettingRotate90Angle::fetch(*settings, setting)) {
        // Rotation is switched off in the library and refreshAfter starts a new pass. The answer
        // is that of the nested pass, or false if the library refuses.
        return changeCurrentRotate90Angle(setting, false);
    }
    return true;
}

bool DpPrintSettingManager::fetchAll(PrintSetting& setting) const {
    const auto settings = libraryManager().currentPrinter();
    if (!settings) {
        return false;
    }
    fetchPrinterCapabilities(*settings, setting);
    return fetchAllItems(libraryManager(), setting, "", nullptr);
}

// Resets the library, then refreshes the model from it. The loaded roll is followed last, because
// the reset may have left another width current; whether that changed anything does not affect the
// answer.
bool DpPrintSettingManager::initializeToDefault(PrintSetting& setting) const {
    auto& manager = libraryManager();
    if (!manager.currentPrinter()) {
        return false;
    }
    manager.initializeAllSettings();
    setting.setUsingCRPState(SelectionStateID::Off);
    fetchPrinterCapabilities(*manager.currentPrinter(), setting);
    // A pointer to false states a choice about custom quality, unlike the null that ordinary
    // refreshes pass.
    const bool noCustomQuality = false;
    if (!fetchAllItems(manager, setting, "", &noCustomQuality)) {
        return false;
    }
    followLoadedRoll(setting);
    return true;
}

// Tests a favorite against the printer at printerIndex without applying it or touching a model. A
// relation favorite skips isValid, as it needs just a few of the fields. An incomplete ordinary
// favorite is still put to the library, since deserializeFavorite would apply it too.
bool DpPrintSettingManager::canDeserializeFavorite(
    bool relationFavorite, int32_t printerIndex, bool fitRollMode,
    const favorite::ColorModeData& colorMode,
    const favorite::PrintSettingData& printSetting) const {
    if (!relationFavorite && !printSetting.isValid()) {
        return false;
    }
    dp::print::AllPrintSetting settings;
    // The fill stands first in the condition so that it runs for both kinds of favorite; with the
    // operands swapped, ordinary ones would be validated with unfilled settings.
    if (!createDpAllPrintSettings(settings, relationFavorite, fitRollMode, colorMode,
                                  printSetting) &&
        relationFavorite) {
        return false;
    }
    const auto result = libraryManager().validatePrintSettings(
        static_cast<unsigned int>(printerIndex), settings, true);
    // Partly refused values still count as usable, in line with the FavoriteSubstituted outcome of
    // deserializeFavorite.
    return result == 0 || result == dp::ResultSomeValuesRefused;
}

// Applies a favorite to the library and then reads the model back. Success needs a complete
// favorite, full acceptance and a working refresh. FavoriteSubstituted means that it was applied
// with gaps or replacements. FavoriteNotApplied is the answer, among other cases, without a
// printer, for an incomplete relation favorite or on a library error.
MQTResult DpPrintSettingManager::deserializeFavorite(
    bool relationFavorite, bool fitRollMode, const favorite::ColorModeData& colorMode,
    PrintSetting& setting, const favorite::PrintSettingData& printSetting) const {
    auto& manager = libraryManager();
    if (!manager.currentPrinter()) {
        return MQTResult::FavoriteNotApplied;
    }
    dp::print::AllPrintSetting settings;
    const bool complete =
        createDpAllPrintSettings(settings, relationFavorite, fitRollMode, colorMode, printSetting);
    MQTResult result = complete ? MQTResult::Success : MQTResult::FavoriteSubstituted;
    if (!complete && relationFavorite) {
        return MQTResult::FavoriteNotApplied;
    }
    const auto applied = manager.initializeAllSettings(settings, true);
    if (applied == dp::ResultSomeValuesRefused) {
        result = MQTResult::FavoriteSubstituted;
    } else if (applied != 0) {
        return MQTResult::FavoriteNotApplied;
    }
    // The library was given just the common custom id, so the favorite's own id is carried to
    // fetchAllItems to tell which custom paper is meant.
    const std::string customPaperId =
        printSetting.currentPaperSize.isValid() && printSetting.currentPaperSize.isCustom
            ? printSetting.currentPaperSize.id
            : std::string();
    if (printSetting.canCRP) {
        setting.setUsingCRPState(printSetting.isCRP ? SelectionStateID::On : SelectionStateID::Off);
    }
    fetchPrinterCapabilities(*manager.currentPrinter(), setting);
    // Compares with the roll support that fetchPrinterCapabilities has just stored, so that call
    // must stay before this test.
    if (printSetting.isSupportedRollPaper != setting.getHasRollPaper()) {
        return MQTResult::FavoriteNotApplied;
    }
    const bool useCustom = printSetting.useCustomPrintQuality;
    // A failed refresh is reported as a substitution, because the library has already taken the
    // favorite.
    return fetchAllItems(manager, setting, customPaperId, &useCustom)
               ? result
               : MQTResult::FavoriteSubstituted;
}

// A refused media returns before the model is read again. Afterwards a failure of either read
// gives false, so false can also follow a media that was accepted.
bool DpPrintSettingManager::changeCurrentMediaType(
    PrintSetting& setting, const std::shared_ptr<MediaTypeData>& mediaType) const {
    auto& manager = libraryManager();
    if (!manager.currentPrinter() ||
        !DpPrintSettingMediaType::changeCurrent(manager, setting, mediaType)) {
        return false;
    }
    // The library has taken the media: the model follows it even when the
    // custom size range cannot be read.
    const bool ranges =
        DpPrintSettingCustomPaperSizeRange::fetch(*manager.currentPrinter(), setting);
    const bool refreshed = fetchAllItems(manager, setting, "", nullptr);
    return ranges && refreshed;
}

bool DpPrintSettingManager::resetCurrentPrinterInfo(PrintSetting& setting, bool* changed,
                                                    bool* allDefault) const {
    auto& manager = libraryManager();
    bool changedHere = false;
    bool allDefaultHere = false;
    // The library is given a place for both flags, so local ones are used where the caller passes
    // null.
    const auto result = manager.resetCurrentPrinterConfig(
        changed ? changed : &changedHere, allDefault ? allDefault : &allDefaultHere);
    if (result != 0) {
        return false;
    }
    const auto settings = manager.currentPrinter();
    if (!settings) {
        return false;
    }
    // Both results are stored before they are combined. Joining the calls directly with && would
    // skip the refresh when there are no custom size ranges.
    const bool ranges = DpPrintSettingCustomPaperSizeRange::fetch(*settings, setting);
    const bool refreshed = fetchAllItems(manager, setting, "", nullptr);
    return ranges && refreshed;
}

// Serves the user's choice and also the correction in fetchAllItems, which calls this with a
// replacement index and is called again from here. Without an accepted change there is no new
// pass, and that ends the chain.
bool DpPrintSettingManager::changeCurrentPaperSizeIndex(PrintSetting& setting,
                                                        int32_t index) const {
    auto& manager = libraryManager();
    if (!manager.currentPrinter() ||
        !DpPrintSettingPaperSize::changeCurrentIndex(manager, setting, index)) {
        return false;
    }
    const auto current = setting.getCurrentPaperSize();
    // The refresh needs this id to recognise the chosen custom paper; for a standard paper it
    // stays empty.
    const std::string customPaperId =
        current && current->getIsCustom() ? current->getId() : std::string();
    return fetchAllItems(manager, setting, customPaperId, nullptr);
}

bool DpPrintSettingManager::fetchCustomPaperSizes(PrintSetting& setting) const {
    return DpPrintSettingCustomPaperSize::fetch(setting);
}

bool DpPrintSettingManager::updateCustomPaperSizes(
    PrintSetting& setting, const std::vector<std::shared_ptr<PaperSizeData>>& sizes) const {
    auto& manager = libraryManager();
    if (!manager.currentPrinter()) {
        return false;
    }
    const bool updated = DpPrintSettingPaperSize::updateCustomPaperSizes(manager, setting, sizes);
    // Runs even if the update failed, so the model follows the library in both cases.
    const bool refreshed = fetchAllItems(manager, setting, "", nullptr);
    return updated && refreshed;
}

bool DpPrintSettingManager::changeCurrentPaperSettings(
    PrintSetting& setting, const std::shared_ptr<MediaTypeData>& mediaType,
    const std::string& inputBinId, const std::shared_ptr<RollPaperInfo>& roll) const {
    auto& manager = libraryManager();
    if (!manager.currentPrinter() || !mediaType) {
        return false;
    }
    // Without a roll, -1 cast to the enum fills the width argument.
    const auto width = roll ? roll->getId() : static_cast<dp::RollMediaWidth>(-1);
    // The result is judged at the end, so the model is refreshed even when the library refused the
    // combination.
    const auto result = manager.setPaperSettings(mediaType->getId(), inputBinId, width);
    const bool ranges =
        DpPrintSettingCustomPaperSizeRange::fetch(*manager.currentPrinter(), setting);
    const bool refreshed = fetchAllItems(manager, setting, "", nullptr);
    return result == 0 && ranges && refreshed;
}

// Another bin may hold a roll of another width, so the loaded roll is followed once the change and
// its refresh have succeeded. That step's answer is ignored because the bin itself has been
// changed.
bool DpPrintSettingManager::changeCurrentInputBinIndex(PrintSetting& setting, int32_t index) const {
    if (!libraryManager().currentPrinter() ||
        !refreshAfter(setting, DpPrintSettingInputBin::changeCurrentIndex(libraryManager(), setting,
                                                                          index))) {
        return false;
    }
    followLoadedRoll(setting);
    return true;
}

bool DpPrintSettingManager::changeCurrentPrintQualityIndex(PrintSetting& setting, int32_t index,
                                                           bool useCustomQuality) const {
    // The printer check comes first in the && chain, so the setter is not called without a current
    // printer. Several changes below use the same form.
    return libraryManager().currentPrinter() &&
           refreshAfter(setting, DpPrintSettingPrintQuality::changeCurrentIndex(
                                     libraryManager(), setting, index, useCustomQuality));
}

bool DpPrintSettingManager::changeUseFinestPrintQuality(PrintSetting& setting, bool flag) const {
    return refreshAfter(setting, DpPrintSettingPrintQuality::changeUseFinestQuality(
                                     libraryManager(), setting, flag));
}

bool DpPrintSettingManager::updatePrintBitInfo(PrintSetting& setting, IImageRootAccessor& imageRoot,
                                               IPrintable& printable) {
    return DpPrintSettingBitDepth::updatePrintBitInfo(libraryManager(), setting, imageRoot,
                                                      printable);
}

bool DpPrintSettingManager::changeCurrentRollPaperIndex(PrintSetting& setting, int32_t index) {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting, DpPrintSettingRollPaperOption::changeCurrentRollPaperIndex(
                                     libraryManager(), setting, index));
}

bool DpPrintSettingManager::changeRollPaperOption(
    PrintSetting& setting, const std::shared_ptr<RollPaperOption>& option) const {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting, DpPrintSettingRollPaperOption::changeRollPaperOption(
                                     libraryManager(), setting, option));
}

bool DpPrintSettingManager::changeCurrentBorderless(PrintSetting& setting, bool flag) const {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting,
                        DpPrintSettingBorderless::changeCurrentBorderless(libraryManager(), flag));
}

bool DpPrintSettingManager::changeCurrentFitRoll(PrintSetting& setting, bool flag) const {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting, DpPrintSettingFitRoll::changeCurrentValue(libraryManager(), flag));
}

// Answers whether the library took the mode and drops the result of the refresh. fetchAll also
// reads the custom size ranges and roll support again.
bool DpPrintSettingManager::changeCurrentFitRollMode(PrintSetting& setting, bool flag) const {
    const bool changed = DpPrintSettingFitRoll::changeMode(libraryManager(), flag);
    if (changed) {
        fetchAll(setting);
    }
    return changed;
}

// Answers true once the library has taken the ratio, even if the refresh fails, unlike the methods
// built on refreshAfter.
bool DpPrintSettingManager::changeCurrentFitRollAspectRatio(PrintSetting& setting,
                                                            const Size& ratio) const {
    if (!DpPrintSettingFitRoll::changeAspectRatio(libraryManager(), ratio)) {
        return false;
    }
    fetchAllItems(libraryManager(), setting, "", nullptr);
    return true;
}

bool DpPrintSettingManager::resetFitRollAspectRatio(PrintSetting& setting) const {
    if (!DpPrintSettingFitRoll::resetAspectRatio(libraryManager())) {
        return false;
    }
    fetchAllItems(libraryManager(), setting, "", nullptr);
    return true;
}

// An accepted change is followed by fetchAll rather than fetchAllItems, so the custom size ranges
// are read again too.
bool DpPrintSettingManager::changeBorderlessPrintForceON(PrintSetting& setting, bool flag) const {
    const bool changed =
        DpPrintSettingBorderless::changeBorderlessPrintForceON(libraryManager(), flag);
    if (changed) {
        fetchAll(setting);
    }
    return changed;
}

bool DpPrintSettingManager::changeCurrentClearCoatIndex(PrintSetting& setting,
                                                        int32_t index) const {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting, DpPrintSettingClearCoat::changeCurrentIndex(libraryManager(),
                                                                             setting, index));
}

// The model is not touched. Without a current printer profileName keeps its content.
bool DpPrintSettingManager::fetchCurrentIccProfile(PrintSetting& /*setting*/,
                                                   std::string& profileName) const {
    const auto settings = libraryManager().currentPrinter();
    return settings && DpPrintSettingIccProfile::fetchCurrentIccProfile(*settings, profileName);
}

bool DpPrintSettingManager::changeCurrentColorMode(PrintSetting& setting, ColorModeID mode) const {
    // Modes other than Grayscale are sent as Color, the same rule that createDpAllPrintSettings
    // applies to favorites.
    const auto libraryMode =
        mode == ColorModeID::Grayscale ? dp::PrintColorMode::Monochrome : dp::PrintColorMode::Color;
    if (!DpPrintSettingPrintColorMode::changePrintColorMode(libraryManager(), libraryMode)) {
        return false;
    }
    fetchAllItems(libraryManager(), setting, "", nullptr);
    return true;
}

bool DpPrintSettingManager::changeCurrentMarginBorderlessLevel(PrintSetting& setting,
                                                               MarginBorderlessLevel level) const {
    if (!DpPrintSettingMarginBorderlessLevel::changeCurrentMarginBorderlessLevel(libraryManager(),
                                                                                 setting, level)) {
        return false;
    }
    // The refresh result is dropped, so an accepted level is reported as true even if reading back
    // fails.
    fetchAllItems(libraryManager(), setting, "", nullptr);
    return true;
}

// No fetchAllItems follows here or in updateCurrentPaperSize; updating the model is left to
// DpPrintSettingPaperSize.
bool DpPrintSettingManager::applyNestingRollPaperSize(PrintSetting& setting,
                                                      const Size100mm& size) const {
    return libraryManager().currentPrinter() &&
           DpPrintSettingPaperSize::applyNestingRollPaperSize(libraryManager(), setting, size);
}

bool DpPrintSettingManager::updateCurrentPaperSize(
    PrintSetting& setting, const std::shared_ptr<PaperSizeData>& size) const {
    return DpPrintSettingPaperSize::updateCurrentPaperSize(libraryManager(), setting, size);
}

bool DpPrintSettingManager::changePrintHeadWay(PrintSetting& setting, bool oneWay) const {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting, DpPrintSettingPrintHeadWay::changeCurrentPrintHeadWay(
                                     libraryManager(), oneWay));
}

// fetchAllItems calls this with false when the rotation fetch answers false, and refreshAfter
// calls fetchAllItems in turn. The exchange ends once that fetch answers true or the library
// refuses the change.
bool DpPrintSettingManager::changeCurrentRotate90Angle(PrintSetting& setting, bool flag) const {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting,
                        DpPrintSettingRotate90Angle::changeCurrentValue(libraryManager(), flag));
}

bool DpPrintSettingManager::changeCurrentPrintPurposeIndex(PrintSetting& setting, int32_t index) {
    return libraryManager().currentPrinter() &&
           refreshAfter(setting, DpPrintSettingPrintPurpose::changeCurrentIndex(libraryManager(),
                                                                                setting, index));
}

} // namespace qmk::model
