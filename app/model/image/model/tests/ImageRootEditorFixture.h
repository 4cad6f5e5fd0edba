// The image root's editors on their own: a context over image lists the test
// owns (no root behind them, so nothing derives the main images), with the
// test image manager, counting how often each list is set.
#pragma once

#include "ImageModelFixture.h"

#include "qmk/image/Image.h"
#include "qmk/imagemodel/ImageRootContext.h"

#include <memory>
#include <string>
#include <utility>

namespace qmk::model::testing {

struct BareImageLists {
    ImageList master;
    ImageList main;
    int masterSets = 0;
    int mainSets = 0;
    std::shared_ptr<TestImageManager> manager = std::make_shared<TestImageManager>();
    ImageRootContext context;

    BareImageLists() {
        context.imageManager = manager;
        context.masterImages = [this]() -> const ImageList& { return master; };
        context.mainImages = [this]() -> const ImageList& { return main; };
        context.setMasterImages = [this](ImageList images) {
            master = std::move(images);
            ++masterSets;
        };
        context.setMainImages = [this](ImageList images) {
            main = std::move(images);
            ++mainSets;
        };
    }

    // A new image of 640 x 480 pixels at 300 dpi with a new number and that
    // many items, put at the end of the master list without counting as a
    // set.
    std::shared_ptr<Image> hold(const std::string& name = "held.jpg", int items = 0,
                                bool hrpAvailable = false) {
        ImageSpec spec;
        spec.name = name;
        spec.hrpAvailable = hrpAvailable;
        spec.dataSpec = ImageDataSpec{ColorFormat::RGB, 640, 480, BitDepth::Bits8, {}};
        spec.resolution = Resolution{300000, 300000};
        auto image =
            Image::create(*ImageID::create(static_cast<uint32_t>(master.size())), spec, false);
        for (int i = 0; i < items; ++i) {
            image->addImageItem();
        }
        master.push_back(image);
        return image;
    }
    ImageID idOf(size_t index) const { return *master.at(index)->getId(); }
};

} // namespace qmk::model::testing
