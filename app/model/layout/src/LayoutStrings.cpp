/*
 * Resolves layout text keys by passing them straight to the ResourceManager.
 */
#include "LayoutStrings.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::model {

std::string layoutString(const char* key) {
    return ResourceManager::getString(key);
}

} // namespace qmk::model
