/*
 * Creates shared MarginAlignment instances through the common createInstance helper.
 */
#include "qmk/layout/MarginAlignment.h"

namespace qmk::model {

std::shared_ptr<MarginAlignment> MarginAlignment::create() {
    return qmk::createInstance<MarginAlignment>();
}

} // namespace qmk::model
