// Lets another owner than the host supply an image root's start-up images
// (the pattern-print window fills its own root with a copy of the image in
// the main window's current slot).
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {

class Image;
class ImageRoot;

class IImageRootDelegate {
public:
    virtual ~IImageRootDelegate() = default;
    // Fills images; true when they are the start-up images.
    virtual bool imageRootSetUpImages(ImageRoot& root,
                                      std::vector<std::shared_ptr<Image>>& images) = 0;
};

// Told after files were imported into the image root.
class IImageRootObserver {
public:
    virtual ~IImageRootObserver() = default;
    virtual void onImageImportedIntoImageRoot() = 0;
};

} // namespace qmk::model
