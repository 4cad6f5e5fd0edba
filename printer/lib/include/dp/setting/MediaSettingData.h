// The media the job is printed on: a media id the printer's pop header
// shows, with its files stored, that can be fed from some bin other than the
// multi-tray ones. The root of the setting dependencies.
#pragma once

#include "dp/Export.h"
#include "dp/setting/PrintSettingData.h"
#include "dp/setting/RegisteredPrinterData.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dp::print {

class DP_EXPORT MediaSettingData
    : public PrintSettingDataValuesDefaultNames<std::string, std::vector<std::string>> {
public:
    using MediaCategories = PrinterSpec::MediaCategories;

    static constexpr const char* PLAIN_PAPER_MEDIA_ID =
        "custom-media-type-tenzo-00000000-0000-0000-0000-000000000044";

    explicit MediaSettingData(std::shared_ptr<PrinterSpec> printerSpec);

    DP_SETTING_COPIES(MediaSettingData)

    // The allowed media are worked out once per object (and shared with its
    // copies); the previous setting's media is kept while it is allowed.
    void initialize(const MediaSettingData* previous);
    void clear(PrintSettingStatus status);

    MediaCategories filterToAvailableMediaCategories() const;
    // Empty unless Available.
    MediaCategories mediaCategories() const;
    std::map<std::string, std::string> mediaCategoryNames() const;
    bool isCurrentMediaPlain() const;
    // The media's table lists bins and all of them are multi-tray bins.
    bool isMultiTrayOnlySupported(const std::string& mediaId) const;

private:
    // The tables read while the answers of isMultiTrayOnlySupported are
    // worked out, by media; the current media's goes on to the PrinterSpec.
    using MultiTrayAnswers = std::unordered_map<std::string, std::shared_ptr<discovery::HMIInfo>>;
    static bool isMultiTrayOnly(const discovery::HMIInfo& table);
    bool isMultiTrayOnlySupported(const std::string& mediaId, MultiTrayAnswers& answers) const;
    MediaCategories filterToAvailableMediaCategories(MultiTrayAnswers& answers) const;

    std::shared_ptr<std::vector<std::string>> availableMediaIds;
    std::shared_ptr<MediaCategories> availableMediaCategories;
};

} // namespace dp::print
