// The image filter of the gallery-wrap mode: in LRP mode only the images
// switched to HRP take part; the whole preview shows them in their
// gallery-wrap order, any other preview only the target image.
#pragma once

#include "qmk/color/IColorManagementCorrectionAccessor.h"
#include "qmk/image/IImageFilter.h"

namespace qmk::model {

class GWImageFilter : public IImageFilter {
public:
    // wholePreview: the gallery wrap's preview type is 0.
    GWImageFilter(const IColorManagementCorrectionAccessor& colorManagement, bool wholePreview)
        : colorManagement_(colorManagement)
        , wholePreview_(wholePreview) {}
    ~GWImageFilter() override;

    // Images left out in LRP mode stop being the target.
    std::vector<std::shared_ptr<Image>>
    filterImages(const std::vector<std::shared_ptr<Image>>& images,
                 const IImageCorrectionSettingAccessor* accessor) const override;

private:
    const IColorManagementCorrectionAccessor& colorManagement_;
    bool wholePreview_;
};

} // namespace qmk::model
