/*
 * Defines the defaulted destructor of the colour's base class.
 */
#include "qmk/common/RgbaColorBase.h"

namespace qmk::model {

RgbaColorBase::~RgbaColorBase() = default;

} // namespace qmk::model
