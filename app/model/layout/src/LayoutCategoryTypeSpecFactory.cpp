/*
 * Maps a layout category id to a newly made spec object for it, which the caller shares ownership
 * of; nothing is cached between calls.
 */
#include "qmk/layout/LayoutCategoryTypeSpecFactory.h"

#include "ArrangeLayoutCategoryTypeSpec.h"
#include "GWLayoutCategoryTypeSpec.h"
#include "NestingLayoutCategoryTypeSpec.h"
#include "StandardLayoutCategoryTypeSpec.h"

namespace qmk::model {

std::shared_ptr<ILayoutCategoryTypeSpec> LayoutCategoryTypeSpecFactory::factory(TypeID category) {
    switch (category) {
    case kCategoryStandard:
        return std::make_shared<StandardLayoutCategoryTypeSpec>();
    case kCategoryArrange:
        return std::make_shared<ArrangeLayoutCategoryTypeSpec>();
    case kCategoryNesting:
        return std::make_shared<NestingLayoutCategoryTypeSpec>();
    case kCategoryGalleryWrap:
        return std::make_shared<GWLayoutCategoryTypeSpec>();
    // An id without a category yields null, so callers must check the result before using it.
    default:
        return nullptr;
    }
}

} // namespace qmk::model
