// Turns to the previous or next page: the layout's page in the standard,
// arrange and nesting categories, the frame set's frame (its split part) in
// gallery wrap. The category is the one current when the service was made.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class IGWFrameSetAccessor;
}

namespace qmk::service {

class GWImageRootImageUpdateService;
class LayoutPageUpdateService;

class PagingService {
public:
    // Owns both services; the frame set may be null outside gallery wrap.
    PagingService(model::TypeID category, const model::IGWFrameSetAccessor* frameSet,
                  std::unique_ptr<LayoutPageUpdateService> pages,
                  std::unique_ptr<GWImageRootImageUpdateService> images);
    ~PagingService();

    // Nothing past the first or last page or frame, or in another category.
    void gotoPreviousPage() const;
    void gotoNextPage() const;

private:
    void gotoFrame(bool next) const;

    model::TypeID category_;
    const model::IGWFrameSetAccessor* frameSet_;
    std::unique_ptr<LayoutPageUpdateService> pages_;
    std::unique_ptr<GWImageRootImageUpdateService> images_;
};

} // namespace qmk::service
