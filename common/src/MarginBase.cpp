#include "qmk/common/MarginBase.h"

namespace qmk::model {

MarginBase::~MarginBase() = default;

} // namespace qmk::model
