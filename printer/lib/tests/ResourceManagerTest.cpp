// The library's string tables (tests/data/VuriraZovov/strings).
#include "dp/ResourceManager.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using dp::ResourceManager;

// Sets the message language for one test; the test program runs in C.UTF-8.
class Language : public ::testing::Test {
protected:
    void use(const char* locale) { ::setenv("LC_ALL", locale, 1); }
    void TearDown() override { ::setenv("LC_ALL", "C.UTF-8", 1); }
};

TEST_F(Language, TextsComeFromTheTableOfTheLanguage) {
    EXPECT_EQ(ResourceManager::getString("IDS_GREETING"), "Hello");
    use("de_DE.UTF-8");
    EXPECT_EQ(ResourceManager::getString("IDS_GREETING"), "Hallo");
    // A language without a table falls back to English.
    use("fi_FI.UTF-8");
    EXPECT_EQ(ResourceManager::getString("IDS_GREETING"), "Hello");
    // A locale text is never a path.
    use("../de");
    EXPECT_EQ(ResourceManager::getString("IDS_GREETING"), "Hello");
    ::unsetenv("LC_ALL");
    ::setenv("LC_MESSAGES", "de_AT", 1);
    EXPECT_EQ(ResourceManager::getString("IDS_GREETING"), "Hallo");
    ::unsetenv("LC_MESSAGES");
}

TEST_F(Language, MissingKeyShowsItselfAndEscapesAreRead) {
    EXPECT_EQ(ResourceManager::getString("IDS_NOT_THERE"), "IDS_NOT_THERE");
    EXPECT_EQ(ResourceManager::getString("IDS_NO_SEMICOLON"), "IDS_NO_SEMICOLON");
    EXPECT_EQ(ResourceManager::getString("IDS_ESCAPED"), "say \"hi\"\\now");
    EXPECT_EQ(ResourceManager::getString("IDS_EMPTY"), "");
}

TEST_F(Language, PositionalPlaceholdersTakeTheirArguments) {
    EXPECT_EQ(ResourceManager::getString("IDS_SWAPPED", {"A", "B"}), "B and A");
    use("de_DE");
    EXPECT_EQ(ResourceManager::getString("IDS_SWAPPED", {"A", "B"}), "A und B");
    use("C.UTF-8");
    // Beyond the arguments a placeholder stays; an argument is not expanded again.
    EXPECT_EQ(ResourceManager::getString("IDS_REPEATED", {"%3$@", "y"}), "%3$@, %3$@ and %3$@");
    EXPECT_EQ(ResourceManager::getString("IDS_SWAPPED", {}), "%2$@ and %1$@");
    EXPECT_EQ(ResourceManager::getString("IDS_EMPTY", {"A"}), "");
    EXPECT_EQ(ResourceManager::getString("IDS_NOT_THERE", {"A"}), "IDS_NOT_THERE");
}

} // namespace
