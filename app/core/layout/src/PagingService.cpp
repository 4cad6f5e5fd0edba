/*
 * Turns a previous or next request into the step that fits the category given at construction.
 * Categories up to kCategoryNesting go to the page service, while gallery wrap looks up the
 * neighbouring frame and selects its split image. For other categories, and where the needed
 * collaborator is null, a request does nothing.
 */
#include "qmk/core/layout/PagingService.h"

#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/layout/LayoutPageUpdateService.h"
#include "qmk/gallerywrap/GWFrameInfo.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"

namespace qmk::service {

PagingService::PagingService(model::TypeID category, const model::IGWFrameSetAccessor* frameSet,
                             std::unique_ptr<LayoutPageUpdateService> pages,
                             std::unique_ptr<GWImageRootImageUpdateService> images)
    : category_(category)
    , frameSet_(frameSet)
    , pages_(std::move(pages))
    , images_(std::move(images)) {}

PagingService::~PagingService() = default;

void PagingService::gotoPreviousPage() const {
    // Relies on the numeric order of the category ids: whatever is not above kCategoryNesting
    // counts as a paged layout.
    if (category_ <= model::kCategoryNesting) {
        if (pages_) {
            pages_->gotoPreviousPage();
        }
    } else if (category_ == model::kCategoryGalleryWrap) {
        gotoFrame(false);
    }
}

void PagingService::gotoNextPage() const {
    if (category_ <= model::kCategoryNesting) {
        if (pages_) {
            pages_->gotoNextPage();
        }
    } else if (category_ == model::kCategoryGalleryWrap) {
        gotoFrame(true);
    }
}

void PagingService::gotoFrame(bool next) const {
    if (frameSet_ == nullptr || !images_) {
        return;
    }
    // Neighbours are found by frame number, but the split image is chosen by position in the list,
    // so the number found is converted to an index below.
    const int32_t current = frameSet_->getCurrentFrameNo();
    const model::GWFrameInfo* frame =
        next ? frameSet_->getNextFrameInfo(current) : frameSet_->getPreviousFrameInfo(current);
    if (frame == nullptr) {
        return;
    }
    // An index past the list reads as negative: no such split part.
    const auto index = static_cast<int32_t>(frameSet_->getIndexOfFrameNo(frame->getFrameNo()));
    if (index >= 0) {
        images_->selectSplitImage(index);
    }
}

} // namespace qmk::service
