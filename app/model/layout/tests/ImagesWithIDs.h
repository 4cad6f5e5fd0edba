// Images that carry nothing but their id number, for the tests that only ask
// which images are still there.
#pragma once

#include "qmk/layout/Image.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace qmk::model {

inline std::vector<std::shared_ptr<Image>> imagesWithIDs(std::initializer_list<int32_t> ids) {
    std::vector<std::shared_ptr<Image>> list;
    for (int32_t id : ids) {
        list.push_back(std::make_shared<Image>(std::make_shared<ImageID>(id, 0), ImageSize(),
                                               std::vector<std::shared_ptr<ImageItem>>{}));
    }
    return list;
}

} // namespace qmk::model
