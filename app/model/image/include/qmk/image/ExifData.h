// The APP1 EXIF segment of one image as the image sources deliver it.
#pragma once

#include "qmk/image/DataStore.h"
#include "qmk/image/ExifInfo.h"

#include <memory>

namespace qmk::model {

class ExifData : public DataStore {
public:
    using DataStore::DataStore;
    ~ExifData() override;

    // The photo information of the block; ten empty texts when the block is
    // missing, too short or not an EXIF block. A camera model found is
    // reported to usage analytics as "CameraName" of "FileLoad".
    std::unique_ptr<ExifInfo> createExifInfo() const;
};

} // namespace qmk::model
