/*
 * Hands out the analytics manager in use, falling back to a silent one.
 */
#include "GAManager.h"

namespace qmk::common {

namespace {

GAManager& silentManager() {
    // Built on first use, so it is ready whenever instance() is called.
    static GAManager manager;
    return manager;
}

GAManager* installed = nullptr;

} // namespace

GAManager& GAManager::instance() {
    return installed ? *installed : silentManager();
}

void GAManager::setInstance(GAManager* manager) {
    installed = manager;
}

void GAManager::setParamString(const std::string&, const std::string&, const std::string&) {}

} // namespace qmk::common
