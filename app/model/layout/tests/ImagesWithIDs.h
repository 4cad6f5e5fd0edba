// Images that carry nothing but their id number (and perhaps one item), for
// the tests that only ask which images are still there.
#pragma once

#include "qmk/image/Image.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qmk::model {

inline std::shared_ptr<Image> imageWithID(int32_t id) {
    return Image::create(ImageID(id, 0), ImageSpec(), false);
}

// An image whose only item has the given number.
inline std::shared_ptr<Image> imageWithItem(int32_t id, int32_t item) {
    auto image = imageWithID(id);
    image->makeImageItemCount(item + 1, Rect());
    for (int32_t earlier = 0; earlier < item; ++earlier) {
        image->removeImageItem(earlier);
    }
    return image;
}

inline std::vector<std::shared_ptr<Image>> imagesWithIDs(std::initializer_list<int32_t> ids) {
    std::vector<std::shared_ptr<Image>> list;
    for (int32_t id : ids) {
        list.push_back(imageWithID(id));
    }
    return list;
}

} // namespace qmk::model
