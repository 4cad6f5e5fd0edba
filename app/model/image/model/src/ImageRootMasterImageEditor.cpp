// The image root's master images and the main images made of them.
#include "qmk/imagemodel/ImageRootMasterImageEditor.h"

#include "qmk/image/IImageFilter.h"
#include "qmk/image/Image.h"

#include <algorithm>
#include <utility>

namespace qmk::model {

// Answers queries on the master list held by context_ and derives the main list from it.
// updateMainImages runs filter_ over the master images, or takes them all when there is no filter,
// and stores the outcome in context_. updateImageFilter swaps the filter and then does the same.
// Null entries are tolerated in both lists, and this count includes them.
unsigned int ImageRootMasterImageEditor::getImageCount() const {
    return static_cast<unsigned int>(context_.master().size());
}

bool ImageRootMasterImageEditor::hasImage(const ImageID& id) const {
    return context_.findImage(id) != nullptr;
}

std::shared_ptr<Image> ImageRootMasterImageEditor::getImage(const ImageID& id) const {
    return context_.findImage(id);
}

std::vector<ImageID> ImageRootMasterImageEditor::getImageIDs() const {
    return context_.imageIDs();
}

// An index out of range, a null entry and an image without an id all give a default ImageID, so
// the caller cannot tell them apart.
ImageID ImageRootMasterImageEditor::imageID(int index) const {
    const ImageList& images = context_.master();
    if (index < 0 || static_cast<size_t>(index) >= images.size()) {
        return ImageID();
    }
    const auto& image = images[static_cast<size_t>(index)];
    const auto id = image ? image->getId() : nullptr;
    return id ? ImageID(*id) : ImageID();
}

void ImageRootMasterImageEditor::setInvalidOfImageID(const ImageID& id) {
    if (const auto image = context_.findImage(id)) {
        image->setIsInvalid(true);
    }
}

ImageList ImageRootMasterImageEditor::mainImages() const {
    return context_.main();
}

ImageList ImageRootMasterImageEditor::getUnusedImages() const {
    const ImageList& master = context_.master();
    const ImageList& main = context_.main();
    ImageList unused;
    // Equal sizes are taken to mean that no image was filtered out, which skips the search. This
    // relies on the main list being drawn from the master list without repeats.
    if (master.size() == main.size()) {
        return unused;
    }
    for (const auto& image : master) {
        if (std::find(main.begin(), main.end(), image) == main.end()) {
            unused.push_back(image);
        }
    }
    return unused;
}

bool ImageRootMasterImageEditor::isInMainImages(const ImageID& id) const {
    const ImageList& main = context_.main();
    return std::any_of(main.begin(), main.end(), [&](const std::shared_ptr<Image>& image) {
        return image && image->hasImageID(id);
    });
}

bool ImageRootMasterImageEditor::updateMainImages() {
    auto filtered =
        filter_ ? filter_->filterImages(context_.master(), &correction_) : context_.master();
    // For gallery wrap the list is stored and true returned even if the same images come out, so
    // true does not prove a change here.
    if (context_.isGalleryWrap()) {
        for (const auto& image : filtered) {
            if (image) {
                image->makeGWImage();
            }
        }
        context_.setMainImages(std::move(filtered));
        return true;
    }
    // This compares pointers in order: a reordered list counts as changed, an edit inside an image
    // does not.
    if (filtered == context_.main()) {
        return false;
    }
    context_.setMainImages(std::move(filtered));
    return true;
}

bool ImageRootMasterImageEditor::updateImageFilter(std::shared_ptr<IImageFilter> filter) {
    filter_ = std::move(filter);
    return updateMainImages();
}

} // namespace qmk::model
