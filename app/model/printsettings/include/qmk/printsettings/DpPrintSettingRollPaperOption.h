// The roll-paper options between the printer library and the print
// settings model (roll width, automatic cutting, paper saving, all as the
// library's own values), and the roll widths loaded in the current printer's
// roll units.
#pragma once

#include "dp/PrintSettingEnums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dp::print {
class CuttingTypeSettingData;
class PaperSaveSettingData;
class PrinterManager;
class PrintSettingManager;
class RollMediaWidthSettingData;
class RollMediaWidthSizeSettingData;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;
class RollPaperOption;

class DpPrintSettingRollPaperOption {
public:
    // (roll width, bin id) per roll unit; empty without a current printer.
    static std::vector<std::pair<dp::RollMediaWidth, std::string>> getRollPaperSizeWidth();

    // The rolls with a size, the cutting choices and the paper saving into
    // the model's option (a new one when it has none); without an applying
    // roll width the option stays as it is.
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static void fetchRollPaperOption(const dp::print::PrintSettingManager& settings,
                                     PrintSetting& setting);
    static void fetchRollPaperOption(const dp::print::RollMediaWidthSettingData& width,
                                     const dp::print::RollMediaWidthSizeSettingData& size,
                                     const dp::print::CuttingTypeSettingData& cutting,
                                     const dp::print::PaperSaveSettingData& paperSave,
                                     PrintSetting& setting);
    // Each false (its fields reset) when its setting does not apply.
    static bool fetchCuttingType(const dp::print::PrintSettingManager& settings,
                                 RollPaperOption& option);
    static bool fetchCuttingType(const dp::print::CuttingTypeSettingData& data,
                                 RollPaperOption& option);
    static bool fetchPaperSave(const dp::print::PrintSettingManager& settings,
                               RollPaperOption& option);
    static bool fetchPaperSave(const dp::print::PaperSaveSettingData& data,
                               RollPaperOption& option);
    // Cutting, then paper saving; the paper saving's answer.
    static bool fetchAdditionals(const dp::print::PrintSettingManager& settings,
                                 RollPaperOption& option);
    static bool changeCurrentRollPaperIndex(dp::print::PrinterManager& manager,
                                            PrintSetting& setting, int32_t index);
    // Width, cutting, paper saving in that order; true when the library took
    // at least one. The option becomes the model's in every case.
    static bool changeRollPaperOption(dp::print::PrinterManager& manager, PrintSetting& setting,
                                      const std::shared_ptr<RollPaperOption>& option);
};

} // namespace qmk::model
