// LanguageSetting and the language tables.
#include "qmk/common/LanguageSetting.h"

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
    for (const auto& row : kLanguages) {
        if (id_ == row.id) {
            type_ = row.type;
            return;
        }
    }
    type_ = LanguageType::English;
    id_ = "en";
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
    return "ja";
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
