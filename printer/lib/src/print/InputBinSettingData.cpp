// Input bin ids, kinds and display names.
#include "dp/print/InputBinSettingData.h"

#include "dp/ResourceManager.h"
#include "dp/print/PrintSettingUtility.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace dp::print {

// Turns an input bin id into a display name or a kind, and tells which ids are multi-tray,
// manual-feed or roll bins. Names and the two tray tests use constant tables here, while the roll
// test and the kind are left to PrintSettingUtility. Ids are matched against the tables exactly,
// including case; one that is not listed gives an empty name or false.
std::string InputBinSettingData::convertIdToName(const std::string& inputBinId) {
    static const std::unordered_map<std::string, std::string> LOCALIZE_IDS{
        {"CUT_SHEET", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_CUTPAPER"},
        {"ROLL_01", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_ROLLPAPER1"},
        {"ROLL_02", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_ROLLPAPER2"},
        {"ROLL_AUTO", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_ROLLPAPER_AUTO"},
        {"MANUAL03", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_MANUAL"},
        {"AUTO", "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_TOP_FEED"},
    };
    const auto found = LOCALIZE_IDS.find(inputBinId);
    if (found == LOCALIZE_IDS.end()) {
        return {};
    }
    // The table holds resource ids rather than texts, so the text is fetched on each call.
    return ResourceManager::getString(found->second);
}

bool InputBinSettingData::isRollPaper(const std::string& inputBinId) {
    return PrintSettingUtility::IsRollPaperBin(inputBinId);
}

InputBinType InputBinSettingData::convertIdToType(const std::string& inputBinId) {
    return PrintSettingUtility::convertInputBinToInputBinType(inputBinId);
}

bool InputBinSettingData::isMultiTrayInputBinId(const std::string& inputBinId) {
    static const std::vector<std::string> multiTrayInputBinIds{"MULTITRAYFORDISC", "MULTITRAY"};
    return std::find(multiTrayInputBinIds.begin(), multiTrayInputBinIds.end(), inputBinId) !=
           multiTrayInputBinIds.end();
}

bool InputBinSettingData::isManualfeedInputBinId(const std::string& inputBinId) {
    // This list is separate from the name table above: a new manual-feed id has to be added to
    // both to get a name as well.
    static const std::vector<std::string> manualfeedInputBinIds{"MANUAL03"};
    return std::find(manualfeedInputBinIds.begin(), manualfeedInputBinIds.end(), inputBinId) !=
           manualfeedInputBinIds.end();
}

} // namespace dp::print
