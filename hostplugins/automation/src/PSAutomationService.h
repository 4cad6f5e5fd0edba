// The automation plug-in's reading of the host's documents for the
// application: the count, names, information and pixels, through the host's
// scripting interface and, for information and pixels, the export module run
// on the document by the host's export event with the request record filled.
//
// Image indexes are 0-based: image i is the host document of item index
// i + 1. With a layout document named by the host's "HostInfo" entry the
// service offers one image, index 0, the layout document.
#pragma once

#include "PSImageData.h"
#include "PSImageInfo.h"
#include "qmk/hostplugin/PSPluginService.h"

#include <map>
#include <memory>
#include <string>

namespace qmk::hostplugin {

class PSAutomationService : public PSPluginService {
public:
    // The name the export module is registered under.
    static constexpr const char* kExportName = "Tenzo Marquetta Export...";

    PSAutomationService() = default;
    ~PSAutomationService() override;

    // Notes the active and the layout document, runs the hand-off's session
    // (createConnection) and empties the cache; the session's result.
    PLUGIN_RESULT startService();
    PLUGIN_RESULT stopService();
    // The session over the connection: 2 without a connection object, else
    // its result.
    PLUGIN_RESULT createConnection();

    PLUGIN_RESULT getCurrentIndex(int* itemIndex);
    PLUGIN_RESULT getLayoutActiveDocID();
    PLUGIN_RESULT getImageCount(int* count);
    PLUGIN_RESULT getUserSelectedIndex(int* index);
    bool validateIndex(std::int64_t index);
    PLUGIN_RESULT selectImageAtIndex(int itemIndex, bool force);
    PLUGIN_RESULT createImageNameAtIndex(std::int64_t index, std::string* name);
    PLUGIN_RESULT createImageInfoAtIndex(std::int64_t index, std::unique_ptr<PSImageInfo>* info);
    PLUGIN_RESULT createImageDataAtIndex(std::int64_t index,
                                         const PLUGINImageDataRequestParam& request,
                                         std::unique_ptr<PSImageData>* data);
    PLUGIN_RESULT playExport();
    PLUGIN_RESULT getAppVersion(PLUGINVersionInfo* info);
    bool isPhotoshopElements();
    bool isLayoutPlugin() const { return layoutHost_; }

    // A 16.16 resolution as pixels per inch × 1000, rounded.
    static int resolutionTimes1000(int fixed);

private:
    struct PSImageInfoCache {
        PLUGINImageSize size;
        int depth = 0;
        int colorMode = 0;
    };

    int itemIndexOf(std::int64_t index) const;

    int selectedItemIndex_ = 0;
    int layoutItemIndex_ = 0;
    bool layoutHost_ = false;
    std::map<std::int64_t, PSImageInfoCache> cache_;
};

} // namespace qmk::hostplugin
