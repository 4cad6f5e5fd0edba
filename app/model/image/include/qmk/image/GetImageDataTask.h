// The queued requests of the image worker thread: a thumbnail or preview
// (GetImageDataTask) and an image of the HDR-print correction window
// (GetCorrectionImageDataTask). The owner fills the parameters on the main
// thread, queues the task and, once the controller reports it finished,
// reads the result and calls its callback, unless the task was cancelled.
// A task cancelled while it runs still completes, without its callback.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/common/TaskBase.h"
#include "qmk/image/HRPState.h"
#include "qmk/image/ImResult.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageRect.h"

#include <atomic>
#include <memory>

namespace qmk::model {

class GWImageDataParam;
class IHRPCorrectionCallback;
class Image;
class ImageData;
class ImageManager;
class ImageProcessSetting;

class GetImageDataTask : public common::QueuingTaskBase {
public:
    using Callback = void (*)(std::shared_ptr<ImageData> image, void* userData);

    // Use create.
    GetImageDataTask(ImageCacheSystemID system, ImageManager* manager, const ImageID& id);
    // Empty parameters, result 0.
    static std::shared_ptr<GetImageDataTask> create(ImageCacheSystemID system,
                                                    ImageManager* manager, const ImageID& id);

    void setParam(const ImageSize& requestSize, const ImageRect& trim,
                  const std::shared_ptr<ImageProcessSetting>& setting,
                  const std::shared_ptr<Image>& image, Callback callback,
                  const std::shared_ptr<void>& userData,
                  const std::shared_ptr<GWImageDataParam>& gwParam);

    ImResult result() const { return result_; }
    const std::shared_ptr<ImageData>& imageData() const { return imageData_; }
    // Null after cancellation.
    Callback callback() const { return callback_.load(); }
    void* userData() const { return userData_.get(); }
    const ImageID& imageID() const { return id_; }
    const ImageRect& trim() const { return trim_; }
    ImageCacheSystemID cacheSystemID() const { return system_; }

    // Also tells the manager when the request is running.
    void cancel() override;

protected:
    void onExecute() override;

private:
    ImageManager* manager_;
    ImageID id_;
    ImageSize requestSize_;
    ImageRect trim_;
    std::shared_ptr<ImageProcessSetting> setting_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<ImageData> imageData_;
    ImResult result_ = ImResult::Success;
    std::atomic<bool> executing_{false};
    std::atomic<Callback> callback_{nullptr};
    std::shared_ptr<void> userData_;
    std::shared_ptr<GWImageDataParam> gwParam_;
    ImageCacheSystemID system_;
};

class GetCorrectionImageDataTask : public common::QueuingTaskBase {
public:
    GetCorrectionImageDataTask(ImageManager* manager, const ImageID& id);

    void setParam(const ImageSize& requestSize, const std::shared_ptr<ImageProcessSetting>& setting,
                  const HRPState& state, const std::shared_ptr<Image>& image,
                  IHRPCorrectionCallback* callback, const std::shared_ptr<void>& userData);

    const std::shared_ptr<ImageData>& imageData() const { return imageData_; }
    ImResult result() const { return result_; }
    const HRPState& hrpState() const { return state_; }
    // Null after cancellation.
    IHRPCorrectionCallback* correctionCallback() const { return callback_.load(); }
    void* userData() const { return userData_.get(); }
    const ImageID& imageID() const { return id_; }

    void cancel() override;

protected:
    void onExecute() override;

private:
    ImageManager* manager_;
    ImageID id_;
    ImageSize requestSize_;
    HRPState state_;
    std::shared_ptr<ImageData> imageData_;
    ImResult result_ = ImResult::Success;
    std::atomic<bool> executing_{false};
    std::shared_ptr<ImageProcessSetting> setting_;
    std::shared_ptr<Image> image_;
    std::atomic<IHRPCorrectionCallback*> callback_{nullptr};
    std::shared_ptr<void> userData_;
};

} // namespace qmk::model
