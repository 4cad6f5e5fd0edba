/*
 * Defines the defaulted destructor of the double size's base class.
 */
#include "qmk/common/SizeDoubleBase.h"

namespace qmk::model {

SizeDoubleBase::~SizeDoubleBase() = default;

} // namespace qmk::model
