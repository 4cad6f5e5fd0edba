// Holds one image for the print path, in memory or parked in a cache file of
// the user's temporary folder ("Marquetta/ImageCache") from which each band
// reads back only its own rows.
#pragma once

#include "qmk/common/ImageSize.h"
#include "qmk/image/ImageData.h"
#include "qmk/image/ImageRect.h"

#include <memory>

namespace qmk::model {

class ImageDataHolder {
public:
    // With exportToFile false holds the image itself; with true the
    // file-backed image exportImageDataFile makes of it (possibly none).
    ImageDataHolder(const std::shared_ptr<ImageData>& image, bool exportToFile);

    // Writes the image's bytes to a new cache file (created exclusively,
    // readable by this user only) and returns a file-backed image for it,
    // with the image's spec and size. The file is removed when the last
    // holder of the returned image lets go. Empty, with no file left behind,
    // when the image is already file-backed, a folder cannot be made or the
    // file cannot be written whole.
    static std::shared_ptr<ImageData> exportImageDataFile(const ImageData& image);

    // The held image; may be empty.
    std::shared_ptr<ImageData> imageData() const { return image_; }
    // Empty for an empty holder, else the held image's partImageData.
    std::shared_ptr<ImageData> partImageData(const ImageRect& rect) const;
    // The held image's size; the holder must not be empty.
    ImageSize imageSize_px() const;

private:
    std::shared_ptr<ImageData> image_;
};

} // namespace qmk::model
