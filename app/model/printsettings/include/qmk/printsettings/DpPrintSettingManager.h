// The print settings model's way to the printer library: each request goes
// to the setting adapters, and after nearly every accepted change the whole
// model is read again from the library in one fixed order, since the library
// may refuse a value or change the settings that depend on it. No state of
// its own: every operation starts from the process-wide printer manager.
// While it lives, the image recipes' application-filter question is answered
// from the current printer's application-filter setting, the one `CrpStatus`
// is read from.
#pragma once

#include "qmk/printsettings/IPrintSettingManager.h"

#include <cstdint>
#include <string>

namespace dp::print {
class AllPrintSetting;
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

// Fills the library's setting record from a favourite; false when the
// record was not complete.
bool createDpAllPrintSettings(dp::print::AllPrintSetting& settings, bool relationFavorite,
                              bool fitRollMode, const favorite::ColorModeData& colorMode,
                              const favorite::PrintSettingData& data);

class DpPrintSettingManager : public IPrintSettingManager {
public:
    DpPrintSettingManager();
    ~DpPrintSettingManager() override;
    DpPrintSettingManager(const DpPrintSettingManager&) = delete;
    DpPrintSettingManager& operator=(const DpPrintSettingManager&) = delete;

    // Answers the library's choice of language only for the ten languages
    // the application speaks.
    bool initializeLanguage(const std::string& languageCode) const override;
    bool initializeToDefault(PrintSetting& setting) const override;
    bool fetchAll(PrintSetting& setting) const override;
    bool canDeserializeFavorite(bool relationFavorite, int32_t printerIndex, bool fitRollMode,
                                const favorite::ColorModeData& colorMode,
                                const favorite::PrintSettingData& printSetting) const override;
    MQTResult deserializeFavorite(bool relationFavorite, bool fitRollMode,
                                  const favorite::ColorModeData& colorMode, PrintSetting& setting,
                                  const favorite::PrintSettingData& printSetting) const override;
    bool changeCurrentMediaType(PrintSetting& setting,
                                const std::shared_ptr<MediaTypeData>& mediaType) const override;
    bool resetCurrentPrinterInfo(PrintSetting& setting, bool* changed,
                                 bool* allDefault) const override;
    bool changeCurrentPaperSizeIndex(PrintSetting& setting, int32_t index) const override;
    bool fetchCustomPaperSizes(PrintSetting& setting) const override;
    bool
    updateCustomPaperSizes(PrintSetting& setting,
                           const std::vector<std::shared_ptr<PaperSizeData>>& sizes) const override;
    bool changeCurrentPaperSettings(PrintSetting& setting,
                                    const std::shared_ptr<MediaTypeData>& mediaType,
                                    const std::string& inputBinId,
                                    const std::shared_ptr<RollPaperInfo>& roll) const override;
    bool changeCurrentInputBinIndex(PrintSetting& setting, int32_t index) const override;
    bool changeCurrentPrintQualityIndex(PrintSetting& setting, int32_t index,
                                        bool useCustomQuality) const override;
    bool changeUseFinestPrintQuality(PrintSetting& setting, bool flag) const override;
    bool updatePrintBitInfo(PrintSetting& setting, IImageRootAccessor& imageRoot,
                            IPrintable& printable) override;
    bool changeCurrentRollPaperIndex(PrintSetting& setting, int32_t index) override;
    bool changeRollPaperOption(PrintSetting& setting,
                               const std::shared_ptr<RollPaperOption>& option) const override;
    bool changeCurrentBorderless(PrintSetting& setting, bool flag) const override;
    bool changeCurrentFitRoll(PrintSetting& setting, bool flag) const override;
    bool changeCurrentFitRollMode(PrintSetting& setting, bool flag) const override;
    bool changeCurrentFitRollAspectRatio(PrintSetting& setting, const Size& ratio) const override;
    bool resetFitRollAspectRatio(PrintSetting& setting) const override;
    bool changeBorderlessPrintForceON(PrintSetting& setting, bool flag) const override;
    bool changeCurrentClearCoatIndex(PrintSetting& setting, int32_t index) const override;
    bool fetchCurrentIccProfile(PrintSetting& setting, std::string& profileName) const override;
    bool changeCurrentColorMode(PrintSetting& setting, ColorModeID mode) const override;
    bool changeCurrentMarginBorderlessLevel(PrintSetting& setting,
                                            MarginBorderlessLevel level) const override;
    bool applyNestingRollPaperSize(PrintSetting& setting, const Size100mm& size) const override;
    bool updateCurrentPaperSize(PrintSetting& setting,
                                const std::shared_ptr<PaperSizeData>& size) const override;
    bool changePrintHeadWay(PrintSetting& setting, bool oneWay) const override;
    bool changeCurrentRotate90Angle(PrintSetting& setting, bool flag) const override;
    bool changeCurrentPrintPurposeIndex(PrintSetting& setting, int32_t index) override;

    // The refresh: every setting read again in its fixed order.
    bool fetchAllItems(dp::print::PrinterManager& manager, PrintSetting& setting,
                       const std::string& customPaperId, const bool* useCustomPrintQuality) const;
    // The custom size range and whether the printer has roll paper.
    void fetchPrinterCapabilities(const dp::print::PrintSettingManager& settings,
                                  PrintSetting& setting) const;
    void fetchHasRollPaper(const dp::print::PrintSettingManager& settings,
                           PrintSetting& setting) const;
    void fetchColorModeIntent(const dp::print::PrintSettingManager& settings,
                              PrintSetting& setting) const;
    void fetchMonochromeToneEnabled(const dp::print::PrintSettingManager& settings,
                                    PrintSetting& setting) const;

private:
    // The installation of the application-filter question, removed with it.
    std::uint64_t appFilterQuery_ = 0;
    // An accepted change is followed by a refresh, whose answer is the answer.
    bool refreshAfter(PrintSetting& setting, bool accepted) const;
    // The roll the printer last reported loaded in the current roll bin
    // becomes the roll in use when the printer offers it and another is
    // current; false when nothing changed.
    bool followLoadedRoll(PrintSetting& setting) const;
};

} // namespace qmk::model
