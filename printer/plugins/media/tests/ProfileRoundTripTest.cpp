// Every media file of the emulator's profiles read into its record, written
// back into a copy of itself, and read again to the same record.
#include "HmiParser.h"
#include "HmnParser.h"
#include "MediaTestSupport.h"
#include "PopHeaderParser.h"

#include <cstring>
#include <filesystem>
#include <string>

using namespace media;

namespace {

using media::test::MediaTest;
using media::test::profileMediaFiles;

// Each test writes only into copies in its own folder, so the emulator's profiles stay unchanged
// and can be read again for the comparison.
class MediaProfileRoundTrip : public MediaTest {
protected:
    // The running number keeps the names apart, copy-1.xml, copy-2.xml and so on. Without it the
    // second copy would fail, since copy_file does not overwrite by default.
    std::string copyOf(const std::filesystem::path& path) {
        const auto copy = folder / ("copy-" + std::to_string(++copies_) + ".xml");
        std::filesystem::copy_file(path, copy);
        return copy.string();
    }

private:
    int copies_ = 0;
};

// Compares the parts of two extended records the basic record carries.
void expectSameRgbTree(const _tagHMI_DATA_EX& a, const _tagHMI_DATA_EX& b) {
    EXPECT_STREQ(a.formatVersion, b.formatVersion);
    // The writer gives the category two digits.
    EXPECT_EQ(PACKED(std::stoul(a.mediumCategory)), PACKED(std::stoul(b.mediumCategory)));
    // Counts are asserted, not just expected, because the loops index both records by the count of
    // a. With a shorter b they would run past its end. A failed assertion leaves only this
    // function, not the test that called it.
    ASSERT_EQ(PACKED(a.inputBins.count), PACKED(b.inputBins.count));
    for (uint32_t i = 0; i < a.inputBins.count; ++i)
        EXPECT_STREQ(a.inputBins.items[i], b.inputBins.items[i]);
    EXPECT_EQ(PACKED(a.availableColorModes), PACKED(b.availableColorModes));
    ASSERT_EQ(PACKED(a.colorModeCount), PACKED(b.colorModeCount));
    // Walks down both trees in step: colour mode, borderless setting, print purpose, then quality.
    // Entries are matched by position, so a changed order counts as a difference.
    for (uint32_t m = 0; m < a.colorModeCount; ++m) {
        const auto& ma = a.colorModes[m];
        const auto& mb = b.colorModes[m];
        EXPECT_EQ(PACKED(ma.colorMode), PACKED(mb.colorMode));
        ASSERT_EQ(PACKED(ma.borderlessCount), PACKED(mb.borderlessCount));
        for (uint32_t n = 0; n < ma.borderlessCount; ++n) {
            ASSERT_EQ(PACKED(ma.borderless[n].purposeCount), PACKED(mb.borderless[n].purposeCount));
            for (uint32_t p = 0; p < ma.borderless[n].purposeCount; ++p) {
                const auto& pa = ma.borderless[n].purposes[p];
                const auto& pb = mb.borderless[n].purposes[p];
                EXPECT_EQ(PACKED(pa.printPurpose), PACKED(pb.printPurpose));
                ASSERT_EQ(PACKED(pa.rgb.count), PACKED(pb.rgb.count));
                for (uint32_t q = 0; q < pa.rgb.count; ++q) {
                    EXPECT_EQ(PACKED(pa.rgb.qualities[q].availableResolutions),
                              PACKED(pb.rgb.qualities[q].availableResolutions));
                    EXPECT_EQ(PACKED(pa.rgb.qualities[q].defaultResolution),
                              PACKED(pb.rgb.qualities[q].defaultResolution));
                    // Whether a profile name is present is compared on its own. The text is
                    // compared only when both sides have one.
                    EXPECT_EQ(PACKED(pa.rgb.qualities[q].outputIccName == nullptr),
                              PACKED(pb.rgb.qualities[q].outputIccName == nullptr));
                    if (pa.rgb.qualities[q].outputIccName != nullptr &&
                        pb.rgb.qualities[q].outputIccName != nullptr) {
                        EXPECT_STREQ(pa.rgb.qualities[q].outputIccName,
                                     pb.rgb.qualities[q].outputIccName);
                    }
                }
            }
        }
    }
}

TEST_F(MediaProfileRoundTrip, HmiFiles) {
    // One parser serves all files, as each call gets its own path and record.
    const CHmiParser parser(&wrapper);
    for (const auto& path : profileMediaFiles("HMI")) {
        SCOPED_TRACE(path.string());
        const std::string copy = copyOf(path);
        hmiData basic{};
        const unsigned int read = parser.GetDataFromFile(copy.c_str(), &basic);
        // Code 4 is accepted beside 0: the record it leaves must still be good enough to write
        // back.
        ASSERT_TRUE(read == 0 || read == 4);
        // Writes into the very copy it was read from, so the file already holds the parts that the
        // basic record does not carry.
        ASSERT_EQ(PACKED(parser.WriteDataToFile(copy.c_str(), &basic)), 0u);
        // Frees only what the record points to. The record itself is a local variable.
        ReleaseHmiDataContents(&basic);
        // The comparison uses the extended reader on both files, the untouched original and the
        // rewritten copy, so it does not depend on the basic reader alone.
        _tagHMI_DATA_EX before{};
        _tagHMI_DATA_EX after{};
        ASSERT_EQ(PACKED(parser.GetDataFromFileEx(path.c_str(), &before)), 0u);
        ASSERT_EQ(PACKED(parser.GetDataFromFileEx(copy.c_str(), &after)), 0u);
        expectSameRgbTree(before, after);
        // Reached even when the comparison stops early, since its assertions return only from the
        // helper.
        CHmiSweeper().ReleaseHmiDataEx(&before);
        CHmiSweeper().ReleaseHmiDataEx(&after);
    }
}

TEST_F(MediaProfileRoundTrip, PopHeaders) {
    const CPopHeaderParser parser(&wrapper);
    for (const char* profile : {"lx-q4", "lx-k1"}) {
        const auto path = media::test::profilesDir() / profile / "popheader.xml";
        const std::string copy = copyOf(path);
        popHeader before{};
        // Reads the original and writes to the copy, so a value the writer failed to replace would
        // still be the old, equal one. The writer's own tests use changed values for that reason.
        ASSERT_EQ(PACKED(parser.GetDataFromFile(path.c_str(), &before)), 0u);
        ASSERT_EQ(PACKED(parser.WriteDataToFile(copy.c_str(), &before)), 0u);
        popHeader after{};
        ASSERT_EQ(PACKED(parser.GetDataFromFile(copy.c_str(), &after)), 0u);
        EXPECT_STREQ(before.formatVersion, after.formatVersion);
        EXPECT_EQ(PACKED(before.productId), PACKED(after.productId));
        EXPECT_EQ(PACKED(before.maxMediumNum), PACKED(after.maxMediumNum));
        EXPECT_EQ(PACKED(before.dbTime), PACKED(after.dbTime));
        // Must hold before the loop, which indexes both lists by the first count.
        ASSERT_EQ(PACKED(before.paperCount), PACKED(after.paperCount));
        for (uint32_t i = 0; i < before.paperCount; ++i) {
            EXPECT_STREQ(before.papers[i].id, after.papers[i].id);
            EXPECT_EQ(PACKED(before.papers[i].visible), PACKED(after.papers[i].visible));
            EXPECT_EQ(PACKED(before.papers[i].checksum), PACKED(after.papers[i].checksum));
        }
        ReleasePopHeader(&before);
        ReleasePopHeader(&after);
    }
}

TEST_F(MediaProfileRoundTrip, HmnFiles) {
    const CHmnParser parser(&wrapper);
    for (const auto& path : profileMediaFiles("HMN")) {
        SCOPED_TRACE(path.string());
        const std::string copy = copyOf(path);
        hmnData before{};
        ASSERT_EQ(PACKED(parser.GetDataFromFile(path.c_str(), &before)), 0u);
        // The 22 low bits are set, one for each language the loop below visits. The writer changes
        // the mask, so it needs a variable of its own for each file.
        uint32_t languages = 0x3FFFFF;
        ASSERT_EQ(PACKED(parser.WriteDataToFile(copy.c_str(), &before, &languages)), 0u);
        // At least one language must come back as written.
        EXPECT_NE(languages, 0u);
        sMediaNames names{};
        // The list reader must accept the rewritten file too. Its names are not compared, only
        // released with their own function further down.
        ASSERT_EQ(PACKED(parser.ReadFile(copy.c_str(), &names)), 0u);
        hmnData after{};
        ASSERT_EQ(PACKED(parser.GetDataFromFile(copy.c_str(), &after)), 0u);
        // Runs from bit 0 to bit 21, as 0x200000 is 1 shifted by 21, and so covers the same 22
        // languages as the mask.
        for (uint32_t bit = 1; bit <= 0x200000; bit <<= 1) {
            char* a = nullptr;
            char* b = nullptr;
            // A language without a name is still a success and yields a null pointer. False would
            // mean that the call itself was refused.
            ASSERT_TRUE(GetMediaName(&before, bit, &a));
            ASSERT_TRUE(GetMediaName(&after, bit, &b));
            // A name missing before must be missing after, so the writer may not invent an empty
            // one. The text is compared only when both exist.
            EXPECT_EQ(a == nullptr, b == nullptr) << bit;
            if (a != nullptr && b != nullptr) {
                EXPECT_STREQ(a, b) << bit;
            }
        }
        ReleaseMediaNames(&names);
        // The two records are released with the function for their contents, the name list above
        // with another. They are not interchangeable.
        ReleaseHmnDataContents(&before);
        ReleaseHmnDataContents(&after);
    }
}

} // namespace
