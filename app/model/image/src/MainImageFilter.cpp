// The main image filter and the filter factory.
#include "qmk/image/MainImageFilter.h"

#include "qmk/gallerywrap/GWImageFilter.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/image/Image.h"

namespace qmk::model {

MainImageFilter::~MainImageFilter() = default;

// Narrows the list only in LRP mode, to the images the accessor reports as HRP; otherwise the list
// comes back as it was, null entries included.
std::vector<std::shared_ptr<Image>>
MainImageFilter::filterImages(const std::vector<std::shared_ptr<Image>>& images,
                              const IImageCorrectionSettingAccessor* accessor) const {
    if (images.empty() || !colorManagement_.isLRP()) {
        return images;
    }
    std::vector<std::shared_ptr<Image>> kept;
    for (const auto& image : images) {
        // A null image, a missing id or a null accessor counts as no match, so in LRP mode without
        // an accessor the result is empty.
        const auto id = image ? image->getId() : nullptr;
        if (accessor && id && accessor->isHRPImage(*id)) {
            kept.push_back(image);
        }
    }
    return kept;
}

std::shared_ptr<IImageFilter>
ImageFilterFactory::create(const IColorManagementCorrectionAccessor& colorManagement,
                           bool galleryWrap, bool galleryWrapOption) {
    // The option matters only in this branch.
    if (galleryWrap) {
        return std::make_shared<GWImageFilter>(colorManagement, galleryWrapOption);
    }
    return std::make_shared<MainImageFilter>(colorManagement);
}

} // namespace qmk::model
