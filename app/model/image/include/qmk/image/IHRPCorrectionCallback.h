// Told on the main thread when an image of the HDR-print or LRP correction
// window has been made.
#pragma once

#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImResult.h"

#include <memory>

namespace qmk::model {

class ImageData;
class ImageID;

class IHRPCorrectionCallback {
public:
    virtual ~IHRPCorrectionCallback() = default;
    // The image is empty when the request failed.
    virtual void HRPCorrectionFinished(ImResult result, const ImageID& id, bool isHRP,
                                       LRPSettingID level, const std::shared_ptr<ImageData>& image,
                                       void* userData) = 0;
};

} // namespace qmk::model
