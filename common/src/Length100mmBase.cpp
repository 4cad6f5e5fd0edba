#include "qmk/common/Length100mmBase.h"

namespace qmk::model {

Length100mmBase::~Length100mmBase() = default;

} // namespace qmk::model
