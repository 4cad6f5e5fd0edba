// The paper sources between the printer library and the print settings
// model: the bins offered, the current and the default one, the choice of a
// bin; and what the current printer reports of its paper sources: the media
// type and the paper loaded in each. Bins of the caller's list are changed in place
// (their observers hear of it); a source the list lacks gets a new bin that
// is only in the answer.
#pragma once

#include "qmk/common/FunctionalTask.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/vocabulary/MQTResult.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dp::print {
class InputBinSettingData;
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class PrintSetting;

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

    // The bin list with its current index, the default bin and the fixed
    // current bin; an empty list and -1 when the bin setting does not apply.
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static void fetch(const dp::print::InputBinSettingData& data, PrintSetting& setting);
    // The library's current bin type into the bin; false (and type -1) when
    // the bin setting does not apply.
    static bool fetchInputBinType(const dp::print::PrintSettingManager& settings, InputBin& bin);
    static bool fetchAdditionals(const dp::print::PrintSettingManager& settings, InputBin& bin);
    // Passes the model's bin at index to the library; the refresh that
    // follows reads the bin the library holds.
    static bool changeCurrentIndex(dp::print::PrinterManager& manager, PrintSetting& setting,
                                   int32_t index);
};

} // namespace qmk::model
