// The width class of the loaded roll: the roll widths the capability lists,
// on a roll bin, and the custom width when the printer reports one for the
// bin. The class also holds the display names of roll widths.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <vector>

namespace dp::print {

class InputBinSettingData;
class RollMediaWidthSizeSettingData;

class DP_EXPORT RollMediaWidthSettingData
    : public PrintSettingDataValuesDefaultNames<RollMediaWidth, std::vector<RollMediaWidth>> {
public:
    explicit RollMediaWidthSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(RollMediaWidthSettingData)

    void initialize(const InputBinSettingData& inputBin, const RollMediaWidthSettingData* previous,
                    const RollMediaWidthSizeSettingData* previousSize);
    void updateByPriority(const InputBinSettingData& inputBin,
                          const RollMediaWidthSizeSettingData& size);
    void clear(PrintSettingStatus status);
    bool hasCustomRollPaper() const;
    // The flag is set and the bin's custom roll width is that width.
    bool isEnableInheritCutomRollPaperWidth(const std::string& inputBinId, bool flag,
                                            unsigned int width) const;

    // The localised name of a standard width; empty for Custom and for -1.
    static std::string getRollPaperWidthString(RollMediaWidth width);
    // The localised custom width text for a width in hundredths of a
    // millimetre, shown in millimetres with one decimal, truncated: 62345
    // gives "623.4" (or "623,4").
    static std::string getCustomRollPaperWidthString(unsigned int width);
    // "." when the user's locale (LC_ALL, LC_NUMERIC, LANG) writes decimals
    // with a period, "," for any other separator. Read on every call.
    static std::string getFloatingPointString();
};

} // namespace dp::print
