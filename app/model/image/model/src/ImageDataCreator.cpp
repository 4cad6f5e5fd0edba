// The image data creator: items per image, the lock, callbacks and failure
// reports.
#include "qmk/imagemodel/ImageDataCreator.h"

#include "qmk/common/Rect.h"
#include "qmk/common/TaskController.h"
#include "qmk/image/Image.h"
#include "qmk/image/ImageAdjustSetting.h"
#include "qmk/image/ImageProcessSetting.h"
#include "qmk/image/PrintPreProcessingRequestParam.h"
#include "qmk/imagemodel/IImageErrorHandler.h"
#include "qmk/imagemodel/ImageRoot.h"

#include <algorithm>

namespace qmk::model {

// What a queued thumbnail or preview carries back to the caller.
struct ImageDataCreator::AsyncUserData {
    // May be null; CreateImageCallback then skips the call but still reports a missing image.
    Callback callback;
    // Handed back to the callback as it came. The record does not own it, so the caller has to
    // keep it alive until the completion has run.
    void* userData;
    // Lets the static CreateImageCallback reach report. It is a plain pointer, so no completion
    // may run once the creator is gone; the destructor stops the queue for that reason.
    ImageDataCreator* creator;
    // A copy, because the reference given to createImageAsync may no longer exist when the task
    // completes.
    ImageID id;
    // Chosen when the request is made, so that one completion function serves both thumbnails and
    // previews.
    Failure failure;
};

// What a correction preview carries back to the caller.
struct ImageDataCreator::HRPUserData {
    // The caller's callback. The task itself is given the creator as its callback, and
    // HRPCorrectionFinished passes the result on to this one.
    IHRPCorrectionCallback* callback;
    // Shared ownership keeps the caller's data alive as long as the record; the callback receives
    // only the bare pointer.
    std::shared_ptr<void> userData;
};

// The manager and the delegate are kept as plain pointers and must outlive the creator. The root,
// the error handler and the delegate may be null and are tested before use.
ImageDataCreator::ImageDataCreator(ImageManager* manager,
                                   std::shared_ptr<ImageAdjustSetting> adjust,
                                   std::shared_ptr<ImageRoot> imageRoot,
                                   std::shared_ptr<IImageErrorHandler> errorHandler,
                                   IImageDataCreatorDelegate* delegate)
    : imageManager_(manager)
    , taskController_(std::make_shared<common::QueuingTaskController>(common::SwitchingMode::Sync,
                                                                      common::SwitchingMode::Async))
    , imageAdjustSetting_(std::move(adjust))
    , imageRoot_(std::move(imageRoot))
    , errorHandler_(std::move(errorHandler))
    , delegate_(delegate) {}

ImageDataCreator::~ImageDataCreator() {
    // Every queued completion reaches its item before the items go.
    taskController_->stop();
}

// ---- items ---------------------------------------------------------------------------------

std::shared_ptr<ImageDataCreatorItem> ImageDataCreator::getCreatorItem(const ImageID& id) const {
    // A linear search that returns null on a miss and creates nothing, so cancel, releaseHandle
    // and getIsZoomScale leave the list as it is. It takes no lock itself; its callers already
    // hold mutex_.
    const auto it = std::find_if(items_.begin(), items_.end(),
                                 [&](const auto& item) { return item->getImageID() == id; });
    return it == items_.end() ? nullptr : *it;
}

// Keeps at most one item per identifier, as long as the caller holds mutex_ across both the search
// and the insertion. Whether the image is valid, or known to the root at all, is not tested here.
std::shared_ptr<ImageDataCreatorItem>
ImageDataCreator::createCreatorItemIfNotExists(const ImageID& id) {
    if (auto found = getCreatorItem(id)) {
        return found;
    }
    IImageDataCreatorItemDelegate* itemDelegate =
        delegate_ ? delegate_->imageDataCreatorGetImageDataCreatorItemDelegate(*this) : nullptr;
    // The image is looked up once, now. The item keeps this pointer for later requests, and it is
    // null if there is no root or the root does not find the image. The task controller is the
    // same one for every item, so all images share one queue.
    auto item = std::make_shared<ImageDataCreatorItem>(
        imageManager_, imageAdjustSetting_, imageRoot_ ? imageRoot_->getImage(id) : nullptr, id,
        taskController_, itemDelegate);
    items_.push_back(item);
    return item;
}

// Yields null for an unknown or invalid image before an item is made. Synchronous thumbnails,
// previews and print images and the correction preview come through here; queued thumbnails and
// previews and the print pre-processing do not.
std::shared_ptr<ImageDataCreatorItem>
ImageDataCreator::createCreatorItemIfNotExistsOnlyValidImage(const ImageID& id) {
    const auto image = imageRoot_ ? imageRoot_->getImage(id) : nullptr;
    if (!image || image->getIsInvalid()) {
        return nullptr;
    }
    return createCreatorItemIfNotExists(id);
}

// Counts the images for which an item was made, not the images in the root: an image nobody has
// requested adds nothing.
size_t ImageDataCreator::itemCount() {
    common::MutexLock lock(mutex_, true);
    return items_.size();
}

// Calls the handler method that the pointer names. A missing handler or a null pointer makes this
// a no-op.
void ImageDataCreator::report(Failure failure, const ImageID& id) const {
    if (errorHandler_ && failure != nullptr) {
        // Failures can come from different threads; this lock lets them into the handler one at a
        // time. It is separate from mutex_, which createImage and createPrintImage have released
        // by the time they report.
        const std::lock_guard guard(reportMutex_);
        (errorHandler_.get()->*failure)(id);
    }
}

// ---- synchronous -----------------------------------------------------------------------------

template <class Request>
std::shared_ptr<ImageData> ImageDataCreator::createImage(const ImageID& id, Failure failure,
                                                         Request request) {
    std::shared_ptr<ImageData> result;
    {
        // The lock covers finding the item and the whole request, and ends before the report
        // below. ImageErrorHandler waits for the main thread, which could never answer if it were
        // itself waiting for mutex_.
        common::MutexLock lock(mutex_, true);
        const auto item = createCreatorItemIfNotExistsOnlyValidImage(id);
        // No item means an unknown or invalid image. That is not a new failure, so it returns
        // without a report.
        if (!item) {
            return nullptr;
        }
        result = request(*item);
    }
    if (!result) {
        report(failure, id);
    }
    return result;
}

std::shared_ptr<ImageData> ImageDataCreator::createThumbnail(ImageCacheSystemID system,
                                                             const ImageID& id, uint32_t width,
                                                             uint32_t height) {
    // The lambda may capture by reference because createImage runs it before returning.
    return createImage(
        id, &IImageErrorHandler::createThumbnailErrorOccurred,
        [&](ImageDataCreatorItem& item) { return item.createThumbnail(system, width, height); });
}

std::shared_ptr<ImageData> ImageDataCreator::createPreview(ImageCacheSystemID system,
                                                           const ImageID& id, int itemIndex,
                                                           uint32_t width, uint32_t height) {
    return createImage(id, &IImageErrorHandler::createPreviewImageErrorOccurred,
                       [&](ImageDataCreatorItem& item) {
                           return item.createPreview(system, itemIndex, width, height);
                       });
}

std::shared_ptr<ImageData> ImageDataCreator::createPrintImage(
    ImageCacheSystemID system, const ImageID& id, int itemIndex, const Size& printSize,
    const Rect& trim, const Resolution& resolution, int filterId,
    std::shared_ptr<GWPrintImageDataParam> gwParam, BitDepth depth,
    std::shared_ptr<PrintPreProcessedImages> pre, ImageRotate rotate) {
    // Negative sides become 0 before the cast. Without the clamp a width of -5 would turn into
    // 4294967291.
    const ImageSize size{static_cast<uint32_t>(std::max(0, printSize.getWidth())),
                         static_cast<uint32_t>(std::max(0, printSize.getHeight()))};
    const ImageRect rect{trim.getLeft(), trim.getTop(), trim.getWidth(), trim.getHeight()};
    std::shared_ptr<ImageDataCreatorItem> item;
    {
        // Unlike createImage, the lock is held only while the item is looked up. The shared
        // pointer keeps the item alive afterwards, so other requests and cancel are not held up
        // while the print image is made.
        common::MutexLock lock(mutex_, true);
        item = createCreatorItemIfNotExistsOnlyValidImage(id);
    }
    if (!item) {
        return nullptr;
    }
    bool profileUnreadable = false;
    auto result = item->createPrintImage(system, size, rect, resolution, itemIndex, filterId,
                                         gwParam, depth, pre, rotate, &profileUnreadable);
    // An unreadable printer profile is no fault of the image, so it is not reported; a report
    // would have the image marked invalid. The caller gets null in both cases.
    if (!result && !profileUnreadable) {
        report(&IImageErrorHandler::createPrintImageErrorOccurred, id);
    }
    return result;
}

bool ImageDataCreator::createPrintPreImage(const PrintPreProcessingRequestParam& request,
                                           std::shared_ptr<PrintPreProcessedImages>* out) {
    // Held through the whole pre-processing. A failure is told only by the return value and is not
    // passed to the error handler.
    common::MutexLock lock(mutex_, true);
    const auto item = createCreatorItemIfNotExists(request.imageID());
    return item && item->createPrintPreImage(request, out);
}

// ---- queued ------------------------------------------------------------------------------------

template <class Request>
std::shared_ptr<common::ITask>
ImageDataCreator::createImageAsync(const ImageID& id, Callback callback, void* userData,
                                   Failure failure, Request request) {
    // The lock covers only the item lookup and the queuing. The completion runs later, through
    // CreateImageCallback, without it.
    common::MutexLock lock(mutex_, true);
    const auto item = createCreatorItemIfNotExists(id);
    if (!item) {
        return nullptr;
    }
    auto record = std::make_shared<AsyncUserData>(
        AsyncUserData{callback, userData, this, ImageID(id), failure});
    // Converting to shared_ptr<void> keeps the deleter of AsyncUserData, so the record is
    // destroyed correctly by whoever drops the last reference, here the task that carries it.
    return request(*item, std::shared_ptr<void>(std::move(record)));
}

std::shared_ptr<common::ITask>
ImageDataCreator::createThumbnailAsync(ImageCacheSystemID system, const ImageID& id, uint32_t width,
                                       uint32_t height, Callback callback, void* userData) {
    // The caller's callback goes into the record, while the task is given CreateImageCallback,
    // which unpacks the record and calls the caller.
    return createImageAsync(id, callback, userData,
                            &IImageErrorHandler::createThumbnailErrorOccurred,
                            [&](ImageDataCreatorItem& item, std::shared_ptr<void> record) {
                                return item.createThumbnailAsync(
                                    system, width, height, &CreateImageCallback, std::move(record));
                            });
}

std::shared_ptr<common::ITask>
ImageDataCreator::createPreviewAsync(ImageCacheSystemID system, const ImageID& id, int itemIndex,
                                     uint32_t width, uint32_t height, Callback callback,
                                     void* userData, std::shared_ptr<GWImageDataParam> gwParam) {
    return createImageAsync(
        id, callback, userData, &IImageErrorHandler::createPreviewImageErrorOccurred,
        [&](ImageDataCreatorItem& item, std::shared_ptr<void> record) {
            return item.createPreviewAsync(system, itemIndex, width, height, &CreateImageCallback,
                                           std::move(record), gwParam);
        });
}

// The pointer must be an AsyncUserData made by createImageAsync, since the cast is unchecked. The
// caller hears of the result first, with a null image on failure, and the error handler after
// that.
void ImageDataCreator::CreateImageCallback(std::shared_ptr<ImageData> image, void* userData) {
    const auto* record = static_cast<const AsyncUserData*>(userData);
    if (record == nullptr) {
        return;
    }
    if (record->callback != nullptr) {
        record->callback(image, record->userData);
    }
    if (!image) {
        record->creator->report(record->failure, record->id);
    }
}

std::shared_ptr<common::ITask> ImageDataCreator::createHRPPreviewImageAsync(
    const ImageID& id, const ImageSize& size, bool isHRP, LRPSettingID lrpSetting,
    IHRPCorrectionCallback* callback, std::shared_ptr<void> userData) {
    common::MutexLock lock(mutex_, true);
    const auto item = createCreatorItemIfNotExistsOnlyValidImage(id);
    if (!item) {
        return nullptr;
    }
    // The creator goes to the task as callback and this record as its user data, so that a failure
    // can be reported before the caller is told.
    auto record = std::make_shared<HRPUserData>(HRPUserData{callback, std::move(userData)});
    return item->createHRPPreviewImageAsync(size, isHRP, lrpSetting, this,
                                            std::shared_ptr<void>(std::move(record)));
}

// Called by the item when a correction task ends without being cancelled. Here the report comes
// before the caller's callback, the reverse of CreateImageCallback.
void ImageDataCreator::HRPCorrectionFinished(ImResult result, const ImageID& id, bool isHRP,
                                             LRPSettingID level,
                                             const std::shared_ptr<ImageData>& image,
                                             void* userData) {
    // A successful result without an image counts as a failure too. The caller's callback still
    // runs, with the result and image unchanged.
    if (result != ImResult::Success || !image) {
        report(&IImageErrorHandler::createHRPPreviewImageErrorOccurred, id);
    }
    const auto* record = static_cast<const HRPUserData*>(userData);
    if (record != nullptr && record->callback != nullptr) {
        record->callback->HRPCorrectionFinished(result, id, isHRP, level, image,
                                                record->userData.get());
    }
}

// ---- tasks and the rest
// --------------------------------------------------------------------------

void ImageDataCreator::cancel(const ImageID& id, common::ITask* task) {
    common::MutexLock lock(mutex_, true);
    // An identifier without an item has no tasks, so nothing happens.
    if (const auto item = getCreatorItem(id)) {
        item->cancel(task);
    }
}

void ImageDataCreator::cancelAll() {
    common::MutexLock lock(mutex_, true);
    for (const auto& item : items_) {
        item->cancelAll();
    }
}

bool ImageDataCreator::isBusy() {
    common::MutexLock lock(mutex_, true);
    // With no items yet the answer is false.
    return std::any_of(items_.begin(), items_.end(),
                       [](const auto& item) { return item->hasTask(); });
}

// Stops the queue shared by all items. The destructor stops the controller again, so a second stop
// must do no harm.
void ImageDataCreator::stop() {
    taskController_->stop();
}

void ImageDataCreator::releaseHandle(const ImageID& id, int itemIndex, ImageProcessingType type) {
    common::MutexLock lock(mutex_, true);
    const auto item = getCreatorItem(id);
    // An item stays in items_ even if its image leaves the root, so the root is asked again before
    // any handle is released.
    if (item && imageRoot_ && imageRoot_->hasImage(id)) {
        item->releaseHandle(itemIndex, type);
    }
}

// Builds the processing setting afresh for the given item and mode just to read one flag. It is
// false if nothing was requested for the image before, if the root no longer has it, or if there
// is no setting.
bool ImageDataCreator::getIsZoomScale(const ImageID& id, int itemIndex, RenderingMode mode) {
    common::MutexLock lock(mutex_, true);
    const auto item = getCreatorItem(id);
    if (!item || !imageRoot_ || !imageRoot_->getImage(id)) {
        return false;
    }
    const auto setting = item->getImageProcessSetting(itemIndex, mode, BitDepth::None);
    return setting && setting->getIsZoomScale();
}

bool ImageDataCreator::isPatternPrint() const {
    return delegate_ != nullptr && delegate_->isPatternPrint();
}

// Taken from the common settings, not from those a delegate may supply for a single item.
std::shared_ptr<ColorManagement> ImageDataCreator::colorManagement() const {
    return imageAdjustSetting_ ? imageAdjustSetting_->colorManagement() : nullptr;
}

} // namespace qmk::model
