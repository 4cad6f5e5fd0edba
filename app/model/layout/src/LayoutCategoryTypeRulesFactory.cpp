#include "qmk/layout/LayoutCategoryTypeRulesFactory.h"

#include "ArrangeLayoutCategoryTypeRules.h"
#include "GWLayoutCategoryTypeRules.h"
#include "NestingLayoutCategoryTypeRules.h"
#include "StandardLayoutCategoryTypeRules.h"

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
    default:
        return nullptr;
    }
}

} // namespace qmk::model
