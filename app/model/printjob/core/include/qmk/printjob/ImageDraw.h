// The drawing of one image slot: which image, its preview pixels and the
// part of them drawn, the slot rectangle on the paper (1/100 mm), rotation,
// opacity, drawing order and whether the image is fitted inside the slot.
// The draw also runs the request for its preview pixels through the image
// data creator and publishes the request's state in its RequestStatusInfo.
//
// Main thread for the preview's draws; the print path builds its own draws
// and never requests pixels for them.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/printjob/ImageRequestStatus.h"
#include "qmk/printjob/PrintJobPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <cstdint>
#include <memory>

namespace qmk::common {
class ITask;
} // namespace qmk::common

namespace qmk::model {

enum class RenderingMode : int32_t;
class GWImageDataParam;
class IPreviewImageCreator;
class ImageData;
class ImageID;
class Rect;
class RequestStatusInfo;

class ImageDrawBase : public Observable {
    QMK_MODEL_BASE(ImageDrawBase)
    QMK_PROPERTY(std::shared_ptr<ImageID>, ImageID, ImageDraw_ImageID)
    QMK_PROPERTY(std::shared_ptr<ImageData>, ImageData, ImageDraw_ImageData)
    QMK_PROPERTY(std::shared_ptr<Rect>, SrcRect, ImageDraw_SrcRect)
    QMK_PROPERTY(std::shared_ptr<Rect>, DstRect, ImageDraw_DstRect)
    QMK_PROPERTY(int, Alpha, ImageDraw_Alpha, 0)
    QMK_PROPERTY(ImageRotate, Rotate, ImageDraw_Rotate, 0)
    QMK_PROPERTY(int, ZIndex, ImageDraw_ZIndex, 0)
    QMK_PROPERTY(bool, IsInscribed, ImageDraw_IsInscribed, false)
    QMK_PROPERTY(ImageRequestStatus, RequestStatus, ImageDraw_RequestStatus,
                 ImageRequestStatus::NotRequested)
    QMK_PROPERTY(std::shared_ptr<RequestStatusInfo>, RequestStatusInfo, ImageDraw_RequestStatusInfo)
    QMK_PROPERTY(int, ImageItemId, ImageDraw_ImageItemId, 0)

public:
    ~ImageDrawBase() override = default;
    // Gives the draw its request status holder.
    void initialize() override;
};

class ImageDraw : public ImageDrawBase {
public:
    ImageDraw() = default;
    // A draw that only names its image, rotation and untrimmed source
    // rectangle (pixels of the full image); the layout's paper calculations
    // read no more.
    ImageDraw(std::shared_ptr<ImageID> imageID, ImageRotate rotate, const Rect& originalSrcRect);
    ImageDraw(const ImageDraw&) = delete;
    ImageDraw& operator=(const ImageDraw&) = delete;
    // Cancels a request still in flight, so no completion reaches a
    // destroyed draw.
    ~ImageDraw() override;

    // An empty draw.
    static std::shared_ptr<ImageDraw> create();
    // The rectangles are copied into new objects; the image id, the creator
    // and the item id are stored without announcement.
    static std::shared_ptr<ImageDraw>
    create(std::shared_ptr<ImageData> imageData, const Rect& originalSrcRect, const Rect& srcRect,
           const Rect& dstRect, bool isInscribed, int alpha, ImageRotate rotate, int zIndex,
           std::shared_ptr<ImageID> imageID, std::shared_ptr<IPreviewImageCreator> creator,
           int imageItemId);

    // Asks for preview pixels of that size; nothing without creator, image id
    // or with a zero side. A request still running is cancelled first.
    void createImageAsync(ImageCacheSystemID system, uint32_t width, uint32_t height);
    // The completion handed to the creator; userData is the draw.
    static void previewImageCreateFinished(std::shared_ptr<ImageData> imageData, void* userData);
    // Forgets the request in flight without cancelling it.
    void resetTask() { task_.reset(); }

    std::shared_ptr<Rect> getOriginalSrcRect() const { return originalSrcRect_; }
    void setOriginalSrcRect(std::shared_ptr<Rect> rect) { originalSrcRect_ = std::move(rect); }
    std::shared_ptr<GWImageDataParam> gwImageDataParam() const { return gwParam_; }
    void setGWImageDataParam(std::shared_ptr<GWImageDataParam> param) {
        gwParam_ = std::move(param);
    }
    std::shared_ptr<IPreviewImageCreator> imageDataCreator() const { return creator_; }

    // 90, 180 or 270 for rotations 1 to 3; 0 for any other.
    double getRotateValue() const;
    // A running request is shown with progress: always but for a back image
    // whose side effect is neither plain image nor mirror.
    bool needProgress() const;
    // May the print image be larger than its source; false without image id
    // or with a negative item id.
    bool checkZoomScale(RenderingMode mode) const;

private:
    std::shared_ptr<IPreviewImageCreator> creator_;
    std::weak_ptr<common::ITask> task_;
    std::shared_ptr<Rect> originalSrcRect_;
    std::shared_ptr<GWImageDataParam> gwParam_;
};

} // namespace qmk::model
