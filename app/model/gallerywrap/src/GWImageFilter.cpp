// The gallery-wrap image filter.
#include "qmk/gallerywrap/GWImageFilter.h"

#include "qmk/image/GWImageInfo.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/image/Image.h"

#include <algorithm>
#include <iterator>

namespace qmk::model {

GWImageFilter::~GWImageFilter() = default;

// Outside whole preview at most one image comes back: the first kept one that is a target. An
// empty result means there was none.
std::vector<std::shared_ptr<Image>>
GWImageFilter::filterImages(const std::vector<std::shared_ptr<Image>>& images,
                            const IImageCorrectionSettingAccessor* accessor) const {
    std::vector<std::shared_ptr<Image>> kept;
    if (images.empty()) {
        return kept;
    }
    if (colorManagement_.isLRP()) {
        for (const auto& image : images) {
            if (!image) {
                continue;
            }
            const auto id = image->getId();
            // A missing accessor or id counts as a no. Images turned away also lose their target
            // mark, so this const method changes the images it is given.
            if (accessor && id && accessor->isHRPImage(*id)) {
                kept.push_back(image);
            } else {
                image->setIsGWTarget(false);
            }
        }
    } else {
        std::copy_if(images.begin(), images.end(), std::back_inserter(kept),
                     [](const auto& image) { return image != nullptr; });
    }
    if (wholePreview_) {
        auto orderOf = [](const std::shared_ptr<Image>& image) {
            const auto info = image->getGWImageInfo();
            return info ? info->order() : 0;
        };
        // The sort is stable, so images of equal order, including the 0 used when there is no
        // info, keep their input order.
        std::stable_sort(kept.begin(), kept.end(),
                         [&](const auto& a, const auto& b) { return orderOf(a) < orderOf(b); });
        return kept;
    }
    for (const auto& image : kept) {
        if (image->isGWTarget()) {
            return {image};
        }
    }
    return {};
}

} // namespace qmk::model
