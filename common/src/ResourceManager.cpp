// ResourceManager: the installed lookup functions and the kept unit name.
#include "qmk/common/ResourceManager.h"

#include "qmk/common/Environment.h"

#include <utility>

namespace qmk::model {

namespace {

struct Lookup {
    ResourceManager::StringFunction string;
    ResourceManager::StringWithParametersFunction withParameters;
    std::string unitName;
};

// Built on the first call, so it is ready even when initialize() runs during the static
// initialization of another file.
Lookup& lookup() {
    static Lookup installed;
    return installed;
}

} // namespace

// Replaces both functions but leaves a unit name already kept, so install them before the first
// getUnitString().
void ResourceManager::initialize(StringFunction string,
                                 StringWithParametersFunction withParameters) {
    lookup().string = std::move(string);
    lookup().withParameters = std::move(withParameters);
}

std::string ResourceManager::getString(const char* key) {
    if (key == nullptr) {
        return std::string();
    }
    const StringFunction& string = lookup().string;
    // Without an installed function the key itself is the text.
    return string ? string(key) : std::string(key);
}

std::string ResourceManager::getString(const std::string& key) {
    return getString(key.c_str());
}

std::string ResourceManager::getString(const char* key,
                                       const std::vector<std::string>& parameters) {
    // No parameters means the plain lookup, so the function with parameters is never called with
    // an empty list.
    if (parameters.empty()) {
        return getString(key);
    }
    if (key == nullptr) {
        return std::string();
    }
    const StringWithParametersFunction& withParameters = lookup().withParameters;
    return withParameters ? withParameters(key, parameters) : std::string(key);
}

std::string ResourceManager::getString(const std::string& key,
                                       const std::vector<std::string>& parameters) {
    return getString(key.c_str(), parameters);
}

std::string ResourceManager::getUnitString() {
    std::string& kept = lookup().unitName;
    // Empty stands for not yet looked up. Once kept, the name is returned without asking
    // Environment::isMetric() again; only resetForTesting() clears it.
    if (kept.empty()) {
        kept = getUnitString(Environment::isMetric());
    }
    return kept;
}

std::string ResourceManager::getUnitString(bool metric) {
    return getString(metric ? "IDS_ANY_MM" : "IDS_ANY_INCHES");
}

// Drops both functions and the kept unit name, so getString() gives back the keys again.
void ResourceManager::resetForTesting() {
    lookup() = Lookup{};
}

} // namespace qmk::model
