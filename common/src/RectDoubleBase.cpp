/*
 * Defines the defaulted destructor of the double rectangle's base class.
 */
#include "qmk/common/RectDoubleBase.h"

namespace qmk::model {

RectDoubleBase::~RectDoubleBase() = default;

} // namespace qmk::model
