// Rebuilds the thumbnail strip from a list of images, as one model operation,
// with the gallery wrap's preview type and image split count.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {
class IGalleryWrapAccessor;
class IThumbnailModifier;
class Image;
class ImageDataCreator;
} // namespace qmk::model

namespace qmk::service {

class ThumbnailUpdateService {
public:
    // None is owned.
    ThumbnailUpdateService(model::IModelRelationManager& relationManager,
                           model::ImageCacheSystemID cacheSystem,
                           model::IThumbnailModifier& thumbnail,
                           const model::IGalleryWrapAccessor& galleryWrap);

    // One item per image, or per split in the gallery-wrap category; the
    // whole preview lists the images. recreate makes every item anew.
    void updateImages(const std::vector<std::shared_ptr<model::Image>>& images,
                      std::shared_ptr<model::ImageDataCreator> creator, model::TypeID category,
                      bool recreate);
    // Marks the thumbnail at the position, without a model operation.
    void setPrintTarget(int position, bool on);

private:
    model::IModelRelationManager& relationManager_;
    model::ImageCacheSystemID cacheSystem_;
    model::IThumbnailModifier& thumbnail_;
    const model::IGalleryWrapAccessor& galleryWrap_;
};

} // namespace qmk::service
