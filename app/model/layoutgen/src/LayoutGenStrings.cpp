#include "LayoutGenStrings.h"

namespace qmk::model {

std::string layoutGenString(const std::string& key, const std::vector<std::string>&) {
    return key;
}

} // namespace qmk::model
