// The photo information the text slots print, read from the image root: the
// image's name and the ten texts of its EXIF summary.
#pragma once

#include "qmk/layoutgen/ImagePhotoInfo.h"

namespace qmk::model {

class IImageRootAccessor;

class ImageRootPhotoInfoReader : public IPhotoInfoReader {
public:
    // Not owned; must outlive the reader.
    explicit ImageRootPhotoInfoReader(const IImageRootAccessor& root)
        : root_(root) {}

    std::optional<ImagePhotoInfo> photoInfo(const ImageID& id) const override;

private:
    const IImageRootAccessor& root_;
};

} // namespace qmk::model
