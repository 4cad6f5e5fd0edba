// Decides which of the image root's images the rest of the application
// works with (the main images).
#pragma once

#include <memory>
#include <vector>

namespace qmk::model {

class Image;
class IImageCorrectionSettingAccessor;

class IImageFilter {
public:
    virtual ~IImageFilter() = default;
    // The images let through, in input order; accessor is the image root.
    virtual std::vector<std::shared_ptr<Image>>
    filterImages(const std::vector<std::shared_ptr<Image>>& images,
                 const IImageCorrectionSettingAccessor* accessor) const = 0;
};

} // namespace qmk::model
