/*
 * Defines the defaulted destructor of the integer rectangle's base class.
 */
#include "qmk/common/RectBase.h"

namespace qmk::model {

RectBase::~RectBase() = default;

} // namespace qmk::model
