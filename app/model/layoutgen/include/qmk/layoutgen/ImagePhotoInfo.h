// The texts of one image that its photo information can print, and the
// reader that supplies them (implemented over the image root by the image
// model).
#pragma once

#include "qmk/image/ImageID.h"

#include <optional>
#include <string>

namespace qmk::model {

struct ImagePhotoInfo {
    std::string name;
    // False when the image has no EXIF summary; the fields below are empty then.
    bool hasExifSummary = false;
    std::string date;
    std::string model;
    std::string lens;
    std::string mode;
    std::string timeValue;
    std::string apertureValue;
    std::string exposureValue;
    std::string iso;
    std::string whiteBalance;
    std::string pictureStyle;
};

class IPhotoInfoReader {
public:
    virtual ~IPhotoInfoReader() = default;
    // Nothing when the image root holds no image with that id.
    virtual std::optional<ImagePhotoInfo> photoInfo(const ImageID& id) const = 0;
};

} // namespace qmk::model
