// The paper-source queries on copies of the model's lists.
#include "qmk/printsettings/PrintSettingInputBinQuery.h"

#include "qmk/printsettings/DpPrintSettingInputBin.h"
#include "qmk/printsettings/PrintSettingBase.h"
#include "qmk/printsettings/PrintSettingContext.h"

namespace qmk::model {

namespace {

std::shared_ptr<MediaTypeData> copyMediaTypeData(const MediaTypeData& media) {
    auto copy = MediaTypeData::create();
    copy->setForSelfId(media.getId());
    copy->setForSelfName(media.getName());
    return copy;
}

} // namespace

PrintSettingInputBinQuery PrintSettingInputBinQuery::take(const PrintSettingContext& context) {
    InputBins bins;
    for (const auto& bin : context.properties->getInputBins()) {
        if (bin) {
            bins.push_back(copyInputBin(*bin));
        }
    }
    MediaTypes media;
    for (const auto& type : context.properties->getMediaTypes()) {
        if (type) {
            media.push_back(copyMediaTypeData(*type));
        }
    }
    return PrintSettingInputBinQuery(std::move(bins), std::move(media), context.categoryTypeId());
}

std::shared_ptr<InputBin> PrintSettingInputBinQuery::copyInputBin(const InputBin& bin) {
    auto copy = InputBin::create();
    copy->setForSelfId(bin.getId());
    copy->setForSelfName(bin.getName());
    copy->setForSelfInputBinType(bin.getInputBinType());
    copy->setForSelfIsRollPaper(bin.getIsRollPaper());
    if (auto media = bin.getInstalledMediaType()) {
        copy->setForSelfInstalledMediaType(copyMediaTypeData(*media));
    }
    if (auto roll = bin.getInstalledRollPaperInfo()) {
        copy->setForSelfInstalledRollPaperInfo(RollPaperInfo::create(*roll));
    }
    return copy;
}

PrintSettingInputBinQuery::InputBins
PrintSettingInputBinQuery::mediaTypesInInputBins(const common::ProgressInfo& progress,
                                                 MQTResult& result) const {
    result = MQTResult::Success;
    return DpPrintSettingInputBin::fetchMediaTypesInInputBins(bins_, mediaTypes_, progress, result);
}

PrintSettingInputBinQuery::InputBins
PrintSettingInputBinQuery::filteredMediaTypesInInputBins(const common::ProgressInfo& progress,
                                                         MQTResult& result) const {
    return rollBinsInNesting(mediaTypesInInputBins(progress, result));
}

PrintSettingInputBinQuery::InputBins
PrintSettingInputBinQuery::paperInfosInInputBins(const common::ProgressInfo& progress,
                                                 MQTResult& result) const {
    result = MQTResult::Success;
    return DpPrintSettingInputBin::fetchPaperInfosInInputBins(bins_, mediaTypes_, progress, result);
}

PrintSettingInputBinQuery::InputBins
PrintSettingInputBinQuery::filteredPaperInfosInInputBins(const common::ProgressInfo& progress,
                                                         MQTResult& result) const {
    return rollBinsInNesting(paperInfosInInputBins(progress, result));
}

PrintSettingInputBinQuery::InputBins
PrintSettingInputBinQuery::rollBinsInNesting(InputBins bins) const {
    if (category_ != kCategoryNesting) {
        return bins;
    }
    InputBins rolls;
    for (auto& bin : bins) {
        if (bin && DpPrintSettingInputBin::isRollPaper(bin->getId())) {
            rolls.push_back(std::move(bin));
        }
    }
    return rolls;
}

} // namespace qmk::model
