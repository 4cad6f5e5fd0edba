#include "qmk/common/Margin100mmBase.h"

namespace qmk::model {

Margin100mmBase::~Margin100mmBase() = default;

} // namespace qmk::model
