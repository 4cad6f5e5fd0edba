// Failure reports carried over to the main thread.
#include "qmk/imagemodel/ImageErrorHandler.h"

#include "qmk/common/ThreadUtil.h"
#include "qmk/image/IImageRootModifier.h"

namespace qmk::model {

// Both are held weakly, so the handler keeps neither alive. Reports made before this call, or
// after the targets are gone, have no effect.
void ImageErrorHandler::initialize(const std::shared_ptr<IThumbnailImageCountResetter>& mediator,
                                   const std::shared_ptr<IImageRootModifier>& imageRoot) {
    mediator_ = mediator;
    imageRoot_ = imageRoot;
}

void ImageErrorHandler::createThumbnailErrorOccurred(const ImageID& id) {
    setInvalidSyncAndResetCountOfImageIDAsync(id);
}

void ImageErrorHandler::createPreviewImageErrorOccurred(const ImageID& id) {
    setInvalidSyncAndResetCountOfImageIDAsync(id);
}

void ImageErrorHandler::createHRPPreviewImageErrorOccurred(const ImageID& id) {
    setInvalidSyncAndResetCountOfImageIDAsync(id);
}

// Marks the image invalid without resetting the counts, as a print image failure does.
void ImageErrorHandler::createCacheImageErrorOccurred(const ImageID& id) {
    setInvalidOfImageIDSync(id);
}

void ImageErrorHandler::createPrintImageErrorOccurred(const ImageID& id) {
    setInvalidOfImageIDSync(id);
}

void ImageErrorHandler::printErrorOccurred(MQTResult result) {
    // A cancelled print is no failure, so the counts stay.
    if (result == MQTResult::Success || result == MQTResult::Cancel) {
        return;
    }
    resetThumbnailImageCountsIfNeedsAsync();
}

// The image is already marked when the count reset is queued, so the reset runs after the marking.
void ImageErrorHandler::setInvalidSyncAndResetCountOfImageIDAsync(const ImageID& id) {
    setInvalidOfImageIDSync(id);
    resetThumbnailImageCountsIfNeedsAsync();
}

void ImageErrorHandler::setInvalidOfImageIDSync(const ImageID& id) {
    // Waits for the main thread, so the image is marked by the time the caller continues.
    common::ThreadUtil::runSyncOnMainThread([imageRoot = imageRoot_, id = ImageID(id)] {
        if (const auto root = imageRoot.lock()) {
            root->setInvalidOfImageID(id);
        }
    });
}

void ImageErrorHandler::resetThumbnailImageCountsIfNeedsAsync() {
    // Runs later, so it captures a weak copy rather than this; the handler may be gone by then.
    common::ThreadUtil::runAsyncOnMainThread([mediator = mediator_] {
        if (const auto resetter = mediator.lock()) {
            resetter->resetThumbnailImageCountsIfNeeds();
        }
    });
}

} // namespace qmk::model
