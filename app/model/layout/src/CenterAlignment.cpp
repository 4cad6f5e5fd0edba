/*
 * Creates centre alignment objects through the model's shared instance factory.
 */
#include "qmk/layout/CenterAlignment.h"

namespace qmk::model {

std::shared_ptr<CenterAlignment> CenterAlignment::create() {
    return qmk::createInstance<CenterAlignment>();
}

} // namespace qmk::model
