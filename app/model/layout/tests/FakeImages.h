// An image root that holds real images, and the layout restarted on it.
#pragma once

#include "LayoutFixture.h"

#include "qmk/image/Image.h"

#include <memory>
#include <vector>

namespace qmk::model {

struct ImagesRoot : FakeImageRoot {
    std::vector<std::shared_ptr<Image>> images;

    // An image of 4000 x 3000 pixels with the given items, numbered from 0
    // in order; its id number is its position + 1.
    std::shared_ptr<Image> add(std::vector<int32_t> items, bool contrast = false,
                               int bitsPerChannel = 8) {
        ImageSpec spec;
        spec.dataSpec.width = 4000;
        spec.dataSpec.height = 3000;
        spec.dataSpec.bitDepth = bitsPerChannel == 16 ? BitDepth::Bits16 : BitDepth::Bits8;
        const auto number = static_cast<int32_t>(images.size() + 1);
        auto image = Image::create(ImageID(number, 0), spec, false);
        for (size_t i = 0; i < items.size(); ++i) {
            image->addImageItem();
        }
        image->setFilterState(kImageFilterContrastReproduction, contrast);
        images.push_back(image);
        return image;
    }
    std::shared_ptr<Image> getImage(const ImageID& id) const override {
        for (const auto& image : images) {
            if (image->getId() && *image->getId() == id) {
                return image;
            }
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<Image>> mainImages() const override { return images; }
};

// The fixture's layout started again on an image root of the test's own.
struct ImagesFixture : Fixture {
    ImagesRoot images;
    ImagesFixture() { startUp(*layout, images, modifier, printer); }
};

} // namespace qmk::model
