// Imports and deletes images, ends one use of an image, re-derives the main
// images and changes the trim rectangle of one use, with the preview rebuilt
// and the favourite made custom after a trim.
#pragma once

#include "qmk/core/document/IModelRelationManager.h"
#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/image/ImageID.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qmk::model {
class IFavoriteInitializer;
class IImageRootAccessor;
class IImageRootModifier;
class ILayoutModifier;
class ImageDataCreator;
class ImportFileData;
class Rect;
} // namespace qmk::model

namespace qmk::service {

class RenderUpdateService;

class ImageRootImageUpdateService {
public:
    // Owns the render service (may be null: a trim then rebuilds nothing);
    // the favourite may be null. The rest is not owned.
    ImageRootImageUpdateService(model::IModelRelationManager& relationManager,
                                model::ImageCacheSystemID cacheSystem,
                                const model::IImageRootAccessor& imageRoot,
                                model::IImageRootModifier& imageRootModifier,
                                model::ILayoutModifier& layout,
                                std::unique_ptr<RenderUpdateService> render,
                                std::shared_ptr<model::ImageDataCreator> imageDataCreator,
                                model::IFavoriteInitializer* favorite);
    ~ImageRootImageUpdateService();

    // The files' images without any use; the image root's result.
    MQTResult importImageFiles(const model::ImportFileData& files);
    void deleteImages(const std::vector<int>& imageNumbers);
    // One use ended, without a model operation.
    void removeImageCount(const model::ImageID& id, int32_t itemID);
    // The uses of the images that are no longer main images end, and the
    // layout goes back to its current layout; without a model operation.
    void updateMainImages();
    // False, changing nothing, when the image root refuses the rectangle;
    // otherwise the preview is rebuilt and the favourite becomes custom, even
    // for an equal rectangle. Without a model operation of its own.
    bool changeTrimRect(const model::ImageID& id, int32_t itemID, const model::Rect& trim);

private:
    model::IModelRelationManager& relationManager_;
    model::ImageCacheSystemID cacheSystem_;
    const model::IImageRootAccessor& imageRoot_;
    model::IImageRootModifier& imageRootModifier_;
    model::ILayoutModifier& layout_;
    std::unique_ptr<RenderUpdateService> render_;
    std::shared_ptr<model::ImageDataCreator> imageDataCreator_;
    model::IFavoriteInitializer* favorite_;
};

} // namespace qmk::service
