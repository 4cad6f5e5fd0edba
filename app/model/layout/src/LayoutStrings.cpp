#include "LayoutStrings.h"

namespace qmk::model {

std::string layoutString(const char* key) {
    return key ? std::string(key) : std::string();
}

} // namespace qmk::model
