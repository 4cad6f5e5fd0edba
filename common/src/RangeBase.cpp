/*
 * Defines the defaulted destructor of the integer range's base class.
 */
#include "qmk/common/RangeBase.h"

namespace qmk::model {

// Defined out of line, so one source file holds it.
RangeBase::~RangeBase() = default;

} // namespace qmk::model
