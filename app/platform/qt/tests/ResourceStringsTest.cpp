// The application's string tables behind the resource manager: lookups,
// missing keys, broken lines and positional parameters.
#include "qmk/platform/qt/ResourceStrings.h"
#include "ResourceFolderOnly.h"
#include "TestFolder.h"
#include "qmk/base/StringTable.h"
#include "qmk/common/LanguageSetting.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace qmk::platform {
namespace {

class ResourceStringsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = common::platformServices();
        const std::string folder = testing::makeTestFolder();
        std::filesystem::create_directories(folder + "/QZMQTAPP/strings");
        testing::writeFile(folder + "/QZMQTAPP/strings/en.strings",
                           "// English\n"
                           "\"IDS_HELLO\" = \"Hello\";\n"
                           "\"IDS_BROKEN\" = \"no end\"\n"
                           "\"IDS_TWO\" = \"%2$@ before %1$@, %1$@ again\";\n");
        common::PlatformServices services = saved_;
        services.folders = std::make_shared<ResourceFolderOnly>(folder);
        common::installPlatformServices(services);
        installResourceStrings();
    }
    void TearDown() override {
        model::ResourceManager::resetForTesting();
        common::installPlatformServices(saved_);
    }

    common::PlatformServices saved_;
};

TEST_F(ResourceStringsTest, KeysComeFromTheTableAndAMissingKeyShowsItself) {
    EXPECT_EQ(model::ResourceManager::getString("IDS_HELLO"), "Hello");
    EXPECT_EQ(model::ResourceManager::getString("IDS_NOT_THERE"), "IDS_NOT_THERE");
    EXPECT_EQ(model::ResourceManager::getString("IDS_BROKEN"), "IDS_BROKEN")
        << "a broken line gives no text";
    EXPECT_EQ(resourceString(nullptr), "");
}

TEST_F(ResourceStringsTest, ParametersFillTheirPlaceholdersAndTheRestStay) {
    EXPECT_EQ(model::ResourceManager::getString("IDS_TWO", {"A", "B"}), "B before A, A again");
    EXPECT_EQ(model::ResourceManager::getString("IDS_TWO", {"A"}), "%2$@ before A, A again");
    const struct {
        const char* text;
        std::vector<std::string> parameters;
        const char* filled;
    } cases[] = {
        {"%1$@%1$@", {"x"}, "xx"},
        {"100% %1$@ %$@ %0$@", {"y"}, "100% y %$@ %0$@"},
        {"%1$@", {"%2$@", "z"}, "%2$@"},
        {"%12$@ %99999999999999999999$@", {"a"}, "%12$@ %99999999999999999999$@"},
        {"ends in %", {"a"}, "ends in %"},
        {"Version %@", {"1.6.0"}, "Version 1.6.0"},
        {"%@ and %@", {"a", "b"}, "a and b"},
        {"%@ and %@", {"a"}, "a and %@"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillPositionalParameters(c.text, c.parameters), c.filled) << c.text;
    }
}

TEST_F(ResourceStringsTest, TheShippedEnglishTableNamesTheButtons) {
    const std::string shipped = std::string(MQT_APP_STRINGS_DIR) + "/en.strings";
    const std::string table = testing::readFile(shipped);
    for (const char* key : {"IDS_ANY_OK", "IDS_ANY_CANCEL", "IDS_ANY_YES", "IDS_ANY_NO"}) {
        EXPECT_NE(table.find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
}

// A photographer reads one English: a window showing "Color Settings" beside
// "Colour balance" looks unfinished, and so does "Address..." beside
// "Add Printer…". The shipped table's texts (not its comments) keep to the
// American spelling its other texts use, also where a mnemonic's "&" stands
// inside a word ("Millim&eters"), and a text that opens a window ends in
// the ellipsis its others end in, not in three full stops.
TEST_F(ResourceStringsTest, TheShippedEnglishTableSpellsEachWordOneWay) {
    const std::string table = testing::readFile(std::string(MQT_APP_STRINGS_DIR) + "/en.strings");
    const std::regex text(R"re(^"[A-Z0-9_]+" = "(.*)";$)re");
    const std::regex british(R"(\b(colour|favourite|centre|grey|metre|millimetre)s?\b)",
                             std::regex::icase);
    std::istringstream lines(table);
    std::string line;
    int texts = 0;
    while (std::getline(lines, line)) {
        std::smatch entry;
        if (!std::regex_match(line, entry, text)) {
            continue;
        }
        ++texts;
        std::string value = entry[1].str();
        std::erase(value, '&');
        EXPECT_FALSE(std::regex_search(value, british)) << line;
        EXPECT_EQ(value.find("..."), std::string::npos) << line;
    }
    EXPECT_GT(texts, 100) << "the table's entries were not read";
}

// The language the program says it shows (the Preferences' "Language") is
// the one its table names: the English table names English.
TEST_F(ResourceStringsTest, TheShippedEnglishTableNamesItsLanguage) {
    const auto table =
        base::StringTable::readFile(std::string(MQT_APP_STRINGS_DIR) + "/en.strings");
    const std::string* language = table.find(model::LanguageSetting::kLanguageIdKey);
    ASSERT_NE(language, nullptr);
    EXPECT_EQ(*language, "en");
}

} // namespace
} // namespace qmk::platform
