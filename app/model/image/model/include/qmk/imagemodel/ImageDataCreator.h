// The one entry point through which the application asks for the pixels of
// an imported image: thumbnails and previews (synchronously or as queued
// tasks), the HDR-print correction preview and print images. It keeps one item per image
// id, made on first use, which does the work; it adds the lock, the choice
// of which images may be served, the wrapping of callbacks and the failure
// reports to the image error handler. Print bands and the print
// pre-processing go through it as well.
//
// Every operation but stop, isPatternPrint and colorManagement holds the
// creator's lock, a synchronous request for the whole of its work, so the
// creator serves the main thread and the print thread at once. A failed
// synchronous request is reported after the lock is let go: marking the
// image invalid waits for the main thread, which may itself be waiting for
// the lock.
#pragma once

#include "qmk/common/Mutex.h"
#include "qmk/image/IHRPCorrectionCallback.h"
#include "qmk/imagemodel/IThumbnailImageCreator.h"
#include "qmk/imagemodel/ImageDataCreatorItem.h"
#include "qmk/printjob/IPreviewImageCreator.h"

#include <memory>
#include <mutex>
#include <vector>

namespace qmk::model {

class ColorManagement;
class IImageErrorHandler;
class ImageDataCreator;
class ImageRoot;
class Rect;
class Size;

// Implemented by the print layout mode.
class IImageDataCreatorDelegate {
public:
    virtual ~IImageDataCreatorDelegate() = default;
    // Handed to every new item; may be null.
    virtual IImageDataCreatorItemDelegate*
    imageDataCreatorGetImageDataCreatorItemDelegate(ImageDataCreator& creator) = 0;
    virtual bool isPatternPrint() const = 0;
};

class ImageDataCreator : public IHRPCorrectionCallback,
                         public IThumbnailImageCreator,
                         public IPreviewImageCreator {
public:
    using Callback = ImageDataCreatorItem::Callback;

    // manager and delegate are not owned and may be null.
    ImageDataCreator(ImageManager* manager, std::shared_ptr<ImageAdjustSetting> adjust,
                     std::shared_ptr<ImageRoot> imageRoot,
                     std::shared_ptr<IImageErrorHandler> errorHandler,
                     IImageDataCreatorDelegate* delegate);
    ImageDataCreator(const ImageDataCreator&) = delete;
    ImageDataCreator& operator=(const ImageDataCreator&) = delete;
    // Stops the worker queue (main thread).
    ~ImageDataCreator() override;

    // Null for an image the root lacks or has marked invalid (not reported)
    // and on failure (reported to the error handler).
    std::shared_ptr<ImageData> createThumbnail(ImageCacheSystemID system, const ImageID& id,
                                               uint32_t width, uint32_t height) override;
    std::shared_ptr<ImageData> createPreview(ImageCacheSystemID system, const ImageID& id,
                                             int itemIndex, uint32_t width, uint32_t height);

    // One print band: size and trim in pixels of the print; null for an
    // image the root lacks or has marked invalid (not reported), for a
    // printer profile that cannot be read (not reported: the image is
    // sound, and prints again once the profile is back) and on any other
    // failure (reported). Runs on the print thread and its pixel threads:
    // the lock covers finding the image's item, not the making, so the
    // print images of different images are made at once (one image's are
    // asked for one after the other).
    std::shared_ptr<ImageData>
    createPrintImage(ImageCacheSystemID system, const ImageID& id, int itemIndex,
                     const Size& printSize, const Rect& trim, const Resolution& resolution,
                     int filterId, std::shared_ptr<GWPrintImageDataParam> gwParam, BitDepth depth,
                     std::shared_ptr<PrintPreProcessedImages> pre, ImageRotate rotate);
    // The placement's pre-processing (the item is made first, also for an
    // invalid image); false when it failed.
    bool createPrintPreImage(const PrintPreProcessingRequestParam& request,
                             std::shared_ptr<PrintPreProcessedImages>* out);

    // The started task, also for an image the root lacks; the callback gets
    // the image (null on failure, which is then reported) and userData on
    // the main thread.
    std::shared_ptr<common::ITask> createThumbnailAsync(ImageCacheSystemID system,
                                                        const ImageID& id, uint32_t width,
                                                        uint32_t height, Callback callback,
                                                        void* userData);
    std::shared_ptr<common::ITask>
    createPreviewAsync(ImageCacheSystemID system, const ImageID& id, int itemIndex, uint32_t width,
                       uint32_t height, Callback callback, void* userData,
                       std::shared_ptr<GWImageDataParam> gwParam) override;
    // Null for an image the root lacks or has marked invalid.
    std::shared_ptr<common::ITask> createHRPPreviewImageAsync(const ImageID& id,
                                                              const ImageSize& size, bool isHRP,
                                                              LRPSettingID lrpSetting,
                                                              IHRPCorrectionCallback* callback,
                                                              std::shared_ptr<void> userData);
    // From an item: reports a failure, then tells the caller. No lock.
    void HRPCorrectionFinished(ImResult result, const ImageID& id, bool isHRP, LRPSettingID level,
                               const std::shared_ptr<ImageData>& image, void* userData) override;

    void cancel(const ImageID& id, common::ITask* task) override;
    void cancelAll();
    // Some item still holds a task.
    bool isBusy();
    void stop();
    void releaseHandle(const ImageID& id, int itemIndex, ImageProcessingType type);
    // The zoom-scale flag of the setting the image's item would use; false
    // without item or image.
    bool getIsZoomScale(const ImageID& id, int itemIndex, RenderingMode mode) override;
    bool isPatternPrint() const;
    std::shared_ptr<ColorManagement> colorManagement() const;

    // The number of items made so far (one per image id asked for).
    size_t itemCount();

private:
    using Failure = void (IImageErrorHandler::*)(const ImageID&);
    struct AsyncUserData;
    struct HRPUserData;

    static void CreateImageCallback(std::shared_ptr<ImageData> image, void* userData);

    std::shared_ptr<ImageDataCreatorItem> getCreatorItem(const ImageID& id) const;
    std::shared_ptr<ImageDataCreatorItem> createCreatorItemIfNotExists(const ImageID& id);
    std::shared_ptr<ImageDataCreatorItem>
    createCreatorItemIfNotExistsOnlyValidImage(const ImageID& id);
    // Runs the request on the item of a valid image under the lock; reports
    // an empty result once the lock is let go.
    template <class Request>
    std::shared_ptr<ImageData> createImage(const ImageID& id, Failure failure, Request request);
    template <class Request>
    std::shared_ptr<common::ITask> createImageAsync(const ImageID& id, Callback callback,
                                                    void* userData, Failure failure,
                                                    Request request);
    // Reports one at a time, from whichever thread.
    void report(Failure failure, const ImageID& id) const;

    std::vector<std::shared_ptr<ImageDataCreatorItem>> items_;
    ImageManager* imageManager_;
    std::shared_ptr<common::QueuingTaskController> taskController_;
    std::shared_ptr<ImageAdjustSetting> imageAdjustSetting_;
    std::shared_ptr<ImageRoot> imageRoot_;
    std::shared_ptr<IImageErrorHandler> errorHandler_;
    IImageDataCreatorDelegate* delegate_;
    common::Mutex mutex_;
    mutable std::mutex reportMutex_;
};

} // namespace qmk::model
