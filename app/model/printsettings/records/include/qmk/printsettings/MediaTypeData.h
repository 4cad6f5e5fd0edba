// One media type of the current printer.
#pragma once

#include "qmk/printsettings/MediaTypeDataBase.h"

#include <memory>

namespace qmk::model {

class MediaTypeData : public MediaTypeDataBase {
public:
    ~MediaTypeData() override = default;
    static std::shared_ptr<MediaTypeData> create();

    bool operator==(const MediaTypeData& other) const {
        return getId() == other.getId() && getName() == other.getName();
    }
    bool operator!=(const MediaTypeData& other) const { return !(*this == other); }
};

} // namespace qmk::model
