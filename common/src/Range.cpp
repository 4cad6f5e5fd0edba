// The observable integer range.
#include "qmk/common/Range.h"

namespace qmk::model {

// The destructor is defaulted here, in one source file.
Range::~Range() = default;

// Hands both bounds to their setters as given, without comparing them first.
Range::Range(int32_t min, int32_t max) {
    setForSelfMin(min);
    setForSelfMax(max);
}

std::shared_ptr<Range> Range::create() {
    return createInstance<Range, RangeBase>();
}

std::shared_ptr<Range> Range::create(int32_t min, int32_t max) {
    return createInstance<Range, RangeBase>(min, max);
}

} // namespace qmk::model
