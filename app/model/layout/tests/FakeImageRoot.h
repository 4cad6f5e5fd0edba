// An image-root double that knows the full size of a few images.
#pragma once

#include "qmk/common/Size.h"
#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"

#include <map>
#include <string>
#include <utility>

namespace qmk::model {

// A test fills sizes and names by id number and may point trims at a map that it keeps alive
// itself. Lookups use getId() alone, so two ImageIDs that share that number get the same answer.
// Queries that none of these maps back return a constant, whatever the test has set up.
struct FakeImageRoot : IImageRootAccessor {
    std::map<int32_t, Size> sizes;
    std::map<int32_t, std::string> names;
    // The trim rectangles by image id and item, when set: the items it
    // knows, an untrimmed one with an empty rectangle (a modifier's store).
    const std::map<std::pair<int32_t, int>, Rect>* trims = nullptr;

    // Fails even for an id listed in sizes; only originalImageSize_100mm reads that map.
    bool imageSize(const ImageID&, ImageSize*) const override { return false; }
    // An unknown id or a null name returns false and leaves the caller's string as it was.
    bool imageName(const ImageID& id, std::string* name) const override {
        auto it = names.find(id.getId());
        if (it == names.end() || !name) {
            return false;
        }
        *name = it->second;
        return true;
    }
    ImageID imageID(int) const override { return ImageID(); }
    // An id without an entry yields a 0 x 0 object rather than null, so the result can be
    // dereferenced. Numbers pass through unscaled: sizes[7] = Size(8000, 4000) comes back as 8000
    // x 4000.
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const override {
        auto it = sizes.find(id.getId());
        return it == sizes.end() ? Size100mm::create(0, 0)
                                 : Size100mm::create(it->second.getWidth(), it->second.getHeight());
    }
    bool imageResolution(const ImageID&, uint32_t*, uint32_t*) const override { return false; }
    // True means the item is known, even when its rectangle is empty. The key needs both parts: an
    // entry for {7, 0} does not answer for item 1 of image 7.
    bool imageTrimRect(const ImageID& id, int item, Rect* result) const override {
        if (!trims) {
            return false;
        }
        const auto it = trims->find({id.getId(), item});
        if (it == trims->end() || !result) {
            return false;
        }
        *result = it->second;
        return true;
    }
    std::vector<std::shared_ptr<Image>> mainImages() const override { return {}; }
    bool getImageItemSize(const ImageID&, int, ImageSize*) const override { return false; }
    std::shared_ptr<Image> getImage(const ImageID&) const override { return nullptr; }
    // Goes through the virtual imageName, so a derived double that overrides that one changes
    // both.
    bool getImageName(const ImageID& id, std::string* name) const override {
        return imageName(id, name);
    }
    bool imageFilterState(const ImageID&, ImageSettingFilterType) const override { return false; }
    int getColorSpace(const ImageDataSpec&, std::string*) const override { return 3; }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    std::vector<int> getImageItemIDs(const ImageID&) const override { return {}; }
    bool removeImageCount(const ImageID&, int) override { return false; }
    bool canCountUpImage(const ImageID&, unsigned) const override { return false; }
    int getImageCount(const ImageID&) const override { return -1; }
    std::vector<std::shared_ptr<Image>> getUnusedImages() const override { return {}; }
    bool isEqualCurrentImageID(const ImageID&) const override { return false; }
};

} // namespace qmk::model
