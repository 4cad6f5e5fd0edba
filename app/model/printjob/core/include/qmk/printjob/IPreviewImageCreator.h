// The three calls an image draw makes of the image data creator: start a
// preview request, cancel it, and ask whether a print image may be larger
// than its source. The image data creator implements it.
#pragma once

#include "qmk/common/ITask.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageID.h"

#include <cstdint>
#include <memory>

namespace qmk::model {

class GWImageDataParam;
// Declared with the image processing settings.
enum class RenderingMode : int32_t;

class IPreviewImageCreator {
public:
    // Gets the pixels (empty on failure) and the caller's user data.
    using PreviewCallback = void (*)(std::shared_ptr<ImageData> image, void* userData);

    virtual ~IPreviewImageCreator() = default;
    // The started task; the callback comes on the main thread.
    virtual std::shared_ptr<common::ITask>
    createPreviewAsync(ImageCacheSystemID system, const ImageID& id, int itemIndex, uint32_t width,
                       uint32_t height, PreviewCallback callback, void* userData,
                       std::shared_ptr<GWImageDataParam> gwParam) = 0;
    virtual void cancel(const ImageID& id, common::ITask* task) = 0;
    virtual bool getIsZoomScale(const ImageID& id, int itemIndex, RenderingMode mode) = 0;
};

} // namespace qmk::model
