#include "qmk/presentation/framework/ResourceText.h"

namespace qmk::view_model {

namespace {
ResourceText::Lookup lookup_ = nullptr;
ResourceText::LookupWithParameters lookupWithParameters_ = nullptr;
} // namespace

void ResourceText::initialize(Lookup lookup, LookupWithParameters lookupWithParameters) {
    lookup_ = lookup;
    lookupWithParameters_ = lookupWithParameters;
}

std::string ResourceText::getString(const char* key) {
    return lookup_ ? lookup_(key) : std::string(key);
}

std::string ResourceText::getString(const char* key, const std::vector<std::string>& parameters) {
    if (parameters.empty()) {
        return getString(key);
    }
    return lookupWithParameters_ ? lookupWithParameters_(key, parameters) : std::string(key);
}

} // namespace qmk::view_model
