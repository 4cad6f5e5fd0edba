/*
 * Gives PointDoubleBase its destructor, defaulted here and not in the header.
 */
#include "qmk/common/PointDoubleBase.h"

namespace qmk::model {

PointDoubleBase::~PointDoubleBase() = default;

} // namespace qmk::model
