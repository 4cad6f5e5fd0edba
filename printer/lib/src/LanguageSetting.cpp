// The media-name language.
#include "dp/LanguageSetting.h"

#include "dp/ResourceManager.h"

#include <algorithm>
#include <mutex>

namespace dp {

namespace {

std::mutex& languageMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& languageId() {
    static std::string id;
    return id;
}

} // namespace

bool LanguageSetting::initialize() {
    const std::string text = ResourceManager::getString("HMN_LANG_KEY");
    if (std::find(HMN_LANGUAGES.begin(), HMN_LANGUAGES.end(), text) == HMN_LANGUAGES.end()) {
        return false;
    }
    const std::lock_guard<std::mutex> guard(languageMutex());
    languageId() = text;
    return true;
}

std::string LanguageSetting::hmnLanguageID() {
    const std::lock_guard<std::mutex> guard(languageMutex());
    return languageId();
}

} // namespace dp
