// The input bin the job is fed from: the bins the media's table allows,
// narrowed to those the capability offers for the paper size (multi-tray bins
// left out) and, for a fixed size, to those whose custom range holds it. The
// class also holds the vocabulary of bin ids: their kinds and display names.
#pragma once

#include "dp/Export.h"
#include "dp/InputBinType.h"
#include "dp/geometry/Size.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace dp::print {

class DP_EXPORT InputBinSettingData
    : public PrintSettingDataValuesDefaultNames<std::string, std::vector<std::string>> {
public:
    explicit InputBinSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(InputBinSettingData)

    // Without a media table for the media the setting stays as it is.
    void initialize(const std::string& mediaId, const std::string& paperSizeId,
                    const InputBinSettingData* previous);
    void updateByPriority(const std::string& mediaId, const std::string& paperSizeId);
    void clear(PrintSettingStatus status);
    std::vector<std::string> filterToAvailableValues(const std::vector<std::string>& inputBinIds,
                                                     const std::string& paperSizeId) const;
    // The size of a fixed or landscape paper size; 0 x 0, *found false, for
    // an unknown one.
    geometry::Size<unsigned int> getPaperSizeSizeInfo(const std::string& paperSizeId,
                                                      bool* found) const;
    // -1 unless Available.
    InputBinType currentType() const;
    // The capability's name of the current bin; "" unless Available and known.
    std::string currentValueStr() const;
    std::unordered_set<InputBinType> capabilities() const;
    bool hasRollTypeCapability() const;
    bool currentIsRollType() const;

    // The localised name of "CUT_SHEET", "ROLL_01", "ROLL_02", "ROLL_AUTO",
    // "MANUAL03" and "AUTO"; empty for any other id.
    static std::string convertIdToName(const std::string& inputBinId);
    static bool isRollPaper(const std::string& inputBinId);
    static InputBinType convertIdToType(const std::string& inputBinId);
    // "MULTITRAY" or "MULTITRAYFORDISC".
    static bool isMultiTrayInputBinId(const std::string& inputBinId);
    // "MANUAL03".
    static bool isManualfeedInputBinId(const std::string& inputBinId);
};

} // namespace dp::print
