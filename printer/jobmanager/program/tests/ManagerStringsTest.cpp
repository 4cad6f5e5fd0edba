// The manager's texts come from the table of the message language alone,
// read by the foundation's rules.
#include "LocalizedStrings.h"
#include "dp/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace {

// Keeps the two environment variables that these tests overwrite and puts them back after each
// test, since the environment belongs to the whole process and would leak into later tests.
class ManagerStrings : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        for (const char* name : {"MQT_RESOURCE_DIR", "LC_ALL"}) {
            const char* value = std::getenv(name);
            // The value is copied because a later setenv may invalidate getenv's pointer; nullopt
            // keeps an unset variable apart from an empty one, so TearDown can unset it again.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        TestFolder::TearDown();
    }
    void writeTable(const std::string& language, const std::string& text) {
        // The stream creates the file but not its folders; without them the write would fail
        // silently.
        std::filesystem::create_directories(path("resources/QZMQTPJM/strings"));
        std::ofstream(path("resources/QZMQTPJM/strings/" + language + ".strings")) << text;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(ManagerStrings, TheInstalledEnglishTableGivesTheTexts) {
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(localizedString("IDS_PJM_MAIN_TITLE"), "Print Job Manager");
    EXPECT_EQ(localizedFormat("IDS_PJM_MAIN_DOCUMENTS_ON_QUEUE", "3"), "Documents waiting: 3");
}

TEST_F(ManagerStrings, AKeyTheTableLacksShowsTheKeyAndATabEscapeIsATab) {
    writeTable("en", "\"IDS_TITLE\" = \"Print Job Manager\";\n"
                     "\"IDS_ONLY_ENGLISH\" = \"English\";\n");
    // The doubled backslash puts a backslash and a t into the file, so the real tab expected below
    // must come from the table's reader.
    writeTable("de", "\"IDS_TITLE\" = \"Aufträge\\tListe\";\n"
                     "\"IDS_WAITING\" = \"Wartend:\\t%@\";\n");
    ::setenv("MQT_RESOURCE_DIR", path("resources").c_str(), 1);

    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(localizedString("IDS_TITLE"), "Aufträge\tListe");
    // The argument takes the place of %@, after the tab.
    EXPECT_EQ(localizedFormat("IDS_WAITING", "3"), "Wartend:\t3");
    // Not laid over English: the German table lacks it.
    EXPECT_EQ(localizedString("IDS_ONLY_ENGLISH"), "IDS_ONLY_ENGLISH");

    ::setenv("LC_ALL", "C", 1);
    // The same key gave no text under German, so the lookup must follow LC_ALL as it changes
    // within one process; "C" selects the "en" table.
    EXPECT_EQ(localizedString("IDS_ONLY_ENGLISH"), "English");
    EXPECT_EQ(localizedString("IDS_NOT_THERE"), "IDS_NOT_THERE");
}

} // namespace
