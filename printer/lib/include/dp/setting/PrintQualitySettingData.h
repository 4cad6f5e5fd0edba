// The print purpose and the print quality, both out of the media table of
// the chosen media. The purposes are reduced to the two this system prints
// with, photo and fluorescence; the qualities are named after their
// three-position class in a wording that depends on the printer's number of
// ink tanks. With the finest-quality flag the quality reports the finest
// allowed level.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace dp::print {

// Writes the key of the first pair whose value matches; leaves key as it is
// when none does.
template <typename T, typename S>
void mapping(const T& value, const std::vector<std::pair<T, S>>& table, S& key) {
    for (const auto& [candidate, text] : table) {
        if (candidate == value) {
            key = text;
            return;
        }
    }
}

using PrintQualityThreeTable = std::vector<std::pair<PrintQualityThree, std::string>>;
extern DP_EXPORT const PrintQualityThreeTable convertTable_seven_PrintQualityThree;
extern DP_EXPORT const PrintQualityThreeTable convertTable_eight_PrintQualityThree;
extern DP_EXPORT const PrintQualityThreeTable convertTable_ten_PrintQualityThree;
extern DP_EXPORT const PrintQualityThreeTable convertTable_eleven_PrintQualityThree;
extern DP_EXPORT const PrintQualityThreeTable convertTable_twelve_PrintQualityThree;

class DP_EXPORT PrintPurposeSettingData
    : public PrintSettingDataValuesDefaultNames<PrintPurpose, std::vector<PrintPurpose>> {
public:
    // Unavailable with no value until initialised.
    explicit PrintPurposeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PrintPurposeSettingData)

    // Without a media table, or without an entry for the colour and
    // borderless mode, the setting stays as it is.
    void initialize(const std::string& mediaId, PrintColorMode colorMode,
                    BorderlessPrint borderless, const PrintPurposeSettingData* previous);
    void updateByPriority(const std::string& mediaId, PrintColorMode colorMode,
                          BorderlessPrint borderless);
    void clear(PrintSettingStatus status);
    static std::string convertValueToName(PrintPurpose purpose);
};

class DP_EXPORT PrintQualitySettingData
    : public PrintSettingDataValuesDefaultNames<PrintQuality, std::vector<PrintQuality>> {
public:
    explicit PrintQualitySettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PrintQualitySettingData)

    void initialize(const std::string& mediaId, PrintColorMode colorMode,
                    BorderlessPrint borderless, PrintPurpose purpose,
                    const PrintQualitySettingData* previous);
    void updateByPriority(const std::string& mediaId, PrintColorMode colorMode,
                          BorderlessPrint borderless, PrintPurpose purpose);
    void clear(PrintSettingStatus status);
    std::string localizeThreeType(PrintQualityThree threeType) const;
    // The stored quality; with the finest-quality flag the smallest allowed
    // level, or -1 when none is allowed.
    PrintQuality currentValue() const override;
    void setUseFinestQuality(bool useFinest) { useFinestQuality = useFinest; }
    bool getUseFinestQuality() const { return useFinestQuality; }

private:
    bool useFinestQuality = false;
};

} // namespace dp::print
