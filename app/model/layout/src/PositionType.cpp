/*
 * Makes PositionType objects through the shared createInstance helper, with no further setup.
 */
#include "qmk/layout/PositionType.h"

namespace qmk::model {

std::shared_ptr<PositionType> PositionType::create() {
    return qmk::createInstance<PositionType>();
}

} // namespace qmk::model
