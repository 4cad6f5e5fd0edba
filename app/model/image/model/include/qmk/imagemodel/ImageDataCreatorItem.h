// Serves the pixel requests of one image for the image data creator: picks
// the processing setting of each request (from the rendering mode, the
// image's switches and the document's or the pattern print's adjustments),
// hands synchronous requests to the image manager and runs asynchronous ones
// as tasks on the creator's worker queue, keeping the tasks until their
// completion is delivered on the main thread. It has no lock of its own: the
// creator's lock covers every call but the completions.
#pragma once

#include "qmk/common/ITask.h"
#include "qmk/common/ImageSize.h"
#include "qmk/image/ColorTypes.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageDataFormat.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageItemSetting.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/RenderingMode.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::common {
class QueuingTaskController;
}

namespace qmk::model {

class GWImageDataParam;
class GWPrintImageDataParam;
class IHRPCorrectionCallback;
class IImageProcessSettingDelegate;
class Image;
class ImageAdjustSetting;
class ImageData;
class ImageDataCreatorItem;
class ImageManager;
class ImageProcessSetting;
struct ImageRect;
class PrintPreProcessedImages;
class PrintPreProcessingRequestParam;
struct Resolution;

// Implemented by the print layout mode.
class IImageDataCreatorItemDelegate {
public:
    virtual ~IImageDataCreatorItemDelegate() = default;
    // Handed to the processing-setting factory; may be null.
    virtual IImageProcessSettingDelegate*
    imageDataCreatorItemGetImageProcessSettingDelegate(ImageDataCreatorItem& item) = 0;
    // The adjustments of that item of the image (the pattern print's sample),
    // or null for the document's.
    virtual std::shared_ptr<ImageAdjustSetting>
    imageDataCreatorItemGetImageAdjustSetting(ImageDataCreatorItem& item, const ImageID& id,
                                              int itemIndex) = 0;
};

class ImageDataCreatorItem : public common::ITaskCallback {
public:
    // The image task's callback (GetImageDataTask::Callback).
    using Callback = void (*)(std::shared_ptr<ImageData> image, void* userData);

    // manager and delegate are not owned and may be null; image may be null
    // (an id the image root does not hold).
    ImageDataCreatorItem(ImageManager* manager, std::shared_ptr<ImageAdjustSetting> adjust,
                         std::shared_ptr<Image> image, const ImageID& id,
                         std::shared_ptr<common::QueuingTaskController> taskController,
                         IImageDataCreatorItemDelegate* delegate);
    ~ImageDataCreatorItem() override;

    // Synchronous images through the image manager; null on failure or
    // without a manager.
    std::shared_ptr<ImageData> createThumbnail(ImageCacheSystemID system, uint32_t width,
                                               uint32_t height);
    std::shared_ptr<ImageData> createPreview(ImageCacheSystemID system, int itemIndex,
                                             uint32_t width, uint32_t height);
    std::shared_ptr<ImageData> createImage(ImageCacheSystemID system, int itemIndex, uint32_t width,
                                           uint32_t height, RenderingMode mode, BitDepth depth);

    // Queued requests; the callback gets the image (null on failure) and the
    // user data on the main thread, unless the task was cancelled after it
    // had made its image.
    std::shared_ptr<common::ITask> createThumbnailAsync(ImageCacheSystemID system, uint32_t width,
                                                        uint32_t height, Callback callback,
                                                        std::shared_ptr<void> userData);
    std::shared_ptr<common::ITask> createPreviewAsync(ImageCacheSystemID system, int itemIndex,
                                                      uint32_t width, uint32_t height,
                                                      Callback callback,
                                                      std::shared_ptr<void> userData,
                                                      std::shared_ptr<GWImageDataParam> gwParam);
    std::shared_ptr<common::ITask>
    createImageAsync(ImageCacheSystemID system, int itemIndex, uint32_t width, uint32_t height,
                     RenderingMode mode, Callback callback, std::shared_ptr<void> userData,
                     std::shared_ptr<GWImageDataParam> gwParam, BitDepth depth);
    // The HDR-print correction window's image with the HRP switch as given.
    std::shared_ptr<common::ITask> createHRPPreviewImageAsync(const ImageSize& size, bool isHRP,
                                                              LRPSettingID lrpSetting,
                                                              IHRPCorrectionCallback* callback,
                                                              std::shared_ptr<void> userData);

    // One print band of the trim (rendering mode 1 at the given depth), with
    // the gallery-wrap side effect when the parameters ask for one; null on
    // failure or without a manager or image. A colour mode that converts
    // into the printer profile while that profile's file cannot be read as
    // an RGB profile makes nothing and sets *profileUnreadable (when given).
    std::shared_ptr<ImageData>
    createPrintImage(ImageCacheSystemID system, const ImageSize& size, const ImageRect& trim,
                     const Resolution& resolution, int itemIndex, int filterId,
                     std::shared_ptr<GWPrintImageDataParam> gwParam, BitDepth depth,
                     std::shared_ptr<PrintPreProcessedImages> pre, ImageRotate rotate,
                     bool* profileUnreadable = nullptr);
    // The image manager's print pre-processing; true when it succeeded or
    // was not needed.
    bool createPrintPreImage(const PrintPreProcessingRequestParam& request,
                             std::shared_ptr<PrintPreProcessedImages>* out);

    // Null when there are no adjustments to make it from.
    std::shared_ptr<ImageProcessSetting> getImageProcessSetting(int itemIndex, RenderingMode mode,
                                                                BitDepth depth);
    // The delegate's adjustments for the item, else the document's.
    std::shared_ptr<ImageAdjustSetting> getImageAdjustSetting(int itemIndex);

    void cancel(common::ITask* task);
    void cancelAll();
    void releaseHandle(int itemIndex, ImageProcessingType type);
    ImageID getImageID() const { return imageID_; }
    const std::shared_ptr<Image>& image() const { return image_; }
    bool isExistTask(const common::ITask* task) const;
    void removeTask(const common::ITask* task);
    // Some task is started and its completion not yet handled.
    bool hasTask() const { return !tasks_.empty(); }

    void onTaskProgress(common::ITask* task) override;
    void onTaskFinished(common::ITask* task) override;

private:
    struct Entry {
        std::shared_ptr<common::ITask> task;
        // The request's callback, kept here since a task forgets it when
        // cancelled and a failed request reports all the same.
        Callback callback = nullptr;
    };
    std::shared_ptr<common::ITask> start(std::shared_ptr<common::ITask> task, Callback callback);
    const Entry* findEntry(const common::ITask* task) const;

    ImageManager* imageManager_;
    std::shared_ptr<common::QueuingTaskController> taskController_;
    ImageID imageID_;
    std::shared_ptr<Image> image_;
    std::shared_ptr<ImageAdjustSetting> imageAdjustSetting_;
    std::vector<Entry> tasks_;
    IImageDataCreatorItemDelegate* delegate_;
};

} // namespace qmk::model
