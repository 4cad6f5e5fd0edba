/*
 * Brings the thumbnails in line with a list of images, adding the gallery wrap preview state and
 * split count that the caller does not pass. The image update runs as a model operation, while the
 * print target switch goes straight to the thumbnail modifier.
 */
#include "qmk/core/image/ThumbnailUpdateService.h"

#include "qmk/gallerywrap/IGWFrameSettingAccessor.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/Thumbnail.h"

namespace qmk::service {

ThumbnailUpdateService::ThumbnailUpdateService(model::IModelRelationManager& relationManager,
                                               model::ImageCacheSystemID cacheSystem,
                                               model::IThumbnailModifier& thumbnail,
                                               const model::IGalleryWrapAccessor& galleryWrap)
    : relationManager_(relationManager)
    , cacheSystem_(cacheSystem)
    , thumbnail_(thumbnail)
    , galleryWrap_(galleryWrap) {}

void ThumbnailUpdateService::updateImages(const std::vector<std::shared_ptr<model::Image>>& images,
                                          std::shared_ptr<model::ImageDataCreator> creator,
                                          model::TypeID category, bool recreate) {
    // Captures the parameters by reference, so the operation has to run before this method
    // returns.
    relationManager_.operateModel([&] {
        const bool wholePreview = static_cast<int>(galleryWrap_.gwPreviewType()) == 0;
        const auto* frameSetting = galleryWrap_.getFrameSettingAccessor();
        // With no frame setting accessor the split count falls back to 0.
        const int splitCount = frameSetting ? frameSetting->getCurrentImageSplitCount() : 0;
        thumbnail_.updateImges(cacheSystem_, images, creator, category, wholePreview, splitCount,
                               recreate);
        // Success is reported whatever the update did, as its outcome is not examined here.
        return MQTResult::Success;
    });
}

void ThumbnailUpdateService::setPrintTarget(int position, bool on) {
    thumbnail_.setPrintTarget(position, on);
}

} // namespace qmk::service
