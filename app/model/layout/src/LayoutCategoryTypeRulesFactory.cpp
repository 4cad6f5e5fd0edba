/*
 * Maps a layout category id to a newly made rules object for it, which the caller shares ownership
 * of; nothing is cached between calls.
 */
#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"

#include "ArrangeLayoutCategoryTypeRules.h"
#include "GWLayoutCategoryTypeRules.h"
#include "NestingLayoutCategoryTypeRules.h"
#include "StandardLayoutCategoryTypeRules.h"

namespace qmk::model {

std::shared_ptr<ILayoutCategoryTypeRules> LayoutCategoryTypeRulesFactory::factory(TypeID category) {
    switch (category) {
    case kCategoryStandard:
        return std::make_shared<StandardLayoutCategoryTypeRules>();
    case kCategoryArrange:
        return std::make_shared<ArrangeLayoutCategoryTypeRules>();
    case kCategoryNesting:
        return std::make_shared<NestingLayoutCategoryTypeRules>();
    case kCategoryGalleryWrap:
        return std::make_shared<GWLayoutCategoryTypeRules>();
    // An id without a category yields null, so callers must check the result before using it.
    default:
        return nullptr;
    }
}

} // namespace qmk::model
