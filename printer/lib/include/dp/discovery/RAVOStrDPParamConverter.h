// Status keywords to status values: the printer's overall state, the paper
// detection of an input bin and the icon of an ink tank or waste-ink
// cartridge. Each lookup returns true and writes the value when the keyword
// is in its table, and false, leaving the value as it was, otherwise.
#pragma once

#include "dp/Export.h"
#include "dp/PrintSettingEnums.h"

#include <string>
#include <utility>
#include <vector>

namespace dp::discovery {

// The tables in their search order, built when the library is loaded.
extern const std::vector<std::pair<std::string, PrintServiceStatus>>
    convertTable_PrintServiceStatus;
extern const std::vector<std::pair<std::string, Detection>> convertTable_Detection;
extern const std::vector<std::pair<std::string, InkStatusIcon>> convertTable_InkStatusIcon;

// The first pair whose keyword equals the text, byte for byte.
template <typename T>
bool ConvertRAVOStrToDPParam(const std::string& text,
                             const std::vector<std::pair<std::string, T>>& table, T* value) {
    for (const auto& [keyword, mapped] : table) {
        if (keyword == text) {
            *value = mapped;
            return true;
        }
    }
    return false;
}

DP_EXPORT bool RAVOStrToDPParam(const std::string& text, PrintServiceStatus* value);
DP_EXPORT bool RAVOStrToDPParam(const std::string& text, Detection* value);
DP_EXPORT bool RAVOStrToDPParam(const std::string& text, InkStatusIcon* value);

} // namespace dp::discovery
