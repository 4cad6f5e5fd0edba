// An observable pair of integer bounds; Min and Max are not kept in order.
#pragma once

#include "qmk/common/RangeBase.h"

#include <memory>

namespace qmk::model {

class Range : public RangeBase {
public:
    Range() = default;
    Range(int32_t min, int32_t max);
    ~Range() override;

    static std::shared_ptr<Range> create();
    static std::shared_ptr<Range> create(int32_t min, int32_t max);

    // Both bounds are 0.
    bool isEmpty() const { return getMin() == 0 && getMax() == 0; }
};

} // namespace qmk::model
