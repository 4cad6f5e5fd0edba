// The image root's shared state: its lists read through the root's readers.
#include "qmk/imagemodel/ImageRootContext.h"

#include "qmk/image/Image.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

namespace {

// Gives access to the master and main image lists through optional readers and builds the ID
// lookups on the master list. A reader that is not set is replaced by one static empty list,
// because the result is returned by reference and a temporary would dangle.
const ImageList& noImages() {
    static const ImageList empty;
    return empty;
}

} // namespace

const ImageList& ImageRootContext::master() const {
    return masterImages ? masterImages() : noImages();
}

const ImageList& ImageRootContext::main() const {
    return mainImages ? mainImages() : noImages();
}

std::shared_ptr<Image> ImageRootContext::findImage(const ImageID& id) const {
    for (const auto& image : master()) {
        if (image && image->hasImageID(id)) {
            return image;
        }
    }
    return nullptr;
}

// Entry i belongs to master image i: a null image or one without an ID gives a default ImageID
// instead of being dropped.
std::vector<ImageID> ImageRootContext::imageIDs() const {
    const ImageList& images = master();
    std::vector<ImageID> ids;
    ids.reserve(images.size());
    for (const auto& image : images) {
        const auto id = image ? image->getId() : nullptr;
        ids.push_back(id ? ImageID(*id) : ImageID());
    }
    return ids;
}

bool ImageRootContext::isGalleryWrap() const {
    return category != nullptr &&
           category->getCurrentLayoutCategoryTypeID() == kCategoryGalleryWrap;
}

} // namespace qmk::model
