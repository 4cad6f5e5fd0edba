// The queued thumbnail, preview and correction-image requests.
#include "qmk/image/GetImageDataTask.h"

#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/ImageManager.h"

namespace qmk::model {

GetImageDataTask::GetImageDataTask(ImageCacheSystemID system, ImageManager* manager,
                                   const ImageID& id)
    : manager_(manager)
    , id_(id)
    , system_(system) {}

std::shared_ptr<GetImageDataTask>
GetImageDataTask::create(ImageCacheSystemID system, ImageManager* manager, const ImageID& id) {
    return std::make_shared<GetImageDataTask>(system, manager, id);
}

// Call this before the task runs, since onExecute reads these members without a lock.
void GetImageDataTask::setParam(const ImageSize& requestSize, const ImageRect& trim,
                                const std::shared_ptr<ImageProcessSetting>& setting,
                                const std::shared_ptr<Image>& image, Callback callback,
                                const std::shared_ptr<void>& userData,
                                const std::shared_ptr<GWImageDataParam>& gwParam) {
    requestSize_ = requestSize;
    trim_ = trim;
    setting_ = setting;
    image_ = image;
    callback_.store(callback);
    userData_ = userData;
    gwParam_ = gwParam;
}

// The callback is cleared so that a cancelled task no longer holds one to report to. The cancel
// flag belongs to the manager and not to this task, so it is raised only while onExecute is at
// work; a task still waiting must not disturb what the manager is doing for another.
void GetImageDataTask::cancel() {
    QueuingTaskBase::cancel();
    callback_.store(nullptr);
    if (executing_.load() && manager_) {
        manager_->setCancel(true);
    }
}

void GetImageDataTask::onExecute() {
    if (!manager_) {
        result_ = ImResult::Failure;
        return;
    }
    // Stays set through the effect step below as well, so a cancel during that step also reaches
    // the manager.
    executing_.store(true);
    result_ = manager_->getImageData(system_, id_, requestSize_, setting_, image_, &imageData_,
                                     ImageRect{}, Resolution{}, 0, 0);
    // The effect is drawn on the finished preview and replaces it. It is skipped after a failed
    // request, when there may be no image to draw on, and result_ keeps the manager's answer.
    if (result_ == ImResult::Success && gwParam_ && gwParam_->needEffect()) {
        imageData_ = GWEffectImageCreator::createPreviewImage(imageData_, *gwParam_);
    }
    executing_.store(false);
}

GetCorrectionImageDataTask::GetCorrectionImageDataTask(ImageManager* manager, const ImageID& id)
    : manager_(manager)
    , id_(id) {}

void GetCorrectionImageDataTask::setParam(const ImageSize& requestSize,
                                          const std::shared_ptr<ImageProcessSetting>& setting,
                                          const HRPState& state,
                                          const std::shared_ptr<Image>& image,
                                          IHRPCorrectionCallback* callback,
                                          const std::shared_ptr<void>& userData) {
    requestSize_ = requestSize;
    setting_ = setting;
    state_ = state;
    image_ = image;
    callback_.store(callback);
    userData_ = userData;
}

// Follows the same order as GetImageDataTask::cancel: the base class first, then the callback, and
// the shared manager only while this task is executing.
void GetCorrectionImageDataTask::cancel() {
    QueuingTaskBase::cancel();
    callback_.store(nullptr);
    if (executing_.load() && manager_) {
        manager_->setCancel(true);
    }
}

void GetCorrectionImageDataTask::onExecute() {
    if (!manager_) {
        result_ = ImResult::Failure;
        return;
    }
    executing_.store(true);
    // This manager call answers with a plain bool, so any reason for not making the image ends up
    // as Failure.
    const bool made =
        manager_->getCorrectionImageData(id_, requestSize_, setting_, state_, image_, &imageData_);
    result_ = made ? ImResult::Success : ImResult::Failure;
    executing_.store(false);
}

} // namespace qmk::model
