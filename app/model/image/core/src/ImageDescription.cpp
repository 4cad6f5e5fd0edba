// The description fixed at import: copies of a spec copy its photo
// information.
#include "qmk/image/ImageDescription.h"

#include <utility>

namespace qmk::model {

ImageSpec::ImageSpec(const ImageSpec& other)
    : name(other.name)
    , hrpAvailable(other.hrpAvailable)
    , lumeqAvailable(other.lumeqAvailable)
    , source(other.source)
    , exifInfo(other.exifInfo ? std::make_unique<ExifInfo>(*other.exifInfo) : nullptr)
    , resolution(other.resolution)
    , dataSpec(other.dataSpec) {}

ImageSpec& ImageSpec::operator=(const ImageSpec& other) {
    if (this != &other) {
        ImageSpec copy(other);
        *this = std::move(copy);
    }
    return *this;
}

} // namespace qmk::model
