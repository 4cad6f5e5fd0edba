// Turns the choice of a thumbnail into the choice of the gallery-wrap image
// (whole preview) or of one of its split parts (print preview).
#pragma once

#include <memory>

namespace qmk::model {
class IGalleryWrapAccessor;
class ILayoutCategoryAccessor;
class ThumbnailItem;
} // namespace qmk::model

namespace qmk::service {

class GWImageRootImageUpdateService;

class TargetImageUpdateService {
public:
    // Owns the image service.
    TargetImageUpdateService(std::unique_ptr<GWImageRootImageUpdateService> images,
                             const model::ILayoutCategoryAccessor& layoutCategory,
                             const model::IGalleryWrapAccessor& galleryWrap);
    ~TargetImageUpdateService();

    // Nothing outside gallery wrap or for another preview type.
    void selectImage(const model::ThumbnailItem& item);

private:
    std::unique_ptr<GWImageRootImageUpdateService> images_;
    const model::ILayoutCategoryAccessor& layoutCategory_;
    const model::IGalleryWrapAccessor& galleryWrap_;
};

} // namespace qmk::service
