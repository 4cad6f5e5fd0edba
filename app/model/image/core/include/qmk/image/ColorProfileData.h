// The ICC profile of an image: its bytes, or the path of a profile file.
#pragma once

#include "qmk/image/DataStore.h"

#include <cstdint>

namespace qmk::model {

class ColorProfileData : public DataStore {
public:
    // No profile: an empty memory store.
    ColorProfileData()
        : DataStore(static_cast<const std::uint8_t*>(nullptr), 0) {}
    using DataStore::DataStore;
};

} // namespace qmk::model
