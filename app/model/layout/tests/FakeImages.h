// An image root that holds real images, and the layout restarted on it.
#pragma once

#include "LayoutFixture.h"

#include "qmk/layout/Image.h"

#include <memory>
#include <vector>

namespace qmk::model {

struct ImagesRoot : FakeImageRoot {
    std::vector<std::shared_ptr<Image>> images;

    // An image with the given item ids; its id number is its position + 1.
    std::shared_ptr<Image> add(std::vector<int32_t> items, bool contrast = false,
                               int bitsPerChannel = 8) {
        std::vector<std::shared_ptr<ImageItem>> list;
        for (int32_t item : items) {
            list.push_back(std::make_shared<ImageItem>(item));
        }
        const auto number = static_cast<uint32_t>(images.size() + 1);
        auto image = std::make_shared<Image>(std::make_shared<ImageID>(number, 0),
                                             ImageSize(4000, 3000), std::move(list));
        ImageSetting setting;
        setting.setFilterState(kImageFilterContrastReproduction, contrast);
        image->setImageSetting(setting);
        image->setBitsPerChannel(bitsPerChannel);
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
    ImagesFixture() {
        startUp(*layout, images, modifier, printer);
    }
};

} // namespace qmk::model
