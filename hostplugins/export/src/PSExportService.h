// The export module's work on one request: it answers the requester's
// record from the host's export block (size, mode, depth, resolution, ICC
// profile), the document's EXIF property and its merged channels, on a
// working copy that it then copies back over the requester's record.
#pragma once

#include "pshost/PSHostCalls.h"
#include "qmk/hostplugin/PSPluginService.h"

#include <vector>

namespace qmk::hostplugin {

class PSExportService : public PSPluginService {
public:
    using Finder = PSCommunicationParam* (*)();

    // finder gives the requester's record (the automation plug-in's).
    explicit PSExportService(Finder finder);
    ~PSExportService() override;

    // The requester's record, borrowed.
    PSCommunicationParam* getParam() override;
    // Answers the request; 3 when no request runs (then nothing is answered).
    PLUGIN_RESULT execute(PSExportBlock* block);

    // The colour mode of a host image mode; -1 for another mode.
    static int colorModeOf(int imageMode);

private:
    PLUGIN_RESULT getImageSize(PSCommunicationParam* param);
    PLUGIN_RESULT getImageInfo(PSCommunicationParam* param);
    PLUGIN_RESULT getImageData(PSCommunicationParam* param);
    PLUGIN_RESULT makeImageDataByPS(PSCommunicationParam* param, const PLUGINImageSize& output,
                                    const PLUGINTrimRect& source);
    PLUGIN_RESULT makeImageDataByAreaAvarage(PSCommunicationParam* param,
                                             const PLUGINImageSize& output,
                                             const PLUGINTrimRect& source);
    int channelCount() const;
    PSError exifHandle(PSHandle* handle) const;

    Finder finder_;
    PSExportBlock* block_ = nullptr;
    std::vector<const PSChannelInfo*> channels_;
    bool alpha_ = false;
};

} // namespace qmk::hostplugin
