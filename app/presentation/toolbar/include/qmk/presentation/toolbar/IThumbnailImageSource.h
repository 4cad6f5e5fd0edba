// Where the thumbnail strip's cells get their platform images: the picture
// of a thumbnail and the named icons of the application's bundle (the
// gallery-wrap split icons). The user interface installs one with
// ThumbnailItemPresentationModel::setImageSource; without one the cells get
// no image.
#pragma once

#include "qmk/image/ImageData.h"

#include <memory>
#include <string>

namespace qmk::view_model {

// The platform image of the user interface, held here only by pointer.
class OSImageData;

class IThumbnailImageSource {
public:
    virtual ~IThumbnailImageSource() = default;
    // A new platform image of the picture; null when none can be made.
    virtual std::shared_ptr<OSImageData>
    imageWithImageData(const std::shared_ptr<model::ImageData>& image) = 0;
    // The bundle image of that name; null when there is none.
    virtual std::shared_ptr<OSImageData> imageNamed(const std::string& name) = 0;
};

} // namespace qmk::view_model
