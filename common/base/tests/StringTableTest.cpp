// String tables: the line rules, the message language and the table chosen
// for it.
#include "BaseTestFolder.h"

#include "qmk/base/StringTable.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using qmk::base::StringTable;

TEST(StringTable, ReadsEachLineByTheTableRules) {
    // The lines are raw strings, so a backslash reaches the parser as it would from a file: \n in
    // a line is two characters there and one line break in the expected text. A case with both
    // `text` and `refused` null is a comment or blank line, which gives no entry and no complaint.
    struct Case {
        const char* line;
        const char* text;    // the text of "K", or null when there is none
        const char* refused; // part of the reason, or null when the line is not refused
    } cases[] = {
        {R"("K" = "plain";)", "plain", nullptr},
        {R"("K" = "say \"hi\"";)", "say \"hi\"", nullptr},
        {R"("K" = "back\\slash";)", "back\\slash", nullptr},
        {R"("K" = "two\nlines";)", "two\nlines", nullptr},
        {R"("K" = "a\tb";)", "a\tb", nullptr},
        {R"("K" = "\q";)", "q", nullptr},
        {R"("K" = "";)", "", nullptr},
        {"\t \"K\"  =\t\"spaced\" ; // after the line\r", "spaced", nullptr},
        {R"("K" = "no semicolon")", nullptr, "\";\""},
        {R"("K" = "text" // a comment, no semicolon)", nullptr, "\";\""},
        {R"("K" "no equals";)", nullptr, "\"=\""},
        {R"(K = "unquoted key";)", nullptr, "key"},
        {R"("K" = unquoted;)", nullptr, "text"},
        {R"("K" = "unterminated;)", nullptr, "text"},
        {R"("K" = "ends in a backslash\)", nullptr, "text"},
        {R"(// "K" = "a comment";)", nullptr, nullptr},
        {"   ", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const StringTable table = StringTable::parse(c.line);
        const std::string* text = table.find("K");
        if (c.text != nullptr) {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(*text, c.text);
        } else {
            EXPECT_EQ(text, nullptr);
        }
        // A reason is checked by a part of it, so its wording may change as long as it still names
        // what was missing. The number is 1 because each table here is parsed from one line.
        if (c.refused != nullptr) {
            ASSERT_EQ(table.refusedLines().size(), 1u);
            EXPECT_EQ(table.refusedLines()[0].number, 1u);
            EXPECT_NE(table.refusedLines()[0].reason.find(c.refused), std::string::npos)
                << table.refusedLines()[0].reason;
        } else {
            EXPECT_TRUE(table.refusedLines().empty());
        }
    }
}

TEST(StringTable, LaterLinesWinRefusedLinesAreNumberedAndAMissingKeyShowsTheKey) {
    const StringTable table = StringTable::parse("// texts\n"
                                                 "\"A\" = \"first\";\r\n"
                                                 "\n"
                                                 "\"B\" = \"kept\"\n"
                                                 "\"A\" = \"second\";\n"
                                                 "\"C\" = \"no end");
    EXPECT_EQ(table.text("A"), "second");
    // B lacks its semicolon and C its closing quote, so both lines are refused and text() gives
    // back the key, as for a key that was never there.
    EXPECT_EQ(table.text("B"), "B");
    EXPECT_EQ(table.text("C"), "C");
    EXPECT_EQ(table.text("IDS_NOT_THERE"), "IDS_NOT_THERE");
    // A counts once though it was set twice, and refused lines add nothing.
    EXPECT_EQ(table.size(), 1u);
    ASSERT_EQ(table.refusedLines().size(), 2u);
    EXPECT_EQ(table.refusedLines()[0].number, 4u);
    EXPECT_EQ(table.refusedLines()[1].number, 6u);
}

class MessageLanguage : public BaseTestFolder {};

TEST_F(MessageLanguage, ComesFromTheFirstVariableSetAndFallsBackToTheLanguageThenEnglish) {
    using Languages = std::vector<std::string>;
    // The locale is the variable's text up to the first '.' or '@': de_DE.UTF-8 gives de_DE, then
    // the languages de_DE, de and en. For en_US the language is already English, so en comes once.
    // An empty variable is passed over like an unset one, but C and POSIX are a choice: with
    // LC_ALL at C the de_DE in the other two is not looked at.
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* locale;
        Languages languages;
    } cases[] = {
        {"pt_BR", nullptr, nullptr, "pt_BR", {"pt_BR", "pt", "en"}},
        {"de_DE.UTF-8", nullptr, nullptr, "de_DE", {"de_DE", "de", "en"}},
        {"C", "de_DE", "de_DE", "", {"en"}},
        {"POSIX", nullptr, nullptr, "", {"en"}},
        {"C.UTF-8", nullptr, nullptr, "", {"en"}},
        {"sr_RS@latin", nullptr, nullptr, "sr_RS", {"sr_RS", "sr", "en"}},
        {"en_US.UTF-8", nullptr, nullptr, "en_US", {"en_US", "en"}},
        {"ja", nullptr, nullptr, "ja", {"ja", "en"}},
        {nullptr, "fr_FR@euro", "de_DE", "fr_FR", {"fr_FR", "fr", "en"}},
        {"", "", "it_IT.UTF-8", "it_IT", {"it_IT", "it", "en"}},
        {nullptr, nullptr, nullptr, "", {"en"}},
        // A locale text is never a path.
        {"x/../de", nullptr, nullptr, "x/", {"en"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " +
                     (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
        // Null unsets the variable, so what the test's own surroundings have set can't decide a
        // case. All three are set anew for each case, leaving nothing from the one before.
        setVariable("LC_ALL", c.lcAll);
        setVariable("LC_MESSAGES", c.lcMessages);
        setVariable("LANG", c.lang);
        EXPECT_EQ(qmk::base::messageLocale(), c.locale);
        // For x/../de the cut at the first '.' leaves "x/", and no table is looked for under such
        // a name: English alone remains.
        EXPECT_EQ(qmk::base::tableLanguages(qmk::base::messageLocale()), c.languages);
    }
}

TEST_F(MessageLanguage, OnlyTheTableFoundIsReadAndAKeyItLacksShowsTheKey) {
    std::filesystem::create_directories(path("strings"));
    writeText("strings/en.strings", "\"HELLO\" = \"Hello\";\n\"ONLY_EN\" = \"English\";\n");
    writeText("strings/pt.strings", "\"HELLO\" = \"Olá\";\n");
    writeText("strings/de.strings", "\"HELLO\" = \"Hallo\";\n\"BROKEN\" = \"Kaputt\"\n");
    // de_AT has no table of its own and none of these files is de_AT.strings, so de.strings is
    // found. ONLY_EN then shows as the key: the search stops at the first table there is, and a
    // key it lacks isn't looked up in English. fi_FI finds neither fi_FI nor fi and ends at
    // en.strings, where ONLY_EN has its text.
    struct Case {
        const char* locale;
        const char* hello;
        const char* onlyEnglish;
    } cases[] = {
        {"pt_BR.UTF-8", "Olá", "ONLY_EN"},   {"de_DE.UTF-8", "Hallo", "ONLY_EN"},
        {"de_AT", "Hallo", "ONLY_EN"},       {"C", "Hello", "English"},
        {"fi_FI.UTF-8", "Hello", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The language is changed between calls in one process, so it has to be read from the
        // environment at each lookup and not once at the start.
        setVariable("LC_ALL", c.locale);
        const StringTable& table = qmk::base::localizedTable(path("strings"));
        EXPECT_EQ(table.text("HELLO"), c.hello);
        EXPECT_EQ(table.text("ONLY_EN"), c.onlyEnglish);
    }
    setVariable("LC_ALL", "de_DE");
    // The BROKEN line has no semicolon. It is refused and counted, yet HELLO in the same file was
    // still read above.
    EXPECT_EQ(qmk::base::localizedTable(path("strings")).text("BROKEN"), "BROKEN");
    EXPECT_EQ(qmk::base::localizedTable(path("strings")).refusedLines().size(), 1u);
    // Without a folder or any table there is nothing but the keys.
    EXPECT_EQ(qmk::base::localizedTable("").text("HELLO"), "HELLO");
    EXPECT_EQ(qmk::base::localizedTable(path("none")).text("HELLO"), "HELLO");
    // Lookups in turn: one folder's table is never another's, and a table of
    // a language before the one found that comes after is read.
    setVariable("LC_ALL", "C");
    // The folder changes from call to call while the language stays the same, so a table kept from
    // the last call must not answer for another folder.
    EXPECT_EQ(qmk::base::localizedTable(path("strings")).text("HELLO"), "Hello");
    EXPECT_EQ(qmk::base::localizedTable(path("none")).text("HELLO"), "HELLO");
    EXPECT_EQ(qmk::base::localizedTable(path("strings")).text("HELLO"), "Hello");
    setVariable("LC_ALL", "pt_BR.UTF-8");
    // The order for pt_BR is pt_BR, pt, en. With no pt_BR.strings yet, pt.strings answers "Olá";
    // once the nearer file is written, the next call must find it and say "Oi", though pt.strings
    // is unchanged.
    EXPECT_EQ(qmk::base::localizedTable(path("strings")).text("HELLO"), "Olá");
    writeText("strings/pt_BR.strings", "\"HELLO\" = \"Oi\";\n");
    EXPECT_EQ(qmk::base::localizedTable(path("strings")).text("HELLO"), "Oi");
}

} // namespace
