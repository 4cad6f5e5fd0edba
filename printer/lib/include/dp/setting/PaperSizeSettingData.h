// The paper size of the job: the capability's sizes less those the media
// does not support or no bin of the media can take, limited to sizes with a
// display name, each followed by its landscape ("_R") variant when the
// printer has a roll bin and the turned paper fits its custom ranges.
#pragma once

#include "dp/Export.h"
#include "dp/geometry/Size.h"
#include "dp/setting/PrintSettingData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dp::print {

inline constexpr const char* PAPER_LANDSCAPE = "_R";

class DP_EXPORT PaperSizeSettingData
    : public PrintSettingDataValuesDefaultNames<std::string, std::vector<std::string>> {
public:
    explicit PaperSizeSettingData(std::shared_ptr<PrinterSpec> printerSpec);
    DP_SETTING_COPIES(PaperSizeSettingData)

    void initialize(const std::string& mediaId, const PaperSizeSettingData* previous);
    void updateByPriority(const std::string& mediaId);
    void clear(PrintSettingStatus status);
    std::vector<std::string> papersizeValues(const std::string& mediaId) const;
    // false, sizes untouched, when there is no media table for the media.
    bool excludeUnsupportedPaperSizes(const std::string& mediaId,
                                      std::vector<std::string>& sizes) const;
    // Paper size id to display-name key, for a printer with or without a
    // roll bin.
    std::unordered_map<std::string, std::string> getLocalizePaperSizeMap() const;
    bool currentIsCustom() const;
    bool hasCustom() const;
};

class DP_EXPORT PaperSizeLandscapeInfoCreator {
public:
    // The id followed by "_R" when the printer has a roll bin and the turned
    // paper fits its custom ranges; "" otherwise.
    static std::string getPaperSizeLandscapeID(const std::string& paperSizeId,
                                               const std::shared_ptr<PrinterSpec>& printerSpec);
    // The landscape id and the turned size; false, outs untouched, when the
    // paper has no landscape variant or no known size.
    static bool getLandscapePaperSizeSize(const std::string& paperSizeId,
                                          const std::shared_ptr<PrinterSpec>& printerSpec,
                                          std::string& landscapeId,
                                          geometry::Size<unsigned int>& size);
};

} // namespace dp::print
