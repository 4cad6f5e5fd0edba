/*
 * Forwards text lookups to the resource manager, unchanged.
 */
#include "LayoutGenStrings.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::model {

std::string layoutGenString(const std::string& key, const std::vector<std::string>& params) {
    return ResourceManager::getString(key, params);
}

} // namespace qmk::model
