// The requests of one image: processing settings, synchronous images and
// queued tasks with their completions.
#include "qmk/imagemodel/ImageDataCreatorItem.h"

#include "qmk/common/TaskController.h"
#include "qmk/gallerywrap/GWEffectImageCreator.h"
#include "qmk/gallerywrap/GWPrintImageDataParam.h"
#include "qmk/image/ColorProfileUtils.h"
#include "qmk/image/GetImageDataTask.h"
#include "qmk/image/IHRPCorrectionCallback.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageManager.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/PrintPreProcessedImages.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"

#include <algorithm>

namespace qmk::model {

// The image may be null if the root did not know it. Print images then fail, while the settings
// fall back to a default ImageSetting. The manager and the delegate are not owned.
ImageDataCreatorItem::ImageDataCreatorItem(
    ImageManager* manager, std::shared_ptr<ImageAdjustSetting> adjust, std::shared_ptr<Image> image,
    const ImageID& id, std::shared_ptr<common::QueuingTaskController> taskController,
    IImageDataCreatorItemDelegate* delegate)
    : imageManager_(manager)
    , taskController_(std::move(taskController))
    , imageID_(id)
    , image_(std::move(image))
    , imageAdjustSetting_(std::move(adjust))
    , delegate_(delegate) {}

ImageDataCreatorItem::~ImageDataCreatorItem() = default;

// ---- settings ------------------------------------------------------------------------------

std::shared_ptr<ImageAdjustSetting> ImageDataCreatorItem::getImageAdjustSetting(int itemIndex) {
    // The delegate may give one item of the image its own settings. If there is no delegate, or it
    // answers null, the common settings apply; those can be null as well, which callers test.
    if (delegate_ != nullptr) {
        if (auto own =
                delegate_->imageDataCreatorItemGetImageAdjustSetting(*this, imageID_, itemIndex)) {
            return own;
        }
    }
    return imageAdjustSetting_;
}

// Combines the adjustments with the image's current settings. It is built anew on each call, so a
// change to the image's settings takes effect with the next request, while a task already queued
// keeps the setting it was given.
std::shared_ptr<ImageProcessSetting>
ImageDataCreatorItem::getImageProcessSetting(int itemIndex, RenderingMode mode, BitDepth depth) {
    const auto adjust = getImageAdjustSetting(itemIndex);
    if (!adjust) {
        return nullptr;
    }
    IImageProcessSettingDelegate* settingDelegate =
        delegate_ ? delegate_->imageDataCreatorItemGetImageProcessSettingDelegate(*this) : nullptr;
    // Without an image, the default settings are used and HRP counts as unavailable.
    return ImageProcessSettingFactory::createSetting(
        mode, *adjust, image_ ? image_->imageSetting() : ImageSetting(), settingDelegate,
        image_ && image_->isHRPAvailable(), depth);
}

// ---- synchronous -------------------------------------------------------------------------------

std::shared_ptr<ImageData> ImageDataCreatorItem::createThumbnail(ImageCacheSystemID system,
                                                                 uint32_t width, uint32_t height) {
    // A thumbnail is made for the image as a whole, so the item index is fixed at 0, as it is in
    // createThumbnailAsync.
    return createImage(system, 0, width, height, RenderingMode::Thumbnail, BitDepth::None);
}

std::shared_ptr<ImageData> ImageDataCreatorItem::createPreview(ImageCacheSystemID system,
                                                               int itemIndex, uint32_t width,
                                                               uint32_t height) {
    return createImage(system, itemIndex, width, height, RenderingMode::MainPreview,
                       BitDepth::None);
}

// Common path of the synchronous thumbnail and preview. A missing manager, a missing setting and a
// failed request all give null; the creator turns that into a report.
std::shared_ptr<ImageData> ImageDataCreatorItem::createImage(ImageCacheSystemID system,
                                                             int itemIndex, uint32_t width,
                                                             uint32_t height, RenderingMode mode,
                                                             BitDepth depth) {
    if (imageManager_ == nullptr) {
        return nullptr;
    }
    const auto setting = getImageProcessSetting(itemIndex, mode, depth);
    if (!setting) {
        return nullptr;
    }
    std::shared_ptr<ImageData> out;
    const ImResult result =
        imageManager_->getImageData(system, imageID_, ImageSize{width, height}, setting, image_,
                                    &out, ImageRect{}, Resolution{}, 0, 0);
    // The image is passed on only with a Success result, even if the manager filled in something
    // on failure.
    return result == ImResult::Success ? out : nullptr;
}

// ---- print -------------------------------------------------------------------------------------

std::shared_ptr<ImageData> ImageDataCreatorItem::createPrintImage(
    ImageCacheSystemID, const ImageSize& size, const ImageRect& trim, const Resolution& resolution,
    int itemIndex, int filterId, std::shared_ptr<GWPrintImageDataParam> gwParam, BitDepth depth,
    std::shared_ptr<PrintPreProcessedImages> pre, ImageRotate rotate, bool* profileUnreadable) {
    // The image is required here, unlike in createImage, because it is passed to the manager by
    // reference below.
    if (imageManager_ == nullptr || !image_) {
        return nullptr;
    }
    const auto setting = getImageProcessSetting(itemIndex, RenderingMode::Print, depth);
    if (!setting) {
        return nullptr;
    }
    // The conversion would fail for the profile's sake, not the image's.
    if (setting->isUseICCProfileColorMode() &&
        !ColorProfileUtils::isRGBProfile(setting->printerProfilePath())) {
        // The flag is only ever set to true, so the caller must start it at false, as the creator
        // does. It tells this null result apart from the others.
        if (profileUnreadable != nullptr) {
            *profileUnreadable = true;
        }
        return nullptr;
    }
    std::shared_ptr<ImageData> out;
    // This call answers true on failure, the opposite of what a bool result usually means. A call
    // that succeeds without producing an image is treated as a failure as well.
    const bool failed = imageManager_->getPrintImageData(
        pre, imageID_, size, setting, *image_, &out, trim, resolution, itemIndex, filterId, rotate);
    if (failed || !out) {
        return nullptr;
    }
    // The gallery-wrap effect is applied to the finished print image and its result replaces that
    // image. The size passed is that of the trim, not of the print, with negative sides raised to
    // 0.
    if (gwParam && gwParam->needEffect()) {
        out = GWEffectImageCreator::createPrintImage(
            out,
            ImageSize{static_cast<uint32_t>(std::max(0, trim.width)),
                      static_cast<uint32_t>(std::max(0, trim.height))},
            *gwParam);
    }
    return out;
}

bool ImageDataCreatorItem::createPrintPreImage(const PrintPreProcessingRequestParam& request,
                                               std::shared_ptr<PrintPreProcessedImages>* out) {
    if (imageManager_ == nullptr) {
        return false;
    }
    // The item and the bit depth come from the request, so the setting matches the one
    // createPrintImage builds when given the same index and depth.
    const auto setting = getImageProcessSetting(request.imageItemId(), RenderingMode::Print,
                                                request.printBitDepth());
    if (!setting) {
        return false;
    }
    // The manager answers true on failure.
    return !imageManager_->executePrintPreProcess(request, *setting, image_, out);
}

// ---- queued ------------------------------------------------------------------------------------

std::shared_ptr<common::ITask>
ImageDataCreatorItem::createThumbnailAsync(ImageCacheSystemID system, uint32_t width,
                                           uint32_t height, Callback callback,
                                           std::shared_ptr<void> userData) {
    return createImageAsync(system, 0, width, height, RenderingMode::Thumbnail, callback,
                            std::move(userData), nullptr, BitDepth::None);
}

std::shared_ptr<common::ITask> ImageDataCreatorItem::createPreviewAsync(
    ImageCacheSystemID system, int itemIndex, uint32_t width, uint32_t height, Callback callback,
    std::shared_ptr<void> userData, std::shared_ptr<GWImageDataParam> gwParam) {
    return createImageAsync(system, itemIndex, width, height, RenderingMode::MainPreview, callback,
                            std::move(userData), std::move(gwParam), BitDepth::None);
}

// Common path of queued thumbnails and previews. The setting is fixed now, at queuing time. A
// missing setting does not end the request here as it does in createImage; the task is given the
// null and queued all the same.
std::shared_ptr<common::ITask>
ImageDataCreatorItem::createImageAsync(ImageCacheSystemID system, int itemIndex, uint32_t width,
                                       uint32_t height, RenderingMode mode, Callback callback,
                                       std::shared_ptr<void> userData,
                                       std::shared_ptr<GWImageDataParam> gwParam, BitDepth depth) {
    const auto setting = getImageProcessSetting(itemIndex, mode, depth);
    auto task = GetImageDataTask::create(system, imageManager_, imageID_);
    // The callback is stored in the task here and in the list entry by start. onTaskFinished
    // prefers the entry's and falls back on the task's.
    task->setParam(ImageSize{width, height}, ImageRect{}, setting, image_, callback,
                   std::move(userData), std::move(gwParam));
    return start(std::move(task), callback);
}

std::shared_ptr<common::ITask> ImageDataCreatorItem::createHRPPreviewImageAsync(
    const ImageSize& size, bool isHRP, LRPSettingID lrpSetting, IHRPCorrectionCallback* callback,
    std::shared_ptr<void> userData) {
    // A local copy: the filter state set below is meant for this preview only and must not alter
    // the image's own settings.
    ImageSetting imageSetting = image_ ? image_->imageSetting() : ImageSetting();
    const HRPState state(isHRP, lrpSetting);
    imageSetting.setFilterState(kImageFilterHRP, state.isHRP());
    std::shared_ptr<ImageProcessSetting> setting;
    // Uses the common adjustments directly, as a correction preview has no item index to ask the
    // delegate about. Without adjustments the setting stays null and the task is queued with it.
    if (imageAdjustSetting_) {
        IImageProcessSettingDelegate* settingDelegate =
            delegate_ ? delegate_->imageDataCreatorItemGetImageProcessSettingDelegate(*this)
                      : nullptr;
        setting = ImageProcessSettingFactory::createSetting(
            RenderingMode::HRPPreview, *imageAdjustSetting_, imageSetting, settingDelegate,
            image_ && image_->isHRPAvailable(), BitDepth::None);
    }
    auto task = std::make_shared<GetCorrectionImageDataTask>(imageManager_, imageID_);
    task->setParam(size, setting, state, image_, callback, std::move(userData));
    // There is no plain callback to list: a correction answers through the IHRPCorrectionCallback
    // kept in the task.
    return start(std::move(task), nullptr);
}

std::shared_ptr<common::ITask> ImageDataCreatorItem::start(std::shared_ptr<common::ITask> task,
                                                           Callback callback) {
    // Listed before it is queued, so that its completion always finds it.
    tasks_.push_back({task, callback});
    // The controller is given a bare pointer; the entry listed above keeps the task alive until
    // removeTask drops it. This item is passed as the one to be told of progress and completion.
    taskController_->runAsync(this, task.get());
    return task;
}

// ---- tasks -------------------------------------------------------------------------------------

void ImageDataCreatorItem::cancel(common::ITask* task) {
    if (task != nullptr) {
        taskController_->requestCancel(task);
    }
}

// Requests cancellation of all listed tasks without waiting and without clearing the list.
void ImageDataCreatorItem::cancelAll() {
    for (const Entry& entry : tasks_) {
        taskController_->requestCancel(entry.task.get());
    }
}

void ImageDataCreatorItem::releaseHandle(int itemIndex, ImageProcessingType type) {
    if (imageManager_ != nullptr) {
        imageManager_->releaseHandle(imageID_, itemIndex, type);
    }
}

// The pointer leads into tasks_ and holds only while that entry stays there. onTaskFinished
// therefore copies the callback out before calling it.
const ImageDataCreatorItem::Entry*
ImageDataCreatorItem::findEntry(const common::ITask* task) const {
    const auto it = std::find_if(tasks_.begin(), tasks_.end(),
                                 [task](const Entry& entry) { return entry.task.get() == task; });
    return it == tasks_.end() ? nullptr : &*it;
}

bool ImageDataCreatorItem::isExistTask(const common::ITask* task) const {
    return findEntry(task) != nullptr;
}

// Drops the item's reference, which may be the last one and destroy the task. The task must not be
// touched afterwards. A task that is not listed changes nothing.
void ImageDataCreatorItem::removeTask(const common::ITask* task) {
    std::erase_if(tasks_, [task](const Entry& entry) { return entry.task.get() == task; });
}

// Progress is not passed on; callers hear only of the completion.
void ImageDataCreatorItem::onTaskProgress(common::ITask*) {}

// Called by the controller with a task that start queued. The type of the task decides how the
// result is delivered: through the plain callback for images, through IHRPCorrectionCallback for
// corrections.
void ImageDataCreatorItem::onTaskFinished(common::ITask* task) {
    const Entry* entry = findEntry(task);
    if (auto* request = dynamic_cast<GetImageDataTask*>(task)) {
        const bool canceled = request->isCanceled() || request->isCanceling();
        if (request->result() != ImResult::Success || !canceled) {
            // Copied to a local because the callback may lead to new requests that change tasks_,
            // after which the entry could no longer be relied on.
            const Callback callback = entry ? entry->callback : request->callback();
            if (callback != nullptr) {
                callback(request->imageData(), request->userData());
            }
        }
        // Removed last: the callback above still reads the image and user data that the task owns.
        removeTask(task);
    } else if (auto* correction = dynamic_cast<GetCorrectionImageDataTask*>(task);
               correction != nullptr && entry != nullptr) {
        // A cancelled correction is not delivered, whatever its result, but its entry is still
        // removed below.
        const bool canceled = correction->isCanceled() || correction->isCanceling();
        if (IHRPCorrectionCallback* callback = correction->correctionCallback();
            !canceled && callback != nullptr) {
            callback->HRPCorrectionFinished(correction->result(), correction->imageID(),
                                            correction->hrpState().isHRP(),
                                            correction->hrpState().lrpEffect(),
                                            correction->imageData(), correction->userData());
        }
        // Comes after the delivery for the same reason as above: the arguments are read from the
        // task.
        removeTask(task);
    }
}

} // namespace qmk::model
