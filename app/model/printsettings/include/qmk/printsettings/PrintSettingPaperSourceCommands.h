// The print settings' paper sources, media types and roll paper, and the
// queries of what is loaded in the paper sources; done by its
// PrintSettingPaperSourceEditor. The queries that run off the main thread
// work on a PrintSettingInputBinQuery taken before they start, and their
// answer is applied on the main thread.
#pragma once

#include "qmk/printsettings/IPrintSettingAccessor.h"
#include "qmk/printsettings/PrintSettingCommandHost.h"
#include "qmk/printsettings/PrintSettingContext.h"
#include "qmk/printsettings/PrintSettingInputBinQuery.h"
#include "qmk/vocabulary/MQTResult.h"

#include <dp/PrintSettingEnums.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::common {
class ProgressInfo;
} // namespace qmk::common

namespace qmk::model {

class InputBin;
class MediaTypeData;
class PrintSettingPaperSourceEditor;
class RollPaperInfo;
class RollPaperOption;

class PrintSettingPaperSourceCommands : public virtual IPrintSettingAccessor {
public:
    // Both outlive the commands; the editor may be built after them.
    PrintSettingPaperSourceCommands(IPrintSettingCommandHost& host,
                                    PrintSettingPaperSourceEditor& paperSources)
        : host_(host)
        , paperSources_(paperSources) {}

    // ---- input bins (the current one: getCurrentInputBin)
    void setAllInputBins(const std::vector<std::shared_ptr<InputBin>>& bins, int32_t currentIndex);
    void setDefaultInputBin(const std::shared_ptr<InputBin>& bin);
    void updateInputBins(const std::string& preferredId);
    std::vector<std::shared_ptr<InputBin>> filterToAvailableInputBins() const;
    int32_t indexForInputBin(const std::string& id) const;
    int32_t getInputBinIndex(const std::string& id) const;
    std::shared_ptr<InputBin> getCurrentInputBin() const override;
    std::shared_ptr<InputBin> getInputBin(int32_t index) const;
    std::shared_ptr<InputBin> findInputBin(const std::string& id) const override;
    bool isCurrentInputBinRollPaper() const override;
    static bool isCutPaper(const std::shared_ptr<InputBin>& bin);

    // ---- media types
    std::shared_ptr<MediaTypeData> currentMediaTypeData() const override;
    std::string getMediaTypeName(const std::string& id) const;
    int32_t getMediaTypeIndex(const std::string& id) const;
    void setMediaCategories(const MediaCategoryList& categories);
    MediaCategoryList mediaCategories() const override;
    void setMediaCategoryNames(const MediaCategoryNameMap& names);
    MediaCategoryNameMap mediaCategoryNames() const override;
    bool isRecommended25mmMarginMedia() const override;
    bool isCurrentMediaPlain() const override;
    bool isRecommendedMonochromeMedia() const override;

    // ---- roll paper
    std::shared_ptr<RollPaperOption> rollPaperOption() const override;
    int32_t getRollPaperWidth() const override;
    std::shared_ptr<RollPaperInfo> cloneCurrentRollPaperInfo() const override;
    std::shared_ptr<RollPaperInfo> findRollPaperInfo(dp::RollMediaWidth width) const override;
    void updateRollPaperInfosInInputBins();

    // ---- the media and paper loaded in the paper sources
    // On the main thread; the query may then run on any thread.
    PrintSettingInputBinQuery takeInputBinQuery() const;
    // On the main thread, with what a query answered.
    void applyInputBinQueryAnswer(const std::vector<std::shared_ptr<InputBin>>& answer);
    // Each takes a query, runs it and applies its answer, all on the calling
    // (main) thread; result is set to 0 first.
    std::vector<std::shared_ptr<InputBin>>
    getMediaTypesInInputBins(const common::ProgressInfo& progress, MQTResult& result);
    std::vector<std::shared_ptr<InputBin>>
    getFilteredMediaTypesInInputBins(const common::ProgressInfo& progress, MQTResult& result);
    std::vector<std::shared_ptr<InputBin>>
    getPaperInfosInInputBins(const common::ProgressInfo& progress, MQTResult& result);
    std::vector<std::shared_ptr<InputBin>>
    getFilteredPaperInfosInInputBins(const common::ProgressInfo& progress, MQTResult& result);

private:
    IPrintSettingCommandHost& host_;
    PrintSettingPaperSourceEditor& paperSources_;

    using QueryRun = std::vector<std::shared_ptr<InputBin>> (PrintSettingInputBinQuery::*)(
        const common::ProgressInfo&, MQTResult&) const;
    std::vector<std::shared_ptr<InputBin>>
    runQuery(QueryRun run, const common::ProgressInfo& progress, MQTResult& result);
};

} // namespace qmk::model
