/*
 * Fetches the preview picture of one image and keeps the drawing's state in step with it.
 * createImageAsync hands the creator a static callback with the raw object pointer; the callback
 * rescales the source rectangle to the delivered picture, stores the picture and marks the request
 * finished. The task is held only weakly, and a running one is cancelled before a new request and
 * on destruction.
 */
#include "qmk/printjob/ImageDraw.h"

#include "qmk/common/Rect.h"
#include "qmk/gallerywrap/GWImageDataParam.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageID.h"
#include "qmk/printjob/IPreviewImageCreator.h"
#include "qmk/printjob/RequestStatusInfo.h"

namespace qmk::model {

// Gives the draw its own status holder, which starts as NotRequested.
void ImageDrawBase::initialize() {
    setRequestStatusInfo(RequestStatusInfo::create());
}

ImageDraw::ImageDraw(std::shared_ptr<ImageID> imageID, ImageRotate rotate,
                     const Rect& originalSrcRect)
    : originalSrcRect_(Rect::create(originalSrcRect)) {
    setForSelfImageID(std::move(imageID));
    setForSelfRotate(rotate);
}

ImageDraw::~ImageDraw() {
    // The running task was given this object's raw address, so it is cancelled before the object
    // goes. lock() yields nothing once the task's owners have released it, and then there is
    // nothing to cancel.
    if (auto task = task_.lock()) {
        if (creator_ && getImageID()) {
            creator_->cancel(*getImageID(), task.get());
        }
    }
}

std::shared_ptr<ImageDraw> ImageDraw::create() {
    return qmk::createInstance<ImageDraw, ImageDrawBase>();
}

std::shared_ptr<ImageDraw>
ImageDraw::create(std::shared_ptr<ImageData> imageData, const Rect& originalSrcRect,
                  const Rect& srcRect, const Rect& dstRect, bool isInscribed, int alpha,
                  ImageRotate rotate, int zIndex, std::shared_ptr<ImageID> imageID,
                  std::shared_ptr<IPreviewImageCreator> creator, int imageItemId) {
    auto draw = create();
    draw->setImageData(std::move(imageData));
    // Kept apart from SrcRect because the callback computes SrcRect anew from it each time;
    // scaling SrcRect itself would add up over repeated requests.
    draw->originalSrcRect_ = Rect::create(originalSrcRect);
    draw->setSrcRect(Rect::create(srcRect));
    draw->setDstRect(Rect::create(dstRect));
    draw->setIsInscribed(isInscribed);
    draw->setAlpha(alpha);
    draw->setRotate(rotate);
    draw->setZIndex(zIndex);
    draw->setForSelfImageID(std::move(imageID));
    draw->creator_ = std::move(creator);
    draw->setForSelfImageItemId(imageItemId);
    return draw;
}

void ImageDraw::createImageAsync(ImageCacheSystemID system, uint32_t width, uint32_t height) {
    const auto id = getImageID();
    // Without a creator, an image ID or a real size nothing is requested, and a running task and
    // the status stay as they are.
    if (!creator_ || !id || width == 0 || height == 0) {
        return;
    }
    // An older request would deliver into the same properties, so it is cancelled before the new
    // one starts.
    if (auto running = task_.lock()) {
        creator_->cancel(*id, running.get());
        task_.reset();
    }
    task_ = creator_->createPreviewAsync(system, *id, getImageItemId(), width, height,
                                         &ImageDraw::previewImageCreateFinished, this, gwParam_);
    if (auto status = getRequestStatusInfo()) {
        status->setRequestStatus(ImageRequestStatus::Running);
    }
}

void ImageDraw::previewImageCreateFinished(std::shared_ptr<ImageData> imageData, void* userData) {
    if (!userData) {
        return;
    }
    auto* draw = static_cast<ImageDraw*>(userData);
    draw->resetTask();
    if (imageData) {
        const ImageDataSpec& source = imageData->imageDataSpec();
        const ImageSize& buffer = imageData->imageSize();
        // The scale is taken along the source's longer side; a square counts as portrait. A 6000 x
        // 4000 source delivered as 1500 x 1000 gives 1500 / 6000 = 0.25, so an original rectangle
        // at 600, 400 sized 3000 x 2000 becomes 150, 100 sized 750 x 500, fractions cut off. A
        // zero source size gives ratio 0 instead of a division by zero.
        const bool landscape = source.width > source.height;
        const double longer = static_cast<double>(landscape ? source.width : source.height);
        const double received = static_cast<double>(landscape ? buffer.width : buffer.height);
        const double ratio = longer == 0.0 ? 0.0 : received / longer;
        std::shared_ptr<Rect> src;
        if (!draw->gwParam_ || draw->gwParam_->imageType() == GWImageType::Whole) {
            const Rect original = draw->originalSrcRect_ ? *draw->originalSrcRect_ : Rect();
            src = Rect::create(static_cast<int32_t>(original.getLeft() * ratio),
                               static_cast<int32_t>(original.getTop() * ratio),
                               static_cast<int32_t>(original.getWidth() * ratio),
                               static_cast<int32_t>(original.getHeight() * ratio));
        } else {
            src = Rect::create();
        }
        draw->setSrcRect(src);
    }
    // Set after the source rectangle, so that the two match once the picture is in place. An empty
    // result is stored too and still ends as Finished, so that status alone does not mean there is
    // a picture.
    draw->setImageData(std::move(imageData));
    if (auto status = draw->getRequestStatusInfo()) {
        status->setRequestStatus(ImageRequestStatus::Finished);
    }
}

double ImageDraw::getRotateValue() const {
    switch (getRotate()) {
    case 1:
        return 90.0;
    case 2:
        return 180.0;
    case 3:
        return 270.0;
    default:
        return 0.0;
    }
}

// False only for a gallery-wrap Back part whose side effect is neither Image nor MirrorImage.
bool ImageDraw::needProgress() const {
    if (!gwParam_ || gwParam_->imageType() != GWImageType::Back) {
        return true;
    }
    const auto effect = gwParam_->frameSideEffectType();
    return effect == GWFrameSideEffectType::Image || effect == GWFrameSideEffectType::MirrorImage;
}

bool ImageDraw::checkZoomScale(RenderingMode mode) const {
    const auto id = getImageID();
    if (!id || getImageItemId() < 0 || !creator_) {
        return false;
    }
    return creator_->getIsZoomScale(*id, getImageItemId(), mode);
}

} // namespace qmk::model
