// LanguageSetting and the language tables.
#include "qmk/common/LanguageSetting.h"

#include "qmk/common/ResourceManager.h"

#include <algorithm>
#include <iterator>

namespace qmk::model {

namespace {

struct Row {
    LanguageType type;
    const char* id;
    const char* displayNameKey;
};

constexpr Row kLanguages[] = {
    {LanguageType::Japanese, "ja", "IDS_OTHERSETTINGS_LANG_JAPANESE"},
    {LanguageType::English, "en", "IDS_OTHERSETTINGS_LANG_ENGLISH"},
    {LanguageType::French, "fr", "IDS_OTHERSETTINGS_LANG_FRENCH"},
    {LanguageType::German, "de", "IDS_OTHERSETTINGS_LANG_GERMAN"},
    {LanguageType::Italian, "it", "IDS_OTHERSETTINGS_LANG_ITALIAN"},
    {LanguageType::Spanish, "es", "IDS_OTHERSETTINGS_LANG_SPANISH"},
    {LanguageType::ChineseSimplified, "zh-Hans", "IDS_OTHERSETTINGS_LANG_CHINESE"},
    {LanguageType::Russian, "ru", "IDS_OTHERSETTINGS_LANG_RUSSIAN"},
    {LanguageType::Korean, "ko", "IDS_OTHERSETTINGS_LANG_KOREAN"},
    {LanguageType::PortugueseBrazil, "pt-BR", "IDS_OTHERSETTINGS_LANG_PORTUGUESE"},
};

} // namespace

LanguageSetting::LanguageSetting()
    : defaultType_(getDefaultLanguageType())
    , type_(LanguageType::English)
    , id_(loadCurrentLanguageID()) {
    const auto row = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                  [this](const Row& language) { return id_ == language.id; });
    if (row == std::end(kLanguages)) {
        id_ = "en";
    } else {
        type_ = row->type;
    }
    // The texts come in this one language whatever is stored, so it is the
    // default as well.
    defaultType_ = type_;
}

bool LanguageSetting::isLanguageID(const std::string& id) {
    for (const auto& row : kLanguages) {
        if (id == row.id) {
            return true;
        }
    }
    return false;
}

std::string LanguageSetting::loadCurrentLanguageID() {
    // The texts the user interface shows say which language they are in
    // (the key itself, no language, until they are installed).
    return ResourceManager::getString(kLanguageIdKey);
}

std::string LanguageSetting::getLanguageDisplayNameResID(LanguageType type) {
    for (const auto& row : kLanguages) {
        if (row.type == type) {
            return row.displayNameKey;
        }
    }
    return std::string();
}

bool LanguageSetting::saveLanguageType(LanguageType) {
    return true;
}

} // namespace qmk::model
