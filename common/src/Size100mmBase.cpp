#include "qmk/common/Size100mmBase.h"

namespace qmk::model {

Size100mmBase::~Size100mmBase() = default;

} // namespace qmk::model
