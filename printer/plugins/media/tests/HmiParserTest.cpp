// The HMI extended reader: the emulator's HMI files, the packed record's
// layout, and the element rules of each level.
#include "HmiParser.h"
#include "MediaTestSupport.h"

#include <cstring>

using namespace media;

namespace {

using media::test::fixture;
using media::test::MediaTest;
using media::test::profileMediaFiles;
using media::test::readFile;
using media::test::replaced;

// Reads a file into a record that the fixture releases.
class MediaHmiExRead : public MediaTest {
protected:
    // Runs after a failed assertion as well, so a record read before it is still freed.
    void TearDown() override { CHmiSweeper().ReleaseHmiDataEx(&data); }
    // Releases the previous record first, so one test can read many times into the same data
    // without losing memory.
    unsigned int read(const std::string& path) {
        CHmiSweeper().ReleaseHmiDataEx(&data);
        return CHmiParser(&wrapper).GetDataFromFileEx(path.c_str(), &data);
    }
    unsigned int readText(const std::string& text) { return read(file("hmi.xml", text)); }
    // The first purpose on the first path through the levels. Valid only after a successful read
    // that filled each of them.
    const _tagPRINT_PURPOSE_EX& purpose() const {
        return data.colorModes[0].borderless[0].purposes[0];
    }
    _tagHMI_DATA_EX data{};
    const std::string base = readFile(fixture("hmi_one_of_each_level.xml"));
};

// Reads four bytes at a fixed offset, which checks the packed layout itself and not the compiler's
// view of the fields. The copy by memcpy makes an unaligned offset harmless.
uint32_t wordAt(const void* record, size_t offset) {
    uint32_t value = 0;
    std::memcpy(&value, static_cast<const unsigned char*>(record) + offset, sizeof value);
    return value;
}

TEST_F(MediaHmiExRead, EveryProfileFileReadsAndReleases) {
    const auto files = profileMediaFiles("HMI");
    // Keeps the loop from passing without having read a file.
    ASSERT_GE(PACKED(files.size()), 4u);
    for (const auto& path : files) {
        EXPECT_EQ(PACKED(read(path.string())), 0u) << path;
        EXPECT_EQ(PACKED(data.version), 2u);
        EXPECT_GE(PACKED(data.colorModeCount), 1u);
    }
}

// The list fields are bit sets. Values below are sums of such bits, and the text "all" sets all 16
// bits.
TEST_F(MediaHmiExRead, ProfileFileFillsEveryLevel) {
    ASSERT_EQ(
        PACKED(read(
            (media::test::profilesDir() /
             "lx-q4/media/custom-media-type-tenzo-00000000-0000-0000-0000-000000000101/HMI1.xml")
                .string())),
        0u);
    EXPECT_EQ(PACKED(data.operationFlags), 1u);
    EXPECT_STREQ(data.formatVersion, "1.00");
    EXPECT_STREQ(data.mediumCategory, "01");
    ASSERT_EQ(PACKED(data.inputBins.count), 3u);
    // The default is a pointer to the matching entry of items, not a second string, so it must not
    // be freed separately.
    EXPECT_EQ(PACKED(data.inputBins.defaultItem), PACKED(data.inputBins.items[1]));
    EXPECT_STREQ(data.inputBins.defaultItem, "ROLL_01");
    EXPECT_EQ(PACKED(data.unsupportedPaperSizes.count), 0u); // unconstrained
    EXPECT_EQ(PACKED(data.unsupportedPaperSizes.items), nullptr);
    ASSERT_EQ(PACKED(data.recommended25mmMarginPaperSizes.count), 1u);
    // One check over all four numbers of the print area; the order in which they are stored is
    // tested with the fixture.
    EXPECT_EQ(PACKED(data.printArea1 + data.printArea2 + data.printArea3 + data.printArea4), 1200u);
    ASSERT_EQ(PACKED(data.bkInkTypes.count), 1u);
    EXPECT_EQ(PACKED(data.availableColorModes), 3);
    EXPECT_EQ(PACKED(data.defaultColorMode), 1);
    ASSERT_EQ(PACKED(data.colorModeCount), 1u);
    const _tagPRINT_COLOR_MODE_EX& mode = data.colorModes[0];
    EXPECT_EQ(PACKED(mode.colorMode), 0xFFFF); // "all"
    EXPECT_EQ(PACKED(mode.availableBorderless), 3);
    EXPECT_EQ(PACKED(mode.defaultBorderless), 1);
    ASSERT_EQ(PACKED(mode.borderlessCount), 1u);
    EXPECT_EQ(PACKED(mode.borderless[0].borderless), 0xFFFF); // "all"
    EXPECT_EQ(PACKED(mode.borderless[0].availablePurposes), 3);
    ASSERT_EQ(PACKED(mode.borderless[0].purposeCount), 2u);
    const _tagPRINT_PURPOSE_EX& photo = mode.borderless[0].purposes[0];
    EXPECT_EQ(PACKED(photo.printPurpose), 1);
    EXPECT_EQ(PACKED(mode.borderless[0].purposes[1].printPurpose), 2);
    // 7 is 1 | 2 | 4, one bit for each of the three quality elements counted below.
    EXPECT_EQ(PACKED(photo.rgb.availableQualities), 7);
    EXPECT_EQ(PACKED(photo.rgb.defaultQuality), 2);
    ASSERT_EQ(PACKED(photo.rgb.count), 3u);
    const _tagPRINT_QUALITY_EX& fine = photo.rgb.qualities[0];
    EXPECT_EQ(PACKED(fine.printQuality), 1);
    // Two resolutions, 2 | 4, with the second of them as default.
    EXPECT_EQ(PACKED(fine.availableResolutions), 6);
    EXPECT_EQ(PACKED(fine.defaultResolution), 4);
    EXPECT_EQ(PACKED(fine.resolutionCount), 2u);
    EXPECT_EQ(PACKED(fine.bitDepth), 16);
    EXPECT_STREQ(fine.outputIccName, "LXQ4_PhotoGloss_Photo.icc");
    EXPECT_EQ(PACKED(fine.availableClearCoats), 2 | 4 | 8);
    EXPECT_EQ(PACKED(fine.defaultClearCoat), 2);
    EXPECT_EQ(PACKED(fine.clearCoatCount), 3u);
    // Two strings lie back to back, each with its NUL, and one more NUL ends them: 5 + 5 + 1 = 11
    // bytes. EXPECT_STREQ would stop after "F001", so the bytes are compared.
    EXPECT_EQ(PACKED(std::memcmp(fine.appFilterId, "F001\0fine\0", 11)), 0);
    const _tagPRINT_QUALITY_EX& draft = photo.rgb.qualities[2];
    EXPECT_STREQ(draft.outputIccName, "LXQ4_PhotoGloss_Photo.icc");
    // With no first part its place is an empty string, so the field begins with a NUL: 1 + 6 + 1 =
    // 8 bytes.
    EXPECT_EQ(PACKED(std::memcmp(draft.appFilterId, "\0draft\0", 8)), 0);
    // A quality list missing from the file gives a count of 0 and a null pointer, not an error.
    EXPECT_EQ(PACKED(photo.cmyk4DLut.count), 0u);
    EXPECT_EQ(PACKED(photo.cmyk4DLut.qualities), nullptr);
}

TEST_F(MediaHmiExRead, RecordLayoutOfTheFixture) {
    ASSERT_EQ(readText(base), 0u);
    // The print area 0,0,100,200 at its offsets.
    EXPECT_EQ(wordAt(&data, 88), 0u);
    // The text order is 0,0,100,200, but from offset 88 on the record holds 0, 100, 0, 200, so the
    // fields are not stored in the order of the text.
    EXPECT_EQ(wordAt(&data, 96), 0u);
    EXPECT_EQ(wordAt(&data, 92), 100u);
    EXPECT_EQ(wordAt(&data, 100), 200u);
    // The flag's text is hexadecimal, so 00000000000000FF gives 255.
    EXPECT_EQ(PACKED(data.operationFlags), 0xFFu);
    // 1,2,3 with default 2.
    ASSERT_EQ(PACKED(data.inputBins.count), 3u);
    EXPECT_EQ(PACKED(data.inputBins.defaultItem), PACKED(data.inputBins.items[1]));
    EXPECT_EQ(PACKED(data.recommended25mmMarginPaperSizes.count), 0u);
    EXPECT_EQ(PACKED(data.bkInkTypes.count), 0u);       // the file has no bk_ink_type
    EXPECT_EQ(PACKED(data.colorModes[0].colorMode), 3); // color,monochrome
    const _tagPRINT_PURPOSE_EX& entry = purpose();
    EXPECT_EQ(PACKED(entry.operationFlags), 1u);
    EXPECT_EQ(PACKED(entry.duplexPrint.defaultItem), nullptr);
    EXPECT_EQ(PACKED(entry.appPostcardMedia.count), 0u);
    // Quality n is bit n - 1, so the list 3,5 becomes 4 | 16.
    EXPECT_EQ(PACKED(entry.rgb.availableQualities), 4 | 16);
    ASSERT_EQ(PACKED(entry.rgb.count), 2u);
    EXPECT_EQ(PACKED(entry.rgb.qualities[0].operationFlags), 0xAu);
    // 65544 is 65536 + 8, and the field has only 16 bits.
    EXPECT_EQ(PACKED(entry.rgb.qualities[0].bitDepth), 8); // the low 16 bits of 65544
    // No app_filter_id and no threeposition: three zero bytes.
    const _tagPRINT_QUALITY_EX& bare = entry.rgb.qualities[1];
    // Two empty strings and the closing NUL.
    EXPECT_EQ(PACKED(std::memcmp(bare.appFilterId, "\0\0\0", 3)), 0);
    EXPECT_EQ(PACKED(bare.availableClearCoats), 0);
    EXPECT_EQ(PACKED(bare.clearCoatCount), 0u);
    EXPECT_EQ(PACKED(bare.outputIccName), nullptr);
    for (const _tagPM_PRINTQUALITY_LIST* list : {&entry.cmyk1DLut, &entry.cmyk4DLut, &entry.index})
        EXPECT_EQ(PACKED(list->count), 0u);
}

// Either the word, in any letter case, or exactly four numbers. Fewer, more, an empty text or a
// part that is no number fails with 8.
TEST_F(MediaHmiExRead, PrintArea) {
    const struct {
        const char* area;
        unsigned int result;
    } cases[] = {{"Unconstrained", 0}, {"UNCONSTRAINED", 0}, {"0,0,100", 8},
                 {"1,2,3,4,5", 8},     {"1,x,3,4", 8},       {"", 8}};
    for (const auto& c : cases) {
        EXPECT_EQ(PACKED(readText(replaced(base, "0,0,100,200", c.area))), PACKED(c.result))
            << c.area;
        // Only checked on success, since a failed read does not fill the record. The OR is 0 only
        // when all four numbers are.
        if (c.result == 0) {
            EXPECT_EQ(PACKED(data.printArea1 | data.printArea2 | data.printArea3 | data.printArea4),
                      0u);
        }
    }
    EXPECT_EQ(PACKED(read(fixture("hmi_print_area_three_numbers.xml").string())), 8u);
}

TEST_F(MediaHmiExRead, StringListDefaults) {
    // A default that is not in the list leaves the pointer null, and the read still succeeds.
    ASSERT_EQ(readText(replaced(base, R"(default="2">1,2,3)", R"(default="4">1,2,3)")), 0u);
    EXPECT_EQ(PACKED(data.inputBins.count), 3u);
    EXPECT_EQ(PACKED(data.inputBins.defaultItem), nullptr);

    // The last item equal to the default in any letter case wins.
    ASSERT_EQ(readText(replaced(base, R"(default="2">1,2,3)", R"(default="a">A,b,a)")), 0u);
    EXPECT_EQ(PACKED(data.inputBins.defaultItem), PACKED(data.inputBins.items[2]));

    // An empty list text is one empty item, not a list of none, and the default attribute may be
    // absent here.
    ASSERT_EQ(readText(replaced(base, R"(default="2">1,2,3)", R"(>)")), 0u);
    ASSERT_EQ(PACKED(data.inputBins.count), 1u);
    EXPECT_STREQ(data.inputBins.items[0], "");
}

// The number of quality elements must equal the number of known names in the list before them.
TEST_F(MediaHmiExRead, QualityElementsMatchTheKnownNames) {
    const std::string second =
        R"(<printquality_rgb type="5"><operationflag>0</operationflag><availableresolution>300</availableresolution><bit>8</bit></printquality_rgb>)";
    EXPECT_EQ(readText(replaced(base, second, "")), 8u); // 3,5 with one element
    // Three elements for the two names 3 and 5.
    EXPECT_EQ(readText(replaced(base, second, second + second)), 8u);
    // 7 is no known quality: it sets no bit and is not counted, so the single element typed "3" is
    // enough.
    ASSERT_EQ(readText(replaced(replaced(base, second, ""), ">3,5<", ">3,7<")), 0u);
    EXPECT_EQ(PACKED(purpose().rgb.count), 1u);
    EXPECT_EQ(PACKED(purpose().rgb.availableQualities), 4);

    // A 4D LUT list is read into its own place.
    const std::string lut =
        R"(<availableprintquality_cmyk_4DLUT>1</availableprintquality_cmyk_4DLUT><printquality_cmyk_4DLUT type="1"><operationflag>0</operationflag><availableresolution>600</availableresolution><bit>16</bit></printquality_cmyk_4DLUT>)";
    ASSERT_EQ(readText(replaced(base, "</print_purpose>", lut + "</print_purpose>")), 0u);
    EXPECT_EQ(PACKED(purpose().cmyk4DLut.count), 1u);
    // 600 is the resolution bit 2.
    EXPECT_EQ(PACKED(purpose().cmyk4DLut.qualities[0].availableResolutions), 2);
    EXPECT_EQ(PACKED(purpose().cmyk1DLut.count), 0u);
}

TEST_F(MediaHmiExRead, RequiredPiecesAndArguments) {
    // Pieces from the top level down to a single quality; a missing one at any of these levels
    // fails the whole read.
    const char* required[] = {
        "<format_version>2.10</format_version>",
        "<operationflag>00000000000000FF</operationflag>",
        R"(<availableduplexprint>OFF</availableduplexprint>)",
        R"(<availableborderlessprint default="ON">OFF,ON</availableborderlessprint>)",
        "<bit>8</bit>",
    };
    for (const char* piece : required)
        EXPECT_EQ(readText(replaced(base, piece, "")), 8u) << piece;
    EXPECT_EQ(readText(replaced(base, "<bit>8</bit>", "<bit>eight</bit>")), 8u);
    // G is no hexadecimal digit.
    EXPECT_EQ(readText(replaced(base, "<operationflag>A<", "<operationflag>G<")), 8u);

    // Failures leave the caller's record as it was.
    std::memset(&data, 0, sizeof data);
    // A marker that has to outlast both the release that read makes first and the failed parse
    // after it.
    data.version = 77;
    EXPECT_EQ(readText("<medium>"), 8u);
    EXPECT_EQ(PACKED(data.version), 77u);
    data.version = 0;
    EXPECT_EQ(PACKED(read((folder / "missing.xml").string())), 8u);
    // A null path or record is reported as 6, apart from the 8 given for a file that is missing or
    // malformed.
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).GetDataFromFileEx(nullptr, &data)), 6u);
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).GetDataFromFileEx("x", nullptr)), 6u);
}

} // namespace
