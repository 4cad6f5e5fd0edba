// Taking images out of the image root with their caches, and clearing the
// caches of every master image.
#pragma once

#include "qmk/image/ImageCacheSystemID.h"
#include "qmk/imagemodel/ImageRootContext.h"

#include <functional>
#include <vector>

namespace qmk::model {

class IImageRootImageManager;

class ImageRootDeletionEditor {
public:
    // The context outlives the editor.
    explicit ImageRootDeletionEditor(const ImageRootContext& context)
        : context_(context) {}

    // For each number of a master image: its caches in that system cleared,
    // then every image with its identifier removed, one change of the master
    // list per number. Unknown numbers are skipped; a deleted number is never
    // given again.
    void deleteImages(ImageCacheSystemID cacheSystem, const std::vector<int>& numbers);
    // Every cached stage, the preview levels, or the gallery-wrap effect
    // images of every master image in that system; nothing without an image
    // manager.
    void clearCacheAll(ImageCacheSystemID cacheSystem);
    void clearPreviewCache(ImageCacheSystemID cacheSystem);
    void releaseGWEffectImageCacheAll(ImageCacheSystemID cacheSystem);

private:
    // Calls clear with the image manager for each master image's identifier.
    void
    forEachImage(const std::function<void(IImageRootImageManager&, const ImageID&)>& clear) const;

    const ImageRootContext& context_;
};

} // namespace qmk::model
