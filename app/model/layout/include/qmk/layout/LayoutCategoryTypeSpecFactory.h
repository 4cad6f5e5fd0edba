// Makes the rule object of a layout category.
#pragma once

#include "qmk/layout/ILayoutCategoryTypeSpec.h"

#include <memory>

namespace qmk::model {

class LayoutCategoryTypeSpecFactory {
public:
    // A new spec for the categories 0 to 3; empty for any other identifier.
    static std::shared_ptr<ILayoutCategoryTypeSpec> factory(TypeID category);
};

} // namespace qmk::model
