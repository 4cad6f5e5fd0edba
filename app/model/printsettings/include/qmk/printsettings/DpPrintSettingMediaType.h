// The media type between the printer library and the print settings model:
// the media list, the current media, the categories and whether CRP
// processing is available; and three questions about the current media,
// each false without a current printer.
#pragma once

#include <memory>

namespace dp::print {
class AppFilterIDSettingData;
class MediaSettingData;
class PrinterManager;
class PrintSettingManager;
} // namespace dp::print

namespace qmk::model {

class MediaTypeData;
class PrintSetting;

class DpPrintSettingMediaType {
public:
    // Asks the library for the media and makes it the model's current one;
    // the library's refusal is corrected by the refresh that follows.
    static bool changeCurrent(dp::print::PrinterManager& manager, PrintSetting& setting,
                              const std::shared_ptr<MediaTypeData>& media);
    static void fetch(const dp::print::PrintSettingManager& settings, PrintSetting& setting);
    static void fetch(const dp::print::MediaSettingData& media,
                      const dp::print::AppFilterIDSettingData& appFilter, PrintSetting& setting);
    static bool isRecommended25mmMarginMedia();
    static bool isCurrentMediaPlain();
    static bool isRecommendedMonochromeMedia();
};

} // namespace qmk::model
