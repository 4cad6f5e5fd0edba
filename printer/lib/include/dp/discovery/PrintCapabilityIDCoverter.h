// Capability keywords to setting values: each converter turns the keywords
// of one capability element into the values of its enumeration, in order,
// dropping keywords it does not know. Keywords match as exact bytes.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <map>
#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT PrintCapabilityIDCoverter {
public:
    static std::vector<SupportDataFormat>
    convertSupportDataFormat(const std::vector<std::string>& ids);
    static std::vector<JobExecutionMode>
    convertJobExecutionMode(const std::vector<std::string>& ids);
    static std::vector<JobExecutionTiming>
    convertJobExecutionTiming(const std::vector<std::string>& ids);
    static std::vector<PaperSizeDetection>
    convertPaperSizeDetection(const std::vector<std::string>& ids);
    static std::vector<PrintPurpose> convertPrintPurpose(const std::vector<std::string>& ids);
    // The text of "ravo:printcolormode_intent".
    static std::vector<PrintColorModeIntent>
    convertPrintColorModeIntent_ElementValue(const std::vector<std::string>& ids);
    // Its attribute "printcolormode".
    static std::vector<PrintColorMode>
    convertPrintColorModeIntent_AttributeValue(const std::vector<std::string>& ids);
    static std::vector<ColorAdjustment> convertColorAdjustment(const std::vector<std::string>& ids);
    static std::vector<RollFit> convertRollFit(const std::vector<std::string>& ids);
    // Never gives RollMediaWidth::Custom.
    static std::vector<RollMediaWidth> convertRollMediaWidth(const std::vector<std::string>& ids);
    static std::vector<DryingtimeBetweenPages>
    convertDryingTimeBetweenPages(const std::vector<std::string>& ids);
    static std::vector<DryingtimeBetweenScans>
    convertDryingTimeBetweenScans(const std::vector<std::string>& ids);
    static std::vector<Calibration> convertCalibration(const std::vector<std::string>& ids);
    static std::vector<RollPaperTopMargin>
    convertRollPaperTopMargin(const std::vector<std::string>& ids);
    static std::vector<CuttingType> convertCuttingType(const std::vector<std::string>& ids);
    static std::vector<CutSpeed> convertCutSpeed(const std::vector<std::string>& ids);
    static std::vector<PaperSave> convertPaperSave(const std::vector<std::string>& ids);
    static std::vector<MediaCenter> convertMediaCenter(const std::vector<std::string>& ids);
    static std::vector<PrintHeadWay> convertPrintHeadWay(const std::vector<std::string>& ids);

    // The values of the keywords found in the table, in keyword order
    // (duplicates kept); unknown keywords are skipped.
    template <typename T>
    static std::vector<T> convertCapabilityID(const std::vector<std::string>& ids,
                                              const std::map<std::string, T>& table) {
        std::vector<T> values;
        values.reserve(ids.size());
        for (const std::string& id : ids) {
            T value;
            if (convertCapabilityID(id, table, &value)) {
                values.push_back(value);
            }
        }
        values.shrink_to_fit();
        return values;
    }

    // True and the value written when the keyword is in the table; false with
    // the value untouched otherwise.
    template <typename T>
    static bool convertCapabilityID(const std::string& id, const std::map<std::string, T>& table,
                                    T* value) {
        const auto found = table.find(id);
        if (found == table.end()) {
            return false;
        }
        *value = found->second;
        return true;
    }
};

} // namespace dp::discovery
