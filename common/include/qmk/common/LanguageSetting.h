// The user-interface language and the table of languages the system offers.
#pragma once

#include <cstdint>
#include <string>

namespace qmk::model {

enum class LanguageType : int32_t {
    Japanese = 1,
    English = 2,
    French = 3,
    German = 4,
    Italian = 5,
    Spanish = 6,
    ChineseSimplified = 7,
    Russian = 8,
    Korean = 9,
    PortugueseBrazil = 10,
};

// The languages can be walked in numeric order, 1 to 10:
//     for (LanguageType type : LanguageType{}) { ... }
// begin gives the first language and end one past the last, whatever value
// they are given; the value is its own iterator.
constexpr LanguageType begin(LanguageType) {
    return LanguageType::Japanese;
}
constexpr LanguageType end(LanguageType) {
    return static_cast<LanguageType>(static_cast<int32_t>(LanguageType::PortugueseBrazil) + 1);
}
constexpr LanguageType operator*(LanguageType type) {
    return type;
}
constexpr LanguageType& operator++(LanguageType& type) {
    type = static_cast<LanguageType>(static_cast<int32_t>(type) + 1);
    return type;
}

class LanguageSetting {
public:
    // The key whose text, in each table of texts, is the identifier of the
    // table's language ("en").
    static constexpr const char* kLanguageIdKey = "IDS_LANGUAGE_ID";

    // The current language, the one of the texts the user interface shows
    // (an identifier outside the table, or no texts installed, is English),
    // which is also the default.
    LanguageSetting();

    static LanguageType getDefaultLanguageType() { return LanguageType::Japanese; }
    // The string-resource key of the language's display name; empty outside the table.
    static std::string getLanguageDisplayNameResID(LanguageType type);
    // Whether id ("ja", "pt-BR", ...) names one of the languages in the table.
    static bool isLanguageID(const std::string& id);

    LanguageType defaultLanguageType() const { return defaultType_; }
    LanguageType languageType() const { return type_; }
    const std::string& languageID() const { return id_; }
    // The language is not stored by this class: always true.
    bool saveLanguageType(LanguageType type);

private:
    static std::string loadCurrentLanguageID();

    LanguageType defaultType_;
    LanguageType type_;
    std::string id_;
};

} // namespace qmk::model
