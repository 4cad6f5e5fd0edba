// The clear coating laid over the print: what the quality entry of the
// media table allows, on a printer whose capability names the coating.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dp::discovery {
// Declared without its definition, since a pointer to it is enough here; a caller that creates one
// for getClearCoatSet has to include the full type.
class ClearCoatSet;
} // namespace dp::discovery

namespace dp::print {

class BorderlessPrintSettingData;
class ColorModeSettingData;
class MediaSettingData;
class PrintPurposeSettingData;
class PrintQualitySettingData;

// Pairs each listed value with a string. The vector is built at program start, so a static
// initialiser in another source file must not read it: it may run first.
extern DP_EXPORT const std::vector<std::pair<ClearCoat, std::string>> convertTable_ClearCoat;

class DP_EXPORT ClearCoatSettingData
    : public PrintSettingDataValuesDefaultNames<ClearCoat, std::vector<ClearCoat>> {
public:
    explicit ClearCoatSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(ClearCoatSettingData)

    void initialize(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                    const BorderlessPrintSettingData& borderless,
                    const PrintPurposeSettingData& purpose, const PrintQualitySettingData& quality,
                    const ClearCoatSettingData* previous);
    // Takes no previous setting, unlike initialize, so the earlier choice it can weigh is the one
    // this object already holds. The five settings passed in must be brought up to date first.
    void updateByPriority(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                          const BorderlessPrintSettingData& borderless,
                          const PrintPurposeSettingData& purpose,
                          const PrintQualitySettingData& quality);
    void clear(PrintSettingStatus status);
    // The answer comes back through set, so test the returned bool before reading it. The five
    // settings are the same ones that findQualityEntry takes to pick a quality entry.
    bool getClearCoatSet(const MediaSettingData& media, const ColorModeSettingData& colorMode,
                         const BorderlessPrintSettingData& borderless,
                         const PrintPurposeSettingData& purpose,
                         const PrintQualitySettingData& quality,
                         discovery::ClearCoatSet* set) const;
    static std::string localizeClearCoat(ClearCoat clearCoat);
};

} // namespace dp::print
