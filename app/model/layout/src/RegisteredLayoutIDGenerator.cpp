#include "qmk/layout/RegisteredLayoutIDGenerator.h"

#include "qmk/common/Uuid.h"

namespace qmk::model {

std::string RegisteredLayoutIDGenerator::generate() {
    return common::Uuid().stringValue();
}

} // namespace qmk::model
