// What the current printer reports of its paper sources: the media type and
// the paper loaded in each. Bins of the caller's list are changed in place
// (their observers hear of it); a source the list lacks gets a new bin that
// is only in the answer.
#pragma once

#include "qmk/common/FunctionalTask.h"
#include "qmk/layout/MQTResult.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/MediaTypeData.h"

#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

class DpPrintSettingInputBin {
public:
    using InputBins = std::vector<std::shared_ptr<InputBin>>;
    using MediaTypes = std::vector<std::shared_ptr<MediaTypeData>>;

    // The sources holding a user-defined media type, in the printer's order.
    // Without a current printer or an applying bin setting, empty and 1; a
    // failed query, empty and its mapped result; else 0.
    static InputBins fetchMediaTypesInInputBins(const InputBins& bins, const MediaTypes& mediaTypes,
                                                const common::ProgressInfo& progress,
                                                MQTResult& result);
    // Every source the printer reports, with its media type and, for a roll
    // bin, the loaded roll as the printer describes it.
    static InputBins fetchPaperInfosInInputBins(const InputBins& bins, const MediaTypes& mediaTypes,
                                                const common::ProgressInfo& progress,
                                                MQTResult& result);
    static bool isRollPaper(const std::string& inputBinId);
};

} // namespace qmk::model
