// The image root's start-up images from the delegate or the host.
#include "qmk/imagemodel/ImageRootStartUpEditor.h"

#include "qmk/common/Environment.h"
#include "qmk/image/Image.h"
#include "qmk/imagemodel/IImageRootDelegate.h"
#include "qmk/imagemodel/IImageRootImageManager.h"
#include "qmk/imagemodel/ImageRootImportEditor.h"

#include <string>
#include <utility>

namespace qmk::model {

// Fills the master list at start-up, asking the delegate first and the host's image manager
// second, the latter only when not standing alone. Images are collected in a local list and passed
// to context_ at the end, so a failed set-up leaves the master list alone.
bool ImageRootStartUpEditor::setupImages(bool standAlone, bool currentImageOnly) {
    ImageList images;
    bool result = false;
    if (delegate_ != nullptr) {
        result = delegate_->imageRootSetUpImages(root_, images);
        if (!result && !standAlone) {
            // A delegate that failed may already have added images, which would otherwise be mixed
            // with the host's.
            images.clear();
            result = setupHostImages(currentImageOnly, images);
        }
    } else if (!standAlone) {
        result = setupHostImages(currentImageOnly, images);
    }
    // Only the sizes are compared: with an equal number of images the present master list stays,
    // and the result is still true.
    if (result && images.size() != context_.master().size()) {
        context_.setMasterImages(std::move(images));
    }
    return result;
}

bool ImageRootStartUpEditor::setupHostImages(bool currentImageOnly, ImageList& images) const {
    const auto& imageManager = context_.imageManager;
    if (!imageManager) {
        return false;
    }
    unsigned int count = 0;
    if (!imageManager->getImageCount(&count)) {
        return false;
    }
    unsigned int current = 0;
    if (currentImageOnly && !imageManager->getCurrentIndex(&current)) {
        return false;
    }
    for (unsigned int index = 0; index < count; ++index) {
        std::string name;
        if (!imageManager->createImageName(index, &name)) {
            // Skipped images close up the list, so a position in it can differ from the host's
            // index.
            continue;
        }
        auto image = import_.createImage(index, name, std::string());
        if (!image) {
            continue;
        }
        // A folder hand-off's file that cannot be read is left out and named,
        // as File > Open leaves out and names such a file.
        if (image->getIsInvalid() &&
            Environment::launchAppType() == LaunchAppType::LightroomFolder) {
            leftOut_.push_back(name + ".tif");
            continue;
        }
        // With currentImageOnly the other images are still listed but get no item. For three
        // readable images and current 1, all three are kept and only the second gets an item.
        if (!image->getIsInvalid() && (!currentImageOnly || index == current)) {
            image->addImageItem();
        }
        images.push_back(std::move(image));
    }
    return true;
}

} // namespace qmk::model
