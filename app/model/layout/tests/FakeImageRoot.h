// An image-root double that knows the full size of a few images.
#pragma once

#include "qmk/layout/IImageRootAccessor.h"
#include "qmk/layout/Image.h"
#include "qmk/common/Size100mm.h"

#include <map>
#include <string>

namespace qmk::model {

struct FakeImageRoot : IImageRootAccessor {
    std::map<int32_t, Size> sizes;
    std::map<int32_t, std::string> names;

    ImageID imageID(int) const override { return ImageID(); }
    std::shared_ptr<Image> getImage(const ImageID&) const override { return nullptr; }
    std::vector<std::shared_ptr<Image>> mainImages() const override { return {}; }
    void imageName(const ImageID& id, std::string* name) const override {
        if (auto it = names.find(id.getId()); it != names.end() && name) {
            *name = it->second;
        }
    }
    std::vector<ImageID> getImageIDs() const override { return {}; }
    std::vector<int> getImageItemIDs(const ImageID&) const override { return {}; }
    bool removeImageCount(const ImageID&, int) const override { return false; }
    std::shared_ptr<Size100mm> originalImageSize_100mm(const ImageID& id) const override {
        auto it = sizes.find(id.getId());
        return it == sizes.end() ? Size100mm::create(0, 0)
                                 : Size100mm::create(it->second.getWidth(), it->second.getHeight());
    }
    bool imageTrimRect(const ImageID&, int, Rect*) const override { return false; }
};

} // namespace qmk::model
