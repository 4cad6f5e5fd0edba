// What the image root and its editors share: the neighbours the root is
// started up with, where its two image lists are read and how they are set.
// The root fills the readers and setters with its stored properties (setting
// the master list announces it, and the root's hook then derives the main
// images); a test hands an editor a context over lists of its own.
#pragma once

#include "qmk/image/ImageID.h"

#include <functional>
#include <memory>
#include <vector>

namespace qmk::model {

class IImageRootImageManager;
class ILayoutCategoryAccessor;
class Image;

using ImageList = std::vector<std::shared_ptr<Image>>;

struct ImageRootContext {
    // Images at most, and items per image at most.
    static constexpr unsigned int kMaxImageCount = 100;
    static constexpr unsigned int kMaxCountPerImage = 100;

    // ---- neighbours; each may be null until the start-up
    std::shared_ptr<IImageRootImageManager> imageManager;
    // Not owned.
    const ILayoutCategoryAccessor* category = nullptr;

    // ---- the root's lists at the time of asking
    // Every image in the order obtained.
    std::function<const ImageList&()> masterImages;
    // The images the filter lets through.
    std::function<const ImageList&()> mainImages;
    std::function<void(ImageList)> setMasterImages;
    std::function<void(ImageList)> setMainImages;

    // Empty while no reader is set.
    const ImageList& master() const;
    const ImageList& main() const;
    // The first master image with that number; null when there is none.
    std::shared_ptr<Image> findImage(const ImageID& id) const;
    // The master images' identifiers in order; unset for an image without one.
    std::vector<ImageID> imageIDs() const;
    // The layout category is gallery wrap; false without a category accessor.
    bool isGalleryWrap() const;
};

} // namespace qmk::model
