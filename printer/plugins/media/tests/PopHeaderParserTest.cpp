// The pop header reader and writer.
#include "PopHeaderParser.h"
#include "MediaTestSupport.h"

using namespace media;

namespace {

using media::test::fixture;
using media::test::MediaTest;
using media::test::readFile;
using media::test::replaced;

// All tests share one header record, refilled by each read. Most texts are the base fixture with
// one piece replaced.
class MediaPopHeader : public MediaTest {
protected:
    // Also runs after a failed read, when the header may already be released, so the release has
    // to accept an empty one.
    void TearDown() override { ReleasePopHeader(&data); }
    // Drops the previous result first, which lets a test read many times into the same record. The
    // first call releases the zeroed header.
    unsigned int read(const std::string& path) {
        ReleasePopHeader(&data);
        return CPopHeaderParser(&wrapper).GetDataFromFile(path.c_str(), &data);
    }
    unsigned int readText(const std::string& text) { return read(file("pop.xml", text)); }
    popHeader data{};
    // Loaded anew for each test, and edited only through copies.
    const std::string base = readFile(fixture("popheader_two_paper_types.xml"));
};

TEST_F(MediaPopHeader, ProfilesRead) {
    // The last profile's header stays in data after the loop, so the id checked below it belongs
    // to lx-k1.
    for (const char* profile : {"lx-q4", "lx-k1"}) {
        ASSERT_EQ(PACKED(read((media::test::profilesDir() / profile / "popheader.xml").string())),
                  0u);
        EXPECT_GE(PACKED(data.paperCount), 1u);
        EXPECT_EQ(PACKED(data.papers[0].visible), 1);
    }
    EXPECT_STREQ(data.papers[0].id, "custom-media-type-tenzo-00000000-0000-0000-0000-000000000201");
}

TEST_F(MediaPopHeader, ReadsEveryField) {
    ASSERT_EQ(readText(base), 0u);
    EXPECT_STREQ(data.formatVersion, "2.00");
    // Product id and checksum are hexadecimal text in the file, without a prefix: 00A1 reads as 10
    // * 16 + 1 = 161.
    EXPECT_EQ(PACKED(data.productId), 0x1A2Bu);
    EXPECT_EQ(PACKED(data.maxMediumNum), 32u);
    // The time is signed and may be negative.
    EXPECT_EQ(PACKED(data.dbTime), -12);
    ASSERT_EQ(PACKED(data.paperCount), 2u);
    EXPECT_STREQ(data.papers[0].id, "first");
    EXPECT_EQ(PACKED(data.papers[0].visible), 1); // "on" in any letter case
    EXPECT_EQ(PACKED(data.papers[0].checksum), 161u);
    EXPECT_EQ(PACKED(data.papers[1].visible), 0);
    // The largest 32-bit value must pass unclipped.
    EXPECT_EQ(PACKED(data.papers[1].checksum), 0xFFFFFFFFu);
}

TEST_F(MediaPopHeader, AbsentAndEmptyValuesAreMarked) {
    // An absent element gives 10, but the record is kept, with 0 in the missing field.
    ASSERT_EQ(readText(replaced(base, "<ravo:max_medium_num>32</ravo:max_medium_num>", "")), 10u);
    EXPECT_EQ(PACKED(data.maxMediumNum), 0u);
    EXPECT_EQ(PACKED(data.paperCount), 2u); // filled as far as the file allows

    // An empty element gives 11, likewise with the rest of the record filled.
    ASSERT_EQ(readText(replaced(base, "<ravo:checksum>00A1</ravo:checksum>",
                                "<ravo:checksum></ravo:checksum>")),
              11u);
    EXPECT_EQ(PACKED(data.papers[0].checksum), 0u);
    // Absent wins over empty.
    EXPECT_EQ(readText(replaced(replaced(base, ">00A1<", "><"), R"( id="second")", "")), 10u);
    // A missing id becomes an empty string, not a null pointer.
    EXPECT_STREQ(data.papers[1].id, "");

    // G is no hexadecimal digit. A malformed value is worse than an absent or empty one: the code
    // is 1 and the record is not kept.
    EXPECT_EQ(readText(replaced(base, ">00A1<", ">00G1<")), 1u);
    EXPECT_EQ(PACKED(data.papers), nullptr); // released
    EXPECT_EQ(readText("<cmd>"), 1u);
    EXPECT_EQ(PACKED(CPopHeaderParser(&wrapper).GetDataFromFile(nullptr, &data)), 6u);
}

TEST_F(MediaPopHeader, WriterRoundTrip) {
    // The writer changes an existing file, so the fixture has to be there first.
    const std::string path = file("pop.xml", base);
    char version[] = "3.10";
    char first[] = "a";
    char second[] = "b";
    // These records point at local arrays, so they must never go to ReleasePopHeader. The second
    // checksum has five digits to show that the writer pads to four but does not cut.
    paperData papers[2] = {{first, 1, 0x00A1}, {second, 0, 0x1234A}};
    popHeader header{version, 0x1234A, 7, -5, papers, 2};
    ASSERT_EQ(PACKED(CPopHeaderParser(&wrapper).WriteDataToFile(path.c_str(), &header)), 0u);
    const std::string written = readFile(path);
    EXPECT_NE(PACKED(written.find("<ravo:product_id>1234A</ravo:product_id>")), std::string::npos)
        << written;
    EXPECT_NE(PACKED(written.find("<ravo:checksum>00A1</ravo:checksum>")), std::string::npos);
    EXPECT_NE(PACKED(written.find("<ravo:visible>OFF</ravo:visible>")), std::string::npos);
    ASSERT_EQ(read(path), 0u);
    EXPECT_STREQ(data.formatVersion, "3.10");
    EXPECT_EQ(PACKED(data.productId), 0x1234Au);
    EXPECT_EQ(PACKED(data.maxMediumNum), 7u);
    EXPECT_EQ(PACKED(data.dbTime), -5);
    ASSERT_EQ(PACKED(data.paperCount), 2u);
    EXPECT_STREQ(data.papers[1].id, "b");
    EXPECT_EQ(PACKED(data.papers[1].checksum), 0x1234Au);

    // The short value shows the padding, 5 written as 0005, and the count of 0 must remove the old
    // paper types.
    header.productId = 0x5;
    header.paperCount = 0;
    ASSERT_EQ(PACKED(CPopHeaderParser(&wrapper).WriteDataToFile(path.c_str(), &header)), 0u);
    EXPECT_NE(PACKED(readFile(path).find("<ravo:product_id>0005</ravo:product_id>")),
              std::string::npos);
    // The writer accepts an empty list, but the reader reports it as absent, so this file does not
    // read back with 0.
    EXPECT_EQ(read(path), 10u); // the list is empty: no paper type
    EXPECT_EQ(PACKED(data.paperCount), 0u);
}

TEST_F(MediaPopHeader, WriterCreatesMissingElements) {
    // Only the param_set element is there. The writer has to add the version, the numbers and the
    // paper list under it.
    const std::string bare = R"(<?xml version="1.0"?>
<cmd xmlns:ravo="http://ij.tenzo.test/ns/cmd/2008/07/common/"><ravo:param_set/></cmd>
)";
    const std::string path = file("pop.xml", bare);
    char version[] = "1.0";
    char id[] = "p";
    paperData paper{id, 1, 2};
    popHeader header{version, 0xAB, 3, 4, &paper, 1};
    ASSERT_EQ(PACKED(CPopHeaderParser(&wrapper).WriteDataToFile(path.c_str(), &header)), 0u);
    // A result of 0 proves that nothing the reader needs was left out, as an absent element would
    // give 10.
    ASSERT_EQ(read(path), 0u);
    EXPECT_EQ(PACKED(data.productId), 0xABu);
    EXPECT_EQ(PACKED(data.maxMediumNum), 3u);
    EXPECT_EQ(PACKED(data.dbTime), 4);
    ASSERT_EQ(PACKED(data.paperCount), 1u);
    EXPECT_STREQ(data.papers[0].id, "p");
    EXPECT_EQ(PACKED(data.papers[0].checksum), 2u);
}

TEST_F(MediaPopHeader, WriterNeedsExactlyOneParamSet) {
    // The second element makes it unclear where the values belong, so the writer refuses with 8,
    // as it does when there is none.
    const std::string twice =
        file("pop.xml", replaced(base, "</ravo:contents>", "<ravo:param_set/></ravo:contents>"));
    char version[] = "1";
    // A null list is allowed here as its count is 0.
    popHeader header{version, 1, 1, 1, nullptr, 0};
    EXPECT_EQ(PACKED(CPopHeaderParser(&wrapper).WriteDataToFile(twice.c_str(), &header)), 8u);
    const std::string none = file("none.xml", "<cmd/>");
    EXPECT_EQ(PACKED(CPopHeaderParser(&wrapper).WriteDataToFile(none.c_str(), &header)), 8u);
    // A refused write leaves the file byte for byte as it was.
    EXPECT_EQ(readFile(none), "<cmd/>");
    // The writer does not create a file: a missing one gives 1. A null header gives 6.
    EXPECT_EQ(
        PACKED(CPopHeaderParser(&wrapper).WriteDataToFile((folder / "missing").c_str(), &header)),
        1u);
    EXPECT_EQ(PACKED(CPopHeaderParser(&wrapper).WriteDataToFile(none.c_str(), nullptr)), 6u);
}

} // namespace
