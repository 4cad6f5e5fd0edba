// One query of the media or paper loaded in the current printer's paper
// sources, made to run off the main thread: taken on the main thread, it
// holds copies of the offered bins and the media types (and the layout
// category), so that running it reads nothing of the model, and a model
// whose lists are replaced meanwhile (after a waiting main thread gave up)
// is never read half-replaced. The answer is applied to the model's own bins
// on the main thread (PrintSetting::applyInputBinQueryAnswer).
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"
#include "qmk/vocabulary/MQTResult.h"

#include <memory>
#include <vector>

namespace qmk::common {
class ProgressInfo;
} // namespace qmk::common

namespace qmk::model {

class InputBin;
class MediaTypeData;
struct PrintSettingContext;

class PrintSettingInputBinQuery {
public:
    using InputBins = std::vector<std::shared_ptr<InputBin>>;
    using MediaTypes = std::vector<std::shared_ptr<MediaTypeData>>;

    // On the main thread: copies of the model's offered bins and media types.
    static PrintSettingInputBinQuery take(const PrintSettingContext& context);
    PrintSettingInputBinQuery(InputBins bins, MediaTypes mediaTypes, TypeID category)
        : bins_(std::move(bins))
        , mediaTypes_(std::move(mediaTypes))
        , category_(category) {}

    // On any thread; each sets result to 0 first and answers the bins the
    // printer reports, made from the copies. The filtered forms keep, in the
    // nesting category, only the roll bins.
    InputBins mediaTypesInInputBins(const common::ProgressInfo& progress, MQTResult& result) const;
    InputBins filteredMediaTypesInInputBins(const common::ProgressInfo& progress,
                                            MQTResult& result) const;
    InputBins paperInfosInInputBins(const common::ProgressInfo& progress, MQTResult& result) const;
    InputBins filteredPaperInfosInInputBins(const common::ProgressInfo& progress,
                                            MQTResult& result) const;

    const InputBins& bins() const { return bins_; }
    const MediaTypes& mediaTypes() const { return mediaTypes_; }

    // A new bin with the values of bin (and copies of its installed media
    // type and roll), unobserved.
    static std::shared_ptr<InputBin> copyInputBin(const InputBin& bin);

private:
    InputBins rollBinsInNesting(InputBins bins) const;

    InputBins bins_;
    MediaTypes mediaTypes_;
    TypeID category_;
};

} // namespace qmk::model
