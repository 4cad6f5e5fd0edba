#include "qmk/printsettings/DpPrintSettingMediaType.h"

#include "qmk/printsettings/DpPrintSettingConverter.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PrintSetting.h"

#include "dp/print/PrinterManager.h"
#include "dp/setting/PrintSettingManager.h"

namespace qmk::model {

bool DpPrintSettingMediaType::changeCurrent(dp::print::PrinterManager& manager,
                                            PrintSetting& setting,
                                            const std::shared_ptr<MediaTypeData>& media) {
    if (!media) {
        return false;
    }
    const auto configuration = manager.currentPrinter();
    if (!configuration || configuration->media().status() != dp::PrintSettingStatus::Available) {
        return false;
    }
    manager.setMedia(media->getId());
    setting.setCurrentMediaType(media);
    return true;
}

void DpPrintSettingMediaType::fetch(const dp::print::PrintSettingManager& settings,
                                    PrintSetting& setting) {
    fetch(settings.media(), settings.appFilterID(), setting);
}

void DpPrintSettingMediaType::fetch(const dp::print::MediaSettingData& media,
                                    const dp::print::AppFilterIDSettingData& appFilter,
                                    PrintSetting& setting) {
    if (media.status() != dp::PrintSettingStatus::Available) {
        setting.setMediaCategories({});
        setting.setMediaCategoryNames({});
        setting.setMediaTypes({});
        setting.setCurrentMediaType(nullptr);
        setting.setCrpStatus(StateID::Hidden);
        return;
    }
    const auto names = media.names();
    const auto currentId = media.currentValue();
    MediaTypeDataList types;
    std::shared_ptr<MediaTypeData> current;
    for (const auto& id : media.values()) {
        auto type = MediaTypeData::create();
        type->setId(id);
        const auto name = names.find(id);
        if (name != names.end()) {
            type->setName(name->second);
        }
        if (!current && id == currentId) {
            current = type;
        }
        types.push_back(type);
    }
    setting.setMediaCategories(media.mediaCategories());
    setting.setMediaCategoryNames(media.mediaCategoryNames());
    setting.setMediaTypes(types);
    setting.setCurrentMediaType(current);
    setting.setCrpStatus(
        DpPrintSettingConverter::convertDPStatusToSettingStatus(appFilter.status()));
}

bool DpPrintSettingMediaType::isRecommended25mmMarginMedia() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isRecommended25mmMarginMedia();
}

bool DpPrintSettingMediaType::isCurrentMediaPlain() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isCurrentMediaPlain();
}

bool DpPrintSettingMediaType::isRecommendedMonochromeMedia() {
    const auto configuration = dp::print::PrinterManager::instance().currentPrinter();
    return configuration && configuration->isRecommendedMonochromeMedia();
}

} // namespace qmk::model
