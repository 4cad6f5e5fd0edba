// CityHash64 (version 1.0) against published known answers.
#include <tallymeter/JsonGA4.h>

#include <gtest/gtest.h>

namespace tallymeter::test {

TEST(CityHashTest, MatchesThePublishedKnownAnswers) {
    struct Case {
        const char* text;
        std::uint64_t hash;
    } cases[] = {
        {"", 11160318154034397263ull},
        {"0123456789", 12631666426400459317ull},
        {"hello world", 12386028635079221413ull},
        {"Moscow", 12507901496292878638ull},
        {"test", 17703940110308125106ull},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QGAUtil::hashWithString(c.text), c.hash) << '"' << c.text << '"';
}

TEST(CityHashTest, EveryLengthClassGivesAStableSpreadHash) {
    // One text per code path (0-16, 17-32, 33-64 and longer bytes): equal
    // texts hash equal, and one changed byte changes the hash.
    for (std::size_t length : {3u, 7u, 12u, 23u, 40u, 64u, 65u, 200u}) {
        std::string text(length, 'x');
        for (std::size_t i = 0; i < length; ++i)
            text[i] = static_cast<char>('a' + (i * 7) % 26);
        const std::uint64_t hash = QGAUtil::hashWithString(text);
        EXPECT_EQ(QGAUtil::hashWithString(std::string(text)), hash);
        text[length / 2] ^= 1;
        EXPECT_NE(QGAUtil::hashWithString(text), hash) << length;
    }
}

} // namespace tallymeter::test
