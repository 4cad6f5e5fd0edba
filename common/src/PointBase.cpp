/*
 * Gives PointBase its destructor, defaulted here and not in the header.
 */
#include "qmk/common/PointBase.h"

namespace qmk::model {

PointBase::~PointBase() = default;

} // namespace qmk::model
