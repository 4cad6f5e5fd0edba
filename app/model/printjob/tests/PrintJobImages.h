// An image root double holding real images by id, with the slots that show
// them.
#pragma once

#include "qmk/common/Size100mm.h"
#include "qmk/image/IImageRootAccessor.h"
#include "qmk/image/Image.h"
#include "qmk/layout/ImageSlotInfo.h"
#include "qmk/layout/TextSlotInfo.h"

#include <map>
#include <memory>
#include <string>

namespace qmk::model::testing {

// Only getImage and imageSize look at the stored images; the other overrides give fixed answers.
// Code that lists or counts images through this root therefore sees none, even after add.
struct PrintJobImages : IImageRootAccessor {
    // Keyed by the first number of the ImageID alone, so the second plays no part in a lookup.
    // Adding an id again replaces its image.
    std::map<int32_t, std::shared_ptr<Image>> images;

    // An image of w x h pixels at dpi with one item; trim all zero: untrimmed.
    std::shared_ptr<Image> add(int32_t id, uint32_t w, uint32_t h, uint32_t dpi = 254,
                               const Rect& trim = Rect()) {
        ImageSpec spec;
        spec.name = "image" + std::to_string(id) + ".jpg";
        spec.dataSpec.width = w;
        spec.dataSpec.height = h;
        // Resolution is held in thousandths of a dot per inch, so the default becomes 254000. At
        // 254 dpi a pixel is 0.1 mm, and 400 pixels measure 40 mm.
        spec.resolution = Resolution{dpi * 1000, dpi * 1000};
        auto image = Image::create(ImageID(id, 0), spec, false);
        // Creates item 0, the one that slot refers to.
        image->makeImageItemCount(1, trim);
        images[id] = image;
        return image;
    }
    // A slot at rect showing item 0 of image id (0: no image).
    static std::shared_ptr<ImageSlotInfo> slot(const Rect& rect, int32_t id, bool inscribed = false,
                                               ImageRotate rotate = 0,
                                               std::shared_ptr<TextSlotInfo> photoInfo = nullptr) {
        // An id of 0 gives the slot a null id set, so 0 cannot serve as the id of a stored image
        // that a slot should show.
        auto idSet = id ? std::make_shared<ImageIDSet>(ImageID(id, 0), 0) : nullptr;
        return ImageSlotInfo::create(Rect::create(rect), true, rotate, inscribed, idSet,
                                     std::move(photoInfo));
    }

    std::shared_ptr<Image> getImage(const ImageID& id) const override {
        // An unknown id answers null, which is how a test plays an image that was lost.
        auto it = images.find(id.getId());
        return it == images.end() ? nullptr : it->second;
    }
    bool imageSize(const ImageID& id, ImageSize* size) const override {
        auto image = getImage(id);
        // On failure the caller's size is left untouched.
        if (!image || !size) {
            return false;
        }
        *size = image->imageSize();
        return true;
    }
    bool imageName(const ImageID&, std::string*) const override { return false; }
    ImageID imageID(int) const override { return ImageID(); }
    // A size of 0 x 0 rather than null, for known and unknown ids alike.
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID&) const override {
        return Size100mm::create(0, 0);
    }
    bool imageResolution(const ImageID&, uint32_t*, uint32_t*) const override { return false; }
    bool imageTrimRect(const ImageID&, int, Rect*) const override { return false; }
    std::vector<std::shared_ptr<Image>> mainImages() const override { return {}; }
    bool getImageItemSize(const ImageID&, int, ImageSize*) const override { return false; }
    bool getImageName(const ImageID&, std::string*) const override { return false; }
    bool imageFilterState(const ImageID&, ImageSettingFilterType) const override { return false; }
    int getColorSpace(const ImageDataSpec&, std::string*) const override { return 3; }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    std::vector<int> getImageItemIDs(const ImageID&) const override { return {}; }
    // Reports failure and leaves the stored images as they are.
    bool removeImageCount(const ImageID&, int) override { return false; }
    bool canCountUpImage(const ImageID&, unsigned) const override { return false; }
    int getImageCount(const ImageID&) const override { return -1; }
    std::vector<std::shared_ptr<Image>> getUnusedImages() const override { return {}; }
    bool isEqualCurrentImageID(const ImageID&) const override { return false; }
};

} // namespace qmk::model::testing
