// The paper sources, media types and roll paper of the print settings.
#include "qmk/printsettings/PrintSettingPaperSourceEditor.h"

#include "qmk/printsettings/DpPrintSettingRollPaperOption.h"
#include "qmk/printsettings/IPrintSettingManager.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/PrintSettingBase.h"

namespace qmk::model {

namespace {

bool sameInputBins(const std::vector<std::shared_ptr<InputBin>>& a,
                   const std::vector<std::shared_ptr<InputBin>>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && (!a[i] || !b[i] || *a[i] != *b[i])) {
            return false;
        }
    }
    return true;
}

int32_t firstInputBinWithId(const std::vector<std::shared_ptr<InputBin>>& bins,
                            const std::string& id) {
    for (size_t i = 0; i < bins.size(); ++i) {
        if (bins[i] && bins[i]->getId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

} // namespace

void PrintSettingPaperSourceEditor::setAllInputBins(const InputBins& bins, int32_t currentIndex) {
    context_.allInputBins = bins;
    std::string preferred;
    if (currentIndex >= 0 && static_cast<size_t>(currentIndex) < bins.size() &&
        bins[static_cast<size_t>(currentIndex)]) {
        preferred = bins[static_cast<size_t>(currentIndex)]->getId();
    }
    updateInputBins(preferred);
}

void PrintSettingPaperSourceEditor::setDefaultInputBin(const std::shared_ptr<InputBin>& bin) {
    context_.defaultInputBin = bin;
}

void PrintSettingPaperSourceEditor::updateInputBins(const std::string& preferredId) {
    PrintSettingBase& properties = *context_.properties;
    auto offered = filterToAvailableInputBins();
    if (!sameInputBins(offered, properties.getInputBins())) {
        properties.setInputBins(offered);
    }
    const int32_t preferred = indexForInputBin(preferredId);
    if (preferred >= 0) {
        auto bin = getInputBin(preferred);
        if (bin && (!context_.isNesting || bin->getIsRollPaper())) {
            properties.setCurrentInputBinIndex(preferred);
            return;
        }
    }
    if (!context_.manager) {
        return;
    }
    int32_t index =
        context_.defaultInputBin ? getInputBinIndex(context_.defaultInputBin->getId()) : -1;
    if (index < 0) {
        index = 0;
    }
    context_.manager->changeCurrentInputBinIndex(*context_.model, index);
}

PrintSettingPaperSourceEditor::InputBins
PrintSettingPaperSourceEditor::filterToAvailableInputBins() const {
    if (!context_.isNesting || context_.allInputBins.empty()) {
        return context_.allInputBins;
    }
    InputBins rolls;
    for (const auto& bin : context_.allInputBins) {
        if (bin && bin->getIsRollPaper()) {
            rolls.push_back(bin);
        }
    }
    return rolls;
}

int32_t PrintSettingPaperSourceEditor::indexForInputBin(const std::string& id) const {
    return id.empty() ? -1 : getInputBinIndex(id);
}

int32_t PrintSettingPaperSourceEditor::getInputBinIndex(const std::string& id) const {
    return firstInputBinWithId(context_.properties->getInputBins(), id);
}

std::shared_ptr<InputBin> PrintSettingPaperSourceEditor::getCurrentInputBin() const {
    return getInputBin(context_.properties->getCurrentInputBinIndex());
}

std::shared_ptr<InputBin> PrintSettingPaperSourceEditor::getInputBin(int32_t index) const {
    const auto bins = context_.properties->getInputBins();
    if (index < 0 || static_cast<size_t>(index) >= bins.size()) {
        return nullptr;
    }
    return bins[static_cast<size_t>(index)];
}

std::shared_ptr<InputBin> PrintSettingPaperSourceEditor::findInputBin(const std::string& id) const {
    return getInputBin(getInputBinIndex(id));
}

bool PrintSettingPaperSourceEditor::isCurrentInputBinRollPaper() const {
    auto bin = getCurrentInputBin();
    return !bin || bin->getIsRollPaper();
}

bool PrintSettingPaperSourceEditor::isCutPaper(const std::shared_ptr<InputBin>& bin) {
    return bin && !bin->getIsRollPaper();
}

std::shared_ptr<MediaTypeData> PrintSettingPaperSourceEditor::currentMediaTypeData() const {
    return context_.properties->getCurrentMediaType();
}

std::string PrintSettingPaperSourceEditor::getMediaTypeName(const std::string& id) const {
    const int32_t index = getMediaTypeIndex(id);
    return index < 0 ? std::string()
                     : context_.properties->getMediaTypes()[static_cast<size_t>(index)]->getName();
}

int32_t PrintSettingPaperSourceEditor::getMediaTypeIndex(const std::string& id) const {
    const auto media = context_.properties->getMediaTypes();
    for (size_t i = 0; i < media.size(); ++i) {
        if (media[i] && media[i]->getId() == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void PrintSettingPaperSourceEditor::setMediaCategories(const MediaCategoryList& categories) {
    context_.mediaCategories = categories;
}

MediaCategoryList PrintSettingPaperSourceEditor::mediaCategories() const {
    return context_.mediaCategories;
}

void PrintSettingPaperSourceEditor::setMediaCategoryNames(const MediaCategoryNameMap& names) {
    context_.mediaCategoryNames = names;
}

MediaCategoryNameMap PrintSettingPaperSourceEditor::mediaCategoryNames() const {
    return context_.mediaCategoryNames;
}

std::shared_ptr<RollPaperOption> PrintSettingPaperSourceEditor::rollPaperOption() const {
    return context_.properties->getRollPaperOption();
}

int32_t PrintSettingPaperSourceEditor::getRollPaperWidth() const {
    auto option = rollPaperOption();
    auto roll = option ? option->getRollPaperInfo(option->getCurrentRollPaperIndex()) : nullptr;
    return roll ? static_cast<int32_t>(roll->getWidth_100mm()) : 0;
}

std::shared_ptr<RollPaperInfo> PrintSettingPaperSourceEditor::cloneCurrentRollPaperInfo() const {
    auto option = rollPaperOption();
    auto roll = option ? option->getRollPaperInfo(option->getCurrentRollPaperIndex()) : nullptr;
    return roll ? RollPaperInfo::create(*roll) : nullptr;
}

std::shared_ptr<RollPaperInfo>
PrintSettingPaperSourceEditor::findRollPaperInfo(dp::RollMediaWidth width) const {
    auto option = rollPaperOption();
    return option ? option->findRollPaperInfo(width) : nullptr;
}

void PrintSettingPaperSourceEditor::updateRollPaperInfosInInputBins() {
    const auto bins = context_.properties->getInputBins();
    for (const auto& bin : bins) {
        if (bin) {
            bin->setInstalledRollPaperInfo(nullptr);
        }
    }
    for (const auto& [width, binId] : DpPrintSettingRollPaperOption::getRollPaperSizeWidth()) {
        auto roll = findRollPaperInfo(width);
        auto bin = findInputBin(binId);
        if (roll && bin) {
            bin->setInstalledRollPaperInfo(roll);
        }
    }
}

PrintSettingInputBinQuery PrintSettingPaperSourceEditor::takeInputBinQuery() const {
    return PrintSettingInputBinQuery::take(context_);
}

void PrintSettingPaperSourceEditor::applyInputBinQueryAnswer(const InputBins& answer) {
    for (const auto& reported : answer) {
        if (!reported) {
            continue;
        }
        auto bin = findInputBin(reported->getId());
        if (!bin) {
            continue;
        }
        auto media = reported->getInstalledMediaType();
        if (!media || !bin->getInstalledMediaType() || *media != *bin->getInstalledMediaType()) {
            bin->setInstalledMediaType(media);
        }
        auto roll = reported->getInstalledRollPaperInfo();
        if (roll &&
            (!bin->getInstalledRollPaperInfo() || *roll != *bin->getInstalledRollPaperInfo())) {
            bin->setInstalledRollPaperInfo(roll);
        }
    }
}

} // namespace qmk::model
