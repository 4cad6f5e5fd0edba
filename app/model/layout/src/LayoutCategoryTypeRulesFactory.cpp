#include "qmk/model/LayoutCategoryTypeRulesFactory.h"

#include "qmk/model/ArrangeLayoutCategoryTypeRules.h"
#include "qmk/model/GWLayoutCategoryTypeRules.h"
#include "qmk/model/NestingLayoutCategoryTypeRules.h"
#include "qmk/model/StandardLayoutCategoryTypeRules.h"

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
