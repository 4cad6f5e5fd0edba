// The file exports: records handed out with the parsers' codes, the release
// exports' checks, and the whole-file reader and writer.
#include "FileIO.h"
#include "MediaExports.h"
#include "MediaTestSupport.h"

namespace media::test {
namespace {

namespace fs = std::filesystem;

using MediaFileExports = MediaTest;

// Without max_medium_num the read returns 10 and still hands out a filled record, so a nonzero
// code alone does not mean there is nothing to release.
TEST_F(MediaFileExports, PopHeaderRecordComesWithTheParsersAbsentMark) {
    const std::string base = readFile(fixture("popheader_two_paper_types.xml"));
    const std::string path =
        file("pop.xml", replaced(base, "<ravo:max_medium_num>32</ravo:max_medium_num>", ""));
    popHeader* header = nullptr;
    ASSERT_EQ(ReadPopHeaderFile(path.c_str(), &header), 10u);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(PACKED(header->paperCount), 2u);
    EXPECT_EQ(ReleasePopHeaderData(header), 0u);

    header = nullptr;
    // A file that can't be read leaves the pointer null, and a null path has its own code, 6.
    EXPECT_NE(ReadPopHeaderFile((folder / "missing.xml").c_str(), &header), 0u);
    EXPECT_EQ(header, nullptr);
    EXPECT_EQ(ReadPopHeaderFile(nullptr, &header), 6u);
}

// A count above 0 with a null list is refused with 8. The records lie on the stack, so the refusal
// has to come before anything is freed. Null records give 6 except in ReleaseHmiDataEx, which
// returns 0.
TEST_F(MediaFileExports, ReleasesRefuseCountsWithoutLists) {
    popHeader header{};
    header.paperCount = 2;
    EXPECT_EQ(ReleasePopHeaderData(&header), 8u);
    EXPECT_EQ(ReleasePopHeaderData(nullptr), 6u);
    hmiData hmi{};
    hmi.colorModeCount = 1;
    EXPECT_EQ(ReleaseHmiData(&hmi), 8u);
    EXPECT_EQ(ReleaseHmnData(nullptr), 6u);
    EXPECT_EQ(ReleaseHmnData2(nullptr), 6u);
    EXPECT_EQ(ReleaseHmiDataEx(nullptr), 0u);
    pmdReleaseMediaNames(nullptr);
}

TEST_F(MediaFileExports, EveryProfileMediaFileReadsThroughTheExports) {
    // The extended and the basic reader each hand out their own record, and each record goes back
    // to its matching release export.
    for (const auto& path : profileMediaFiles("HMI")) {
        _tagHMI_DATA_EX* ex = nullptr;
        ASSERT_EQ(ReadHmiFileEx(path.c_str(), &ex), 0u) << path;
        EXPECT_GT(PACKED(ex->colorModeCount), 0u);
        EXPECT_EQ(ReleaseHmiDataEx(ex), 0u);
        hmiData* hmi = nullptr;
        ASSERT_EQ(ReadHmiFile(path.c_str(), &hmi), 0u) << path;
        EXPECT_EQ(ReleaseHmiData(hmi), 0u);
    }
    for (const auto& path : profileMediaFiles("HMN")) {
        sMediaNames* names = nullptr;
        ASSERT_EQ(pmdReadMediaNames(path.c_str(), &names), 0u) << path;
        EXPECT_GT(PACKED(names->count), 0u);
        pmdReleaseMediaNames(names);
        hmnData* hmn = nullptr;
        ASSERT_EQ(ReadHmnFile(path.c_str(), &hmn), 0u);
        EXPECT_EQ(ReleaseHmnData(hmn), 0u);
    }
    // A non-null start value shows that the failed read itself stores null.
    sMediaNames* names = reinterpret_cast<sMediaNames*>(1);
    EXPECT_EQ(pmdReadMediaNames((folder / "none.xml").c_str(), &names), 8u);
    EXPECT_EQ(names, nullptr);
    uint8_t category = 0;
    // The text is read as a decimal number; one that isn't a number gives 1.
    EXPECT_EQ(ConvertHmiMediumCategory("12", &category), 0u);
    EXPECT_EQ(category, 12u);
    EXPECT_EQ(ConvertHmiMediumCategory("x", &category), 1u);
}

TEST_F(MediaFileExports, WholeFileReaderAndWriter) {
    const std::string path = file("data.bin", "12345");
    uint32_t size = 0;
    // Without a buffer the call only reports the file's length.
    ASSERT_TRUE(CFileIO::ReadBinaryData(path.c_str(), nullptr, &size));
    EXPECT_EQ(size, 5u);
    uint8_t buffer[6] = {};
    // The size must equal the file's length: 6 is refused for 5 bytes although the buffer has
    // room.
    size = 6;
    EXPECT_FALSE(CFileIO::ReadBinaryData(path.c_str(), buffer, &size));
    size = 5;
    EXPECT_TRUE(CFileIO::ReadBinaryData(path.c_str(), buffer, &size));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 5), "12345");
    EXPECT_TRUE(CFileIO::WriteBinaryData(path.c_str(), reinterpret_cast<const uint8_t*>("ab"), 2));
    // Writing replaces the file, so nothing of the longer old content remains.
    EXPECT_EQ(readFile(path), "ab");
    // A missing folder is not created.
    EXPECT_FALSE(CFileIO::WriteBinaryData((folder / "missing/x").c_str(), buffer, 1));
}

} // namespace
} // namespace media::test
