/*
 * Defines the defaulted destructor of the integer size's base class.
 */
#include "qmk/common/SizeBase.h"

namespace qmk::model {

SizeBase::~SizeBase() = default;

} // namespace qmk::model
