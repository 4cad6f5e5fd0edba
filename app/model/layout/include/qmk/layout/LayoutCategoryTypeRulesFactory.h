// Makes the rule object of a layout category.
#pragma once

#include "qmk/layout/ILayoutCategoryTypeRules.h"

#include <memory>

namespace qmk::model {

class LayoutCategoryTypeRulesFactory {
public:
    // A new spec for the categories 0 to 3; empty for any other identifier.
    static std::shared_ptr<ILayoutCategoryTypeRules> factory(TypeID category);
};

} // namespace qmk::model
