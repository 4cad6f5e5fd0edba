// The image filter outside gallery-wrap mode: in LRP mode it hides every
// image whose HRP switch is off; otherwise every image passes.
#pragma once

#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/image/IImageFilter.h"

namespace qmk::model {

class MainImageFilter : public IImageFilter {
public:
    // Not owned; must outlive the filter.
    explicit MainImageFilter(const IColorManagementCorrectionAccessor& colorManagement)
        : colorManagement_(colorManagement) {}
    ~MainImageFilter() override;

    std::vector<std::shared_ptr<Image>>
    filterImages(const std::vector<std::shared_ptr<Image>>& images,
                 const IImageCorrectionSettingAccessor* accessor) const override;

private:
    const IColorManagementCorrectionAccessor& colorManagement_;
};

// The gallery-wrap filter (with the option) in gallery-wrap mode, else the
// main image filter.
class ImageFilterFactory {
public:
    static std::shared_ptr<IImageFilter>
    create(const IColorManagementCorrectionAccessor& colorManagement, bool galleryWrap,
           bool galleryWrapOption);
};

} // namespace qmk::model
