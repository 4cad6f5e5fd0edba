// The images of image keys, as the platform's shared OSImageData handle (only
// declared here: this library never sees the toolkit). A presentation model
// that holds an OSImageData hands it on as it is; one that holds the core's
// image data needs the conversion the user interface installs at start-up
// (the image in the display's colour space, with whatever cache it keeps).
// It is installed before the first presentation model exists and called on
// the main thread only.
#pragma once

#include <functional>
#include <memory>

namespace qmk::model {
class ImageData;
}

namespace qmk::view_model {
class OSImageData;
}

namespace qmk::ui {

class QMKViewModelImages {
public:
    using Conversion = std::function<std::shared_ptr<view_model::OSImageData>(
        const std::shared_ptr<model::ImageData>& image)>;

    // Replaces the conversion; an empty one removes it.
    static void installConversion(Conversion conversion);
    // Null for an empty pointer, without a conversion, or when the
    // conversion gives none; otherwise what the conversion makes of it.
    static std::shared_ptr<view_model::OSImageData>
    imageWithImageData(const std::shared_ptr<model::ImageData>& image);
};

} // namespace qmk::ui
