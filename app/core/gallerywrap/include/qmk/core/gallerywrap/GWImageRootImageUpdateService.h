// Everything that concerns the gallery-wrap image: which image is wrapped
// (the target), its split parts and their print marks, the preview's image
// filter, the images' order, the image's rotation and its position under the
// frame set (scale and centre), which it keeps fitted whenever the image, its
// rotation or the frame settings change; and the gallery-wrap thumbnails.
#pragma once

#include "qmk/common/Point.h"
#include "qmk/common/Size.h"
#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageID.h"
#include "qmk/image/ImageItemSetting.h"

#include <memory>
#include <vector>

namespace qmk::model {
class IFavoriteInitializer;
class IColorManagementCorrectionAccessor;
class IGWImageRootModifier;
class IGalleryWrapAccessor;
class IGalleryWrapModifier;
class IImageRootAccessor;
class ILayoutCategoryAccessor;
class ImageDataCreator;
} // namespace qmk::model

namespace qmk::service {

class ThumbnailUpdateService;

class GWImageRootImageUpdateService {
public:
    // Owns the thumbnail service only; the favourite is told when a change
    // makes the current favourite custom.
    GWImageRootImageUpdateService(model::IModelRelationManager& relationManager,
                                  model::ImageCacheSystemID cacheSystem,
                                  const model::IImageRootAccessor& imageRoot,
                                  model::IGWImageRootModifier& imageRootModifier,
                                  model::IGalleryWrapModifier& galleryWrapModifier,
                                  const model::IGalleryWrapAccessor& galleryWrap,
                                  std::unique_ptr<ThumbnailUpdateService> thumbnails,
                                  std::shared_ptr<model::ImageDataCreator> imageDataCreator,
                                  const model::ILayoutCategoryAccessor& layoutCategory,
                                  model::IFavoriteInitializer& favorite);
    ~GWImageRootImageUpdateService();
    GWImageRootImageUpdateService(const GWImageRootImageUpdateService&) = delete;
    GWImageRootImageUpdateService& operator=(const GWImageRootImageUpdateService&) = delete;

    // Makes the image the target, as one model operation. Re-selecting the
    // target without reposition keeps the user's position and only re-fits
    // the scale; another image, or reposition, gets the default position and
    // all its split parts as print targets. An unknown or invalid image
    // leaves the frame set without an image.
    void selectCurrentImage(const model::ImageID& id, bool reposition);
    // Split parts count from 0, frames from 1.
    void selectSplitImage(int splitIndex);
    void setPrintTarget(int splitIndex, bool on);
    void changeImageFilter(const model::IColorManagementCorrectionAccessor& colorManagement,
                           bool galleryWrap);
    void sortImages(std::vector<std::shared_ptr<model::ImageID>> ids);
    void changeFrameSetPosition(double scale, const model::Point& center);
    // The position of a newly chosen image: trim scales 1 and no rotation.
    void changeFrameSetPositionByChangeImage(double scale, const model::Point& center);
    // The position the image-edit window leaves: clamped to the image, with
    // the trim scales it gives; the current favourite becomes custom.
    void changeFrameSetPositionWithTrimRect(double scale, const model::Point& center);
    void rotateCurrentImage(model::RotateOperation operation);

    // Direct: meant to run inside another model operation.
    // Re-fits the target's scale to the frame set; nothing without a frame
    // set, a target or its gallery-wrap record.
    void updateCurrentImageScale();
    void updateSplitCount(bool keep);
    void releaseGWEffectImageCacheAll();
    void clearGWTargetAll();

    // The thumbnail service opens its own model operation.
    void updateThumbnailList(bool recreate);

    // The size the image must cover: the frames' circumscribed size for the
    // mirror, blur-mirror, white and black sides, the outer size (with the
    // wrapped sides) for image and blur; 0 x 0 without a frame set or setting.
    model::Size getFrameSetSize_100mm() const;
    // 1 without a frame setting.
    int getImageSplitCount() const;

private:
    void selectCurrentImageInOperation(const model::ImageID& id, bool reposition);

    model::IModelRelationManager& relationManager_;
    model::ImageCacheSystemID cacheSystem_;
    const model::IImageRootAccessor& imageRoot_;
    model::IGWImageRootModifier& imageRootModifier_;
    model::IGalleryWrapModifier& galleryWrapModifier_;
    const model::IGalleryWrapAccessor& galleryWrap_;
    std::unique_ptr<ThumbnailUpdateService> thumbnails_;
    std::shared_ptr<model::ImageDataCreator> imageDataCreator_;
    const model::ILayoutCategoryAccessor& layoutCategory_;
    model::IFavoriteInitializer& favorite_;
};

} // namespace qmk::service
