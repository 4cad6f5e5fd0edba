// The paper source commands, done by the paper source editor.
#include "qmk/printsettings/PrintSettingPaperSourceCommands.h"

#include "qmk/printsettings/DpPrintSettingMediaType.h"
#include "qmk/printsettings/PrintSettingCommandScope.h"
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"

namespace qmk::model {

void PrintSettingPaperSourceCommands::setAllInputBins(
    const std::vector<std::shared_ptr<InputBin>>& bins, int32_t currentIndex) {
    PrintSettingCommandScope scope(host_);
    paperSources_.setAllInputBins(bins, currentIndex);
}

void PrintSettingPaperSourceCommands::setDefaultInputBin(const std::shared_ptr<InputBin>& bin) {
    PrintSettingCommandScope scope(host_);
    paperSources_.setDefaultInputBin(bin);
}

void PrintSettingPaperSourceCommands::updateInputBins(const std::string& preferredId) {
    PrintSettingCommandScope scope(host_);
    paperSources_.updateInputBins(preferredId);
}

std::vector<std::shared_ptr<InputBin>>
PrintSettingPaperSourceCommands::filterToAvailableInputBins() const {
    return paperSources_.filterToAvailableInputBins();
}

int32_t PrintSettingPaperSourceCommands::indexForInputBin(const std::string& id) const {
    return paperSources_.indexForInputBin(id);
}

int32_t PrintSettingPaperSourceCommands::getInputBinIndex(const std::string& id) const {
    return paperSources_.getInputBinIndex(id);
}

std::shared_ptr<InputBin> PrintSettingPaperSourceCommands::getCurrentInputBin() const {
    return paperSources_.getCurrentInputBin();
}

std::shared_ptr<InputBin> PrintSettingPaperSourceCommands::getInputBin(int32_t index) const {
    return paperSources_.getInputBin(index);
}

std::shared_ptr<InputBin>
PrintSettingPaperSourceCommands::findInputBin(const std::string& id) const {
    return paperSources_.findInputBin(id);
}

bool PrintSettingPaperSourceCommands::isCurrentInputBinRollPaper() const {
    return paperSources_.isCurrentInputBinRollPaper();
}

bool PrintSettingPaperSourceCommands::isCutPaper(const std::shared_ptr<InputBin>& bin) {
    return PrintSettingPaperSourceEditor::isCutPaper(bin);
}

std::shared_ptr<MediaTypeData> PrintSettingPaperSourceCommands::currentMediaTypeData() const {
    return paperSources_.currentMediaTypeData();
}

std::string PrintSettingPaperSourceCommands::getMediaTypeName(const std::string& id) const {
    return paperSources_.getMediaTypeName(id);
}

int32_t PrintSettingPaperSourceCommands::getMediaTypeIndex(const std::string& id) const {
    return paperSources_.getMediaTypeIndex(id);
}

void PrintSettingPaperSourceCommands::setMediaCategories(const MediaCategoryList& categories) {
    PrintSettingCommandScope scope(host_);
    paperSources_.setMediaCategories(categories);
}

MediaCategoryList PrintSettingPaperSourceCommands::mediaCategories() const {
    return paperSources_.mediaCategories();
}

void PrintSettingPaperSourceCommands::setMediaCategoryNames(const MediaCategoryNameMap& names) {
    PrintSettingCommandScope scope(host_);
    paperSources_.setMediaCategoryNames(names);
}

MediaCategoryNameMap PrintSettingPaperSourceCommands::mediaCategoryNames() const {
    return paperSources_.mediaCategoryNames();
}

bool PrintSettingPaperSourceCommands::isRecommended25mmMarginMedia() const {
    return DpPrintSettingMediaType::isRecommended25mmMarginMedia();
}

bool PrintSettingPaperSourceCommands::isCurrentMediaPlain() const {
    return DpPrintSettingMediaType::isCurrentMediaPlain();
}

bool PrintSettingPaperSourceCommands::isRecommendedMonochromeMedia() const {
    return DpPrintSettingMediaType::isRecommendedMonochromeMedia();
}

std::shared_ptr<RollPaperOption> PrintSettingPaperSourceCommands::rollPaperOption() const {
    return paperSources_.rollPaperOption();
}

int32_t PrintSettingPaperSourceCommands::getRollPaperWidth() const {
    return paperSources_.getRollPaperWidth();
}

std::shared_ptr<RollPaperInfo> PrintSettingPaperSourceCommands::cloneCurrentRollPaperInfo() const {
    return paperSources_.cloneCurrentRollPaperInfo();
}

std::shared_ptr<RollPaperInfo>
PrintSettingPaperSourceCommands::findRollPaperInfo(dp::RollMediaWidth width) const {
    return paperSources_.findRollPaperInfo(width);
}

void PrintSettingPaperSourceCommands::updateRollPaperInfosInInputBins() {
    PrintSettingCommandScope scope(host_);
    paperSources_.updateRollPaperInfosInInputBins();
}

PrintSettingInputBinQuery PrintSettingPaperSourceCommands::takeInputBinQuery() const {
    return paperSources_.takeInputBinQuery();
}

void PrintSettingPaperSourceCommands::applyInputBinQueryAnswer(
    const std::vector<std::shared_ptr<InputBin>>& answer) {
    PrintSettingCommandScope scope(host_);
    paperSources_.applyInputBinQueryAnswer(answer);
}

std::vector<std::shared_ptr<InputBin>>
PrintSettingPaperSourceCommands::getMediaTypesInInputBins(const common::ProgressInfo& progress,
                                                          MQTResult& result) {
    PrintSettingCommandScope scope(host_);
    return runQuery(&PrintSettingInputBinQuery::mediaTypesInInputBins, progress, result);
}

std::vector<std::shared_ptr<InputBin>>
PrintSettingPaperSourceCommands::getFilteredMediaTypesInInputBins(
    const common::ProgressInfo& progress, MQTResult& result) {
    PrintSettingCommandScope scope(host_);
    return runQuery(&PrintSettingInputBinQuery::filteredMediaTypesInInputBins, progress, result);
}

std::vector<std::shared_ptr<InputBin>>
PrintSettingPaperSourceCommands::getPaperInfosInInputBins(const common::ProgressInfo& progress,
                                                          MQTResult& result) {
    PrintSettingCommandScope scope(host_);
    return runQuery(&PrintSettingInputBinQuery::paperInfosInInputBins, progress, result);
}

std::vector<std::shared_ptr<InputBin>>
PrintSettingPaperSourceCommands::getFilteredPaperInfosInInputBins(
    const common::ProgressInfo& progress, MQTResult& result) {
    PrintSettingCommandScope scope(host_);
    return runQuery(&PrintSettingInputBinQuery::filteredPaperInfosInInputBins, progress, result);
}

std::vector<std::shared_ptr<InputBin>>
PrintSettingPaperSourceCommands::runQuery(QueryRun run, const common::ProgressInfo& progress,
                                          MQTResult& result) {
    const auto query = paperSources_.takeInputBinQuery();
    auto answer = (query.*run)(progress, result);
    paperSources_.applyInputBinQueryAnswer(answer);
    return answer;
}

} // namespace qmk::model
