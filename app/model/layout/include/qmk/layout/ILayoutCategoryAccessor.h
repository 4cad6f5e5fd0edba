// Read access to the current layout category.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {

class ILayoutCategoryAccessor {
public:
    virtual ~ILayoutCategoryAccessor() = default;
    // 0 standard, 1 arrange, 2 nesting, 3 gallery wrap; 0 when none is current.
    virtual TypeID getCurrentLayoutCategoryTypeID() const = 0;
};

} // namespace qmk::model
