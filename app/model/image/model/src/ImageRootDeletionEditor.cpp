// The image root's deletion and cache clearing.
#include "qmk/imagemodel/ImageRootDeletionEditor.h"

#include "qmk/image/Image.h"
#include "qmk/imagemodel/IImageRootImageManager.h"

#include <algorithm>
#include <utility>

namespace qmk::model {

// Deletes master images by number together with their caches, or runs one kind of cache clearing
// over the IDs of the whole master list. The list itself changes only when a filtered copy is
// handed to setMasterImages. Without an image manager, deletion still edits the list, while the
// clearing methods do nothing.
void ImageRootDeletionEditor::deleteImages(ImageCacheSystemID cacheSystem,
                                           const std::vector<int>& numbers) {
    // Taken once, before anything is removed. For numbers {2, 2} the second 2 is still found here,
    // but findImage no longer knows it, so it is skipped.
    const auto ids = context_.imageIDs();
    for (int number : numbers) {
        const auto found = std::find_if(
            ids.begin(), ids.end(), [number](const ImageID& id) { return id.getId() == number; });
        if (found == ids.end() || !found->isValid() || !context_.findImage(*found)) {
            continue;
        }
        if (context_.imageManager) {
            context_.imageManager->clearCache(cacheSystem, *found);
        }
        auto images = context_.master();
        // Removes every image that has this ID, not just the first; null entries stay.
        std::erase_if(images, [&](const std::shared_ptr<Image>& image) {
            return image && image->hasImageID(*found);
        });
        if (images.size() < context_.master().size()) {
            context_.setMasterImages(std::move(images));
        }
    }
}

void ImageRootDeletionEditor::clearCacheAll(ImageCacheSystemID cacheSystem) {
    forEachImage([cacheSystem](IImageRootImageManager& manager, const ImageID& id) {
        manager.clearCache(cacheSystem, id);
    });
}

void ImageRootDeletionEditor::clearPreviewCache(ImageCacheSystemID cacheSystem) {
    forEachImage([cacheSystem](IImageRootImageManager& manager, const ImageID& id) {
        manager.clearPreviewCache(cacheSystem, id);
    });
}

void ImageRootDeletionEditor::releaseGWEffectImageCacheAll(ImageCacheSystemID cacheSystem) {
    forEachImage([cacheSystem](IImageRootImageManager& manager, const ImageID& id) {
        manager.clearGWEffectCache(cacheSystem, id);
    });
}

// A null master image still leads to a call, with a default ImageID.
void ImageRootDeletionEditor::forEachImage(
    const std::function<void(IImageRootImageManager&, const ImageID&)>& clear) const {
    if (!context_.imageManager) {
        return;
    }
    for (const auto& id : context_.imageIDs()) {
        clear(*context_.imageManager, id);
    }
}

} // namespace qmk::model
