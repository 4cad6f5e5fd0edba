// The thumbnail strip's pictures as the user interface draws them: an image
// of the core converted for the display, and the skin's images by name. The
// program installs one for its run (ThumbnailItemPresentationModel's image
// source). Main thread only.
#pragma once

#include "qmk/presentation/toolbar/IThumbnailImageSource.h"

#include <memory>
#include <string>

namespace qmk::ui {

class ThumbnailPictures : public view_model::IThumbnailImageSource {
public:
    std::shared_ptr<view_model::OSImageData>
    imageWithImageData(const std::shared_ptr<model::ImageData>& image) override;
    std::shared_ptr<view_model::OSImageData> imageNamed(const std::string& name) override;
};

} // namespace qmk::ui
