// Number input and output, templates, splitting, replacing, trimming and
// measuring of the string utilities.
#include "qmk/common/StringUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using qmk::model::StringUtil;

namespace {

// Checks how the string utilities turn text into numbers and back, and how they fill, split,
// replace, trim and measure text. Most of the number tests run a table of cases through one call
// and start the output with a marker value, so that they also fix what a refused input leaves
// behind. That rule differs between the functions: the parse and stringTo calls keep the old
// output, while tryStringToNumber sets it to zero. Comma and point both count as decimal separator
// when measures are read.
struct ParseMmCase {
    const char* text;
    bool allowSign;
    bool ok;
    int32_t value;
};

// Extra decimals are cut, not rounded: "1,999" gives 199 and "12.345" gives 1234. A lone sign is
// accepted as 0 when signs are allowed, yet a lone point and the empty text are refused. The
// largest text is 21474836.47, since 2147483647 is the most an int32_t can hold; one hundredth
// more must fail and not wrap.
TEST(StringUtil, ParsesMillimetreTextIntoHundredthsDroppingFurtherDecimals) {
    const ParseMmCase cases[] = {
        {"1,999", false, true, 199},
        {"12", false, true, 1200},
        {"12,5", false, true, 1250},
        {"0.05", false, true, 5},
        {"12.345", false, true, 1234},
        {".5", false, true, 50},
        {"5.", false, true, 500},
        {"-1.5", true, true, -150},
        {"-", true, true, 0},
        {"-5", false, false, 0},
        {"-5", true, true, -500},
        {"+7", true, true, 700},
        {"1.2.3", false, false, 0},
        {"1,2.3", false, false, 0},
        {"1e5", false, false, 0},
        {" 5", false, false, 0},
        {".", false, false, 0},
        {"", false, false, 0},
        {"21474836.47", false, true, 2147483647},
        {"21474836.48", false, false, 0},
    };
    for (const auto& c : cases) {
        // No row yields -777, so finding it again after a refused text proves that the output was
        // not written.
        int32_t out = -777;
        EXPECT_EQ(StringUtil::parse_mm(c.text, c.allowSign, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -777) << c.text;
    }
}

// Inches stay a double, but the fourth and later decimals are cut, so "1.23456" gives 1.234 and
// not the rounded 1.235.
TEST(StringUtil, ParsesInchTextKeepingAtMostThreeDecimals) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1,5", true, 1.5}, {"1.23456", true, 1.234}, {"2", true, 2.0},   {"0.040", true, 0.04},
        {".5", true, 0.5},  {"abc", false, 0.0},      {"-1", false, 0.0}, {"1..2", false, 0.0},
    };
    for (const auto& c : cases) {
        double out = -7.0;
        EXPECT_EQ(StringUtil::parse_inch(c.text, false, out), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(out, c.ok ? c.value : -7.0) << c.text;
    }
}

TEST(StringUtil, ChecksDigitAndRealStrings) {
    EXPECT_TRUE(StringUtil::isDigitString("0123", false));
    // A sign alone passes although it contains no digit, so a true result does not promise a
    // number that can be converted. The empty text still fails.
    EXPECT_TRUE(StringUtil::isDigitString("-", true));
    EXPECT_FALSE(StringUtil::isDigitString("-1", false));
    EXPECT_FALSE(StringUtil::isDigitString("", true));
    EXPECT_FALSE(StringUtil::isDigitString("1-", true));

    int position = 99;
    EXPECT_FALSE(StringUtil::isRealString(".", false, &position));
    EXPECT_FALSE(StringUtil::isRealString(",", false, &position));
    // The position is the index of the decimal separator, 1 in "5,", and becomes -1 when the text
    // has none. It may be left out, as the later calls do.
    EXPECT_TRUE(StringUtil::isRealString("5,", false, &position));
    EXPECT_EQ(position, 1);
    EXPECT_TRUE(StringUtil::isRealString("12", false, &position));
    EXPECT_EQ(position, -1);
    EXPECT_TRUE(StringUtil::isRealString("-.5", true));
    EXPECT_TRUE(StringUtil::isRealString("+", true));
    EXPECT_FALSE(StringUtil::isRealString("+", false));
}

TEST(StringUtil, ConvertsWholeTextsToIntAndDouble) {
    int32_t i = -1;
    EXPECT_FALSE(StringUtil::stringToInt("12.0", false, i));
    EXPECT_TRUE(StringUtil::stringToInt("+7", true, i));
    EXPECT_EQ(i, 7);
    // Stricter than the check for digit strings, which lets a lone sign through: a conversion
    // needs at least one digit.
    EXPECT_FALSE(StringUtil::stringToInt("+", true, i));
    EXPECT_FALSE(StringUtil::stringToInt("99999999999", false, i));
    // The value from "+7" survives both refused texts, including the one too large for 32 bits.
    EXPECT_EQ(i, 7);

    double d = -1.0;
    EXPECT_TRUE(StringUtil::stringToDouble("12", false, d));
    EXPECT_EQ(d, 12.0);
    // A separator with nothing after it is accepted and adds no fraction.
    EXPECT_TRUE(StringUtil::stringToDouble("12,", false, d));
    EXPECT_EQ(d, 12.0);
    EXPECT_TRUE(StringUtil::stringToDouble("0,25", false, d));
    EXPECT_EQ(d, 0.25);
    EXPECT_FALSE(StringUtil::stringToDouble("1e400", false, d));

    int32_t h = 0;
    EXPECT_TRUE(StringUtil::parse_100mm("2540", false, h));
    EXPECT_EQ(h, 2540);
    EXPECT_FALSE(StringUtil::parse_100mm("25.4", false, h));
    // 3000000000 is above the int32_t limit of 2147483647. The check after it shows that h still
    // holds 2540 after both refusals.
    EXPECT_FALSE(StringUtil::parse_100mm("3000000000", false, h));
    EXPECT_EQ(h, 2540);
}

// Unlike the conversions above, this one takes the number at the start of the text, ignores what
// follows it and writes 0 on failure. A caller cannot keep a default value in the output variable
// across a failed call.
TEST(StringUtil, TryStringToNumberTakesTheLeadingNumberAndChecksTheRange) {
    int8_t i8 = 5;
    // 200 is a readable number but exceeds the int8_t maximum of 127, so the range of the target
    // type decides. The old 5 is replaced by 0.
    EXPECT_FALSE(StringUtil::tryStringToNumber("200", i8));
    EXPECT_EQ(i8, 0);
    EXPECT_TRUE(StringUtil::tryStringToNumber("-128", i8));
    EXPECT_EQ(i8, -128);
    uint8_t u8 = 5;
    EXPECT_FALSE(StringUtil::tryStringToNumber("-1", u8));
    EXPECT_EQ(u8, 0);
    EXPECT_TRUE(StringUtil::tryStringToNumber("255", u8));
    EXPECT_EQ(u8, 255);
    int16_t i16 = 0;
    EXPECT_FALSE(StringUtil::tryStringToNumber("32768", i16));
    uint16_t u16 = 0;
    EXPECT_TRUE(StringUtil::tryStringToNumber("65535", u16));
    EXPECT_EQ(u16, 65535);
    int i = 0;
    EXPECT_TRUE(StringUtil::tryStringToNumber("42abc", i));
    EXPECT_EQ(i, 42);
    EXPECT_TRUE(StringUtil::tryStringToNumber("  -3", i));
    EXPECT_EQ(i, -3);
    EXPECT_FALSE(StringUtil::tryStringToNumber("abc", i));
    EXPECT_EQ(i, 0);
    unsigned u = 1;
    // 4294967296 is 2 to the power of 32, one more than a 32-bit unsigned can hold.
    EXPECT_FALSE(StringUtil::tryStringToNumber("4294967296", u));
    EXPECT_EQ(u, 0u);
    unsigned long ul = 0;
    // Differs from the uint8_t case, where "-1" is refused: for unsigned long the negative number
    // wraps round to the largest value and counts as success, as strtoul does it.
    EXPECT_TRUE(StringUtil::tryStringToNumber("-1", ul));
    EXPECT_EQ(ul, std::numeric_limits<unsigned long>::max());
    long long ll = 0;
    EXPECT_FALSE(StringUtil::tryStringToNumber("99999999999999999999", ll));
    double d = 0;
    EXPECT_TRUE(StringUtil::tryStringToNumber("2.5 mm", d));
    EXPECT_EQ(d, 2.5);
    float f = 1;
    EXPECT_FALSE(StringUtil::tryStringToNumber("", f));
    EXPECT_EQ(f, 0.0f);
}

// A value exactly halfway goes to the even digit: 12.5 gives 12, 13.5 gives 14 and -2.25 with one
// decimal gives -2.2. Not-a-number, infinity and a forbidden minus sign are refused and leave the
// output text alone.
TEST(StringUtil, FormatsDoublesWithTheGivenSeparator) {
    const struct {
        double value;
        bool allowSign;
        int precision;
        const char* separator;
        bool ok;
        const char* text;
    } cases[] = {
        {1.5, false, 2, ",", true, "1,50"},  {0.0397637795, true, 3, ".", true, "0.040"},
        {1.0, true, 3, ".", true, "1.000"},  {-2.25, true, 1, ".", true, "-2.2"},
        {-2.25, false, 1, ".", false, ""},   {12.5, false, 0, ",", true, "12"},
        {13.5, false, 0, ",", true, "14"},   {std::nan(""), true, 2, ".", false, ""},
        {INFINITY, true, 2, ".", false, ""},
    };
    for (const auto& c : cases) {
        std::string out = "unchanged";
        EXPECT_EQ(StringUtil::doubleToString(c.value, c.allowSign, c.precision, c.separator, out),
                  c.ok)
            << c.value;
        EXPECT_EQ(out, c.ok ? c.text : "unchanged") << c.value;
    }
    // Every digit of the longest fixed texts, with few decimals and with many,
    // as the standard conversion writes them.
    for (const double value : {DBL_MAX, -DBL_MAX, 1e300, 123456.7890123, -0.0004}) {
        // A precision of -1 must act like 0, which is why the expected text is built with
        // max(precision, 0).
        for (const int precision : {-1, 0, 3, 32, 33, 60}) {
            // Large enough for the longest case: DBL_MAX has 309 digits before the point, and a
            // sign, the point and 60 decimals bring it to 371 characters.
            std::vector<char> whole(1000);
            const auto written = std::to_chars(whole.data(), whole.data() + whole.size(), value,
                                               std::chars_format::fixed, std::max(precision, 0));
            std::string expected(whole.data(), written.ptr);
            // With no decimals there is no point to replace. The small negative value then becomes
            // "-0", so its sign is expected to stay.
            if (const auto point = expected.find('.'); point != std::string::npos) {
                expected.replace(point, 1, ",");
            }
            std::string out;
            EXPECT_TRUE(StringUtil::doubleToString(value, true, precision, ",", out))
                << value << " " << precision;
            EXPECT_EQ(out, expected) << value << " " << precision;
        }
    }
    std::string out;
    // One decimal is kept, by neither plain cutting nor plain rounding: 1.26 gives 1.2 and not
    // 1.3, yet 2.9999 gives 3,0 and not 2,9. A change has to satisfy both.
    EXPECT_TRUE(StringUtil::doubleToStringDigitFixed(1.26, false, ".", out));
    EXPECT_EQ(out, "1.2");
    EXPECT_TRUE(StringUtil::doubleToStringDigitFixed(2.9999, false, ",", out));
    EXPECT_EQ(out, "3,0");
    EXPECT_FALSE(StringUtil::doubleToStringDigitFixed(-1.0, false, ".", out));
}

// The two forms count differently: {1} starts from zero and %2$@ from one, so both name the second
// parameter, B. Placeholders without a matching parameter and unfinished ones stay in the text as
// written.
TEST(StringUtil, FillsTemplatesInBothPlaceholderForms) {
    EXPECT_EQ(StringUtil::formatWithParams("{1} and %2$@", "A", "B"), "B and B");
    EXPECT_EQ(StringUtil::formatWithParams("{0}-%1$@-{3}-%4$@", "A", "B", "C", "D"), "A-A-D-D");
    EXPECT_EQ(StringUtil::formatWithParams("%5$@ {4} 100% {", "A"), "%5$@ {4} 100% {");
    EXPECT_EQ(StringUtil::formatWithParams("end %1$", "A"), "end %1$");
}

TEST(StringUtil, SplitsAtDelimiters) {
    using V = std::vector<std::string>;
    EXPECT_EQ(StringUtil::split("a,b", ",", false), (V{"a", "b"}));
    EXPECT_EQ(StringUtil::split("a,,b", ",", false), (V{"a", "", "b"}));
    EXPECT_EQ(StringUtil::split(",a", ",", false), (V{"", "a"}));
    // A delimiter at the end opens one more, empty part, unless empty parts are skipped. By the
    // same rule the empty text gives one empty part, or no part at all when skipping.
    EXPECT_EQ(StringUtil::split("a,b,", ",", false), (V{"a", "b", ""}));
    EXPECT_EQ(StringUtil::split("a,b,", ",", true), (V{"a", "b"}));
    EXPECT_EQ(StringUtil::split("", ",", false), (V{""}));
    EXPECT_EQ(StringUtil::split("", ",", true), V{});
    EXPECT_EQ(StringUtil::split("a b", " ", true), (V{"a", "b"}));
    // Without a delimiter there is nowhere to split, so the whole text comes back as one part.
    EXPECT_EQ(StringUtil::split("a,b", "", false), (V{"a,b"}));
}

// With several delimiters, any one of them ends a part and the next part
// starts right after that one character.
TEST(StringUtil, SplitsAtAnyOfSeveralDelimiters) {
    using V = std::vector<std::string>;
    // The delimiters form a set, not a sequence: "1,2 3" splits at the comma and at the space
    // although ", " never occurs in it. In "a,;b" the two neighbours enclose an empty part.
    struct Case {
        const char* text;
        const char* delimiters;
        bool skip;
        V expected;
    };
    const Case cases[] = {
        {"ab;cd", ";,", false, V{"ab", "cd"}},
        {"1,2 3", ", ", false, V{"1", "2", "3"}},
        {"a,;b", ",;", false, V{"a", "", "b"}},
        {"a;", ";,", false, V{"a", ""}},
        {"a;", ";,", true, V{"a"}},
        {";", ";,.", false, V{"", ""}},
        {"x.y,z;w", ";,.", false, V{"x", "y", "z", "w"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringUtil::split(c.text, c.delimiters, c.skip), c.expected)
            << c.text << " split at " << c.delimiters;
    }
}

TEST(StringUtil, ReplacesWithoutSearchingInsertedText) {
    // Each of the three letters is replaced once, giving six. Searching the inserted text again
    // would find a new "a" every time and never finish.
    EXPECT_EQ(StringUtil::replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(StringUtil::replace("a.b.c", ".", ","), "a,b,c");
    // An empty search text would match at every position, so it is treated as no match.
    EXPECT_EQ(StringUtil::replace("abc", "", "x"), "abc");
    EXPECT_EQ(StringUtil::replace("abc", "b", "b"), "abc");
}

TEST(StringUtil, TrimsUnicodeCharactersAtBothEnds) {
    EXPECT_EQ(StringUtil::trim("   "), "");
    EXPECT_EQ(StringUtil::trim(" \t a b \r\n"), "a b");
    // The set is read as characters, not bytes: U+3000 takes three bytes in UTF-8 and is removed
    // as one unit.
    EXPECT_EQ(StringUtil::trim("\u3000\u540d\u3000", "\u3000"), "\u540d");
    // The set holds U+00E9; a text ending in U+00E8 shares its lead byte only.
    EXPECT_EQ(StringUtil::trim("x\u00e8", "\u00e9"), "x\u00e8");
    // The byte 0xff cannot occur in valid UTF-8, yet it is matched and trimmed like a character.
    // The literal is split because "\xffa" would read the letter as another hexadecimal digit.
    EXPECT_EQ(StringUtil::trim("\xff"
                               "a\xff",
                               "\xff"),
              "a");
}

TEST(StringUtil, MeasuresTextInComposedUtf16Units) {
    EXPECT_EQ(StringUtil::stringLength(""), 0u);
    EXPECT_EQ(StringUtil::stringLength("abc"), 3u);
    // The letter and the combining accent are composed into one character before counting. The
    // emoji below needs a surrogate pair and counts 2, so the result is neither a byte count nor a
    // count of visible characters.
    EXPECT_EQ(StringUtil::stringLength("e\u0301"), 1u);
    EXPECT_EQ(StringUtil::stringLength("\U0001F600"), 2u);
    EXPECT_EQ(StringUtil::stringLength("\u5199\u771f"), 2u);
}

} // namespace
