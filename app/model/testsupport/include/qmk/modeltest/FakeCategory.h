// The current layout category, as set.
#pragma once

#include "qmk/layout/ILayoutCategoryAccessor.h"

namespace qmk::model::fakes {

struct FakeCategory : ILayoutCategoryAccessor {
    TypeID category = kCategoryStandard;
    TypeID getCurrentLayoutCategoryTypeID() const override { return category; }
};

} // namespace qmk::model::fakes
