// The media setting.
#include "dp/setting/MediaSettingData.h"

#include "dp/setting/InputBinSettingData.h"

#include <algorithm>
#include <stdexcept>

namespace dp::print {

MediaSettingData::MediaSettingData(std::shared_ptr<PrinterSpec> printerSpec)
    : PrintSettingDataValuesDefaultNames(std::move(printerSpec)) {}

bool MediaSettingData::isMultiTrayOnly(const discovery::HMIInfo& table) {
    const std::vector<std::string>& bins = table.inputBinSet.inputBinIds;
    return !bins.empty() &&
           std::all_of(bins.begin(), bins.end(), InputBinSettingData::isMultiTrayInputBinId);
}

bool MediaSettingData::isMultiTrayOnlySupported(const std::string& mediaId) const {
    return isMultiTrayOnly(printerSpec_->readHmiInfo(mediaId));
}

bool MediaSettingData::isMultiTrayOnlySupported(const std::string& mediaId,
                                                MultiTrayAnswers& answers) const {
    auto known = answers.find(mediaId);
    if (known == answers.end()) {
        known =
            answers
                .emplace(mediaId,
                         std::make_shared<discovery::HMIInfo>(printerSpec_->readHmiInfo(mediaId)))
                .first;
    }
    return isMultiTrayOnly(*known->second);
}

MediaSettingData::MediaCategories MediaSettingData::filterToAvailableMediaCategories() const {
    MultiTrayAnswers answers;
    return filterToAvailableMediaCategories(answers);
}

MediaSettingData::MediaCategories
MediaSettingData::filterToAvailableMediaCategories(MultiTrayAnswers& answers) const {
    MediaCategories categories = printerSpec_->mediaCategories();
    for (auto& [category, mediaIds] : categories) {
        std::erase_if(mediaIds, [this, &answers](const std::string& mediaId) {
            return isMultiTrayOnlySupported(mediaId, answers);
        });
    }
    return categories;
}

void MediaSettingData::clear(PrintSettingStatus status) {
    updateValues(status, std::string(), {}, std::string(), {});
}

void MediaSettingData::initialize(const MediaSettingData* previous) {
    // Each media's table is read once here, for the allowed media and their
    // categories alike.
    MultiTrayAnswers answers;
    if (!availableMediaIds) {
        std::vector<std::string> ids;
        for (const std::string& mediaId : printerSpec_->popHeaderInfo().visiblePaperTypes()) {
            if (printerSpec_->isExistMediaFile(mediaId) &&
                !isMultiTrayOnlySupported(mediaId, answers)) {
                ids.push_back(mediaId);
            }
        }
        availableMediaIds = std::make_shared<std::vector<std::string>>(std::move(ids));
    }
    const std::vector<std::string>& values = *availableMediaIds;
    if (values.empty()) {
        clear(PrintSettingStatus::Unavailable);
        return;
    }
    const std::string defaultValue = values.front();
    Names names;
    for (const std::string& mediaId : values) {
        try {
            names[mediaId] = printerSpec_->hmnInfo(mediaId).mediaName;
        } catch (const std::out_of_range&) {
            // Its folder appeared after the printer's stored files were read.
            names[mediaId] = std::string();
        }
    }
    std::string current = defaultValue;
    if (previous != nullptr && isEnableInherit(previous->status(), PrintSettingStatus::Available,
                                               previous->currentValue(), values)) {
        current = previous->currentValue();
    }
    updateValues(PrintSettingStatus::Available, current, values, defaultValue, names);
    if (!availableMediaCategories) {
        availableMediaCategories =
            std::make_shared<MediaCategories>(filterToAvailableMediaCategories(answers));
    }
    // The settings after this one ask for the current media's table first:
    // the one just read serves them.
    if (const auto read = answers.find(current); read != answers.end()) {
        printerSpec_->keepHmiInfo(current, read->second);
    }
}

MediaSettingData::MediaCategories MediaSettingData::mediaCategories() const {
    if (status_ != PrintSettingStatus::Available || !availableMediaCategories) {
        return {};
    }
    return *availableMediaCategories;
}

std::map<std::string, std::string> MediaSettingData::mediaCategoryNames() const {
    if (status_ != PrintSettingStatus::Available) {
        return {};
    }
    return printerSpec_->mediaCategoryNames();
}

bool MediaSettingData::isCurrentMediaPlain() const {
    return status_ == PrintSettingStatus::Available && currentValue() == PLAIN_PAPER_MEDIA_ID;
}

DP_SETTING_DEFINE_COPIES(MediaSettingData)

} // namespace dp::print
