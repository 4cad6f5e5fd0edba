/*
 * Routes the choice of a thumbnail by the current preview type: to an image in the whole preview,
 * to a split part in the print preview.
 */
#include "qmk/core/gallerywrap/TargetImageUpdateService.h"

#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/gallerywrap/IGalleryWrapAccessor.h"
#include "qmk/imagemodel/ThumbnailItem.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"

namespace qmk::service {

TargetImageUpdateService::TargetImageUpdateService(
    std::unique_ptr<GWImageRootImageUpdateService> images,
    const model::ILayoutCategoryAccessor& layoutCategory,
    const model::IGalleryWrapAccessor& galleryWrap)
    : images_(std::move(images))
    , layoutCategory_(layoutCategory)
    , galleryWrap_(galleryWrap) {}

TargetImageUpdateService::~TargetImageUpdateService() = default;

void TargetImageUpdateService::selectImage(const model::ThumbnailItem& item) {
    // The category is asked at each choice, so one object can outlive a change of category.
    if (!images_ ||
        layoutCategory_.getCurrentLayoutCategoryTypeID() != model::kCategoryGalleryWrap) {
        return;
    }
    const model::GWPreviewType type = galleryWrap_.gwPreviewType();
    if (type == model::kGWWholePreview) {
        // An item without an image id is ignored. Passing false keeps the position of an image
        // that is already the target.
        if (const auto id = item.getImageID()) {
            images_->selectCurrentImage(*id, false);
        }
    } else if (type == model::kGWPrintPreview) {
        images_->selectSplitImage(item.getSplitIndex());
    }
}

} // namespace qmk::service
