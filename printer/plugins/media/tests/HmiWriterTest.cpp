// The HMI basic record: reader, writer into an existing file, and the
// default print quality lookup.
#include "HmiParser.h"
#include "MediaTestSupport.h"

using namespace media;

namespace {

using media::test::fixture;
using media::test::MediaTest;
using media::test::profileMediaFiles;
using media::test::readFile;
using media::test::replaced;

class MediaHmiBasic : public MediaTest {
protected:
    // Frees what the record points to. The record is a member of the fixture and is not itself
    // freed.
    void TearDown() override { ReleaseHmiDataContents(&data); }
    // Releases the previous contents first, so a test can read again into the same record.
    unsigned int read(const std::string& path) {
        ReleaseHmiDataContents(&data);
        return CHmiParser(&wrapper).GetDataFromFile(path.c_str(), &data);
    }
    hmiData data{};
    // The fixture with one colour-mode element typed "all".
    const std::string base =
        replaced(readFile(fixture("hmi_one_of_each_level.xml")),
                 R"(<printcolormode type="color,monochrome">)", R"(<printcolormode type="all">)");
    const std::string kQualityFive =
        R"(<printquality_rgb type="5"><operationflag>0</operationflag><availableresolution>300</availableresolution><bit>8</bit></printquality_rgb>)";
};

TEST_F(MediaHmiBasic, EveryProfileFileReads) {
    for (const auto& path : profileMediaFiles("HMI")) {
        const unsigned int result = read(path.string());
        // Result 4 still leaves a filled record, as the colour mode check after it shows. It means
        // that something was absent, such as a quality's output_icc.
        EXPECT_TRUE(result == 0 || result == 4) << path << " " << result;
        EXPECT_EQ(PACKED(data.colorModeCount), 1u);
    }
}

// The basic record keeps a single list of qualities per purpose, taken from the RGB elements; the
// CMYK and index lists exist only in the extended record.
TEST_F(MediaHmiBasic, ReadsTheRgbPathOfEveryLevel) {
    const std::string profile =
        (media::test::profilesDir() /
         "lx-q4/media/custom-media-type-tenzo-00000000-0000-0000-0000-000000000101/HMI1.xml")
            .string();
    // The same file with its draft quality's output_icc left out: an empty
    // name, result 4.
    const std::string draftIcc =
        R"(<availableresolution default="300">300</availableresolution><output_icc>LXQ4_PhotoGloss_Photo.icc</output_icc>)";
    ASSERT_EQ(PACKED(read(file(
                  "hmi.xml",
                  replaced(readFile(profile), draftIcc,
                           R"(<availableresolution default="300">300</availableresolution>)")))),
              4u);
    // An absent profile name is an empty string here, where the extended record has a null
    // pointer.
    EXPECT_STREQ(data.colorModes[0].borderless[0].purposes[0].qualities[2].outputIcc, "");
    // The profile itself names a profile at every level.
    ASSERT_EQ(PACKED(read(profile)), 0u);
    EXPECT_STREQ(data.formatVersion, "1.00");
    // A number in this record, so "01" becomes 1; the extended record keeps the text.
    EXPECT_EQ(PACKED(data.mediumCategory), 1);
    ASSERT_EQ(PACKED(data.inputBinCount), 3u);
    EXPECT_STREQ(data.inputBinIds[2], "ROLL_02");
    EXPECT_STREQ(data.defaultInputBinId, "ROLL_01");
    EXPECT_NE(PACKED(data.defaultInputBinId), PACKED(data.inputBinIds[1])); // a copy of its own
    EXPECT_EQ(PACKED(data.availableColorModes), 3);
    const printColorMode& mode = data.colorModes[0];
    EXPECT_EQ(PACKED(mode.colorMode), 0xFFFF); // "all"
    EXPECT_EQ(PACKED(mode.availableBorderless), 3);
    ASSERT_EQ(PACKED(mode.borderlessCount), 1u);
    ASSERT_EQ(PACKED(mode.borderless[0].purposeCount), 2u);
    const printPurpose& photo = mode.borderless[0].purposes[0];
    EXPECT_EQ(PACKED(photo.printPurpose), 1);
    // 7 is 1 | 2 | 4, one bit for each of the three elements.
    EXPECT_EQ(PACKED(photo.availableQualities), 7);
    ASSERT_EQ(PACKED(photo.qualityCount), 3u);
    EXPECT_EQ(PACKED(photo.qualities[0].printQuality), 1);
    // 6 is 2 | 4, the bits of two resolutions, and 4 is the default among them.
    EXPECT_EQ(PACKED(photo.qualities[0].availableResolutions), 6);
    EXPECT_EQ(PACKED(photo.qualities[0].defaultResolution), 4);
    EXPECT_STREQ(photo.qualities[0].outputIcc, "LXQ4_PhotoGloss_Photo.icc");
    EXPECT_STREQ(photo.qualities[2].outputIcc, "LXQ4_PhotoGloss_Photo.icc");
}

// Result 4 covers two different outcomes. Without the RGB list the purpose is still in the record
// with its type and no qualities. Without the input bins' default the read stops early, before the
// colour modes.
TEST_F(MediaHmiBasic, PurposeWithoutRgbQualitiesKeepsItsType) {
    std::string text = replaced(
        base, R"(<availableprintquality_rgb default="3">3,5</availableprintquality_rgb>)", "");
    ASSERT_EQ(PACKED(read(file("hmi.xml", text))), 4u);
    const printPurpose& purpose = data.colorModes[0].borderless[0].purposes[0];
    EXPECT_EQ(PACKED(purpose.printPurpose), 1);
    EXPECT_EQ(PACKED(purpose.qualityCount), 0u);
    EXPECT_EQ(PACKED(purpose.qualities), nullptr);

    // A required top-level element absent: the read ends with 4 too.
    EXPECT_EQ(PACKED(read(file("hmi.xml", replaced(base, R"( default="2")", "")))), 4u);
    EXPECT_EQ(PACKED(data.colorModes), nullptr);
}

// 300 is 256 + 44, and the field is one byte, so 44 remains and the read goes on. The result is 4
// because the fixture also has a quality without output_icc.
TEST_F(MediaHmiBasic, MediumCategoryKeepsItsLowByte) {
    ASSERT_EQ(PACKED(read(
                  file("hmi.xml", replaced(base, "<medium_category>7<", "<medium_category>300<")))),
              4u);
    EXPECT_EQ(PACKED(data.mediumCategory), 44);
    uint8_t category = 0;
    // The whole text must be a number; a digit at its start is not enough.
    EXPECT_FALSE(CHmiParser::ConvertMediumCategory("3x", &category));
    EXPECT_EQ(
        PACKED(read(file("hmi.xml", replaced(base, "<medium_category>7<", "<medium_category>x<")))),
        1u);
    EXPECT_EQ(PACKED(data.formatVersion), nullptr); // released
    // The codes differ from the extended reader's: 1 for a missing file and 2 for a null path,
    // where that one gives 8 and 6.
    EXPECT_EQ(PACKED(read((folder / "missing.xml").string())), 1u);
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).GetDataFromFile(nullptr, &data)), 2u);
}

// A record of two colour modes, each with one borderless mode and one purpose.
struct TwoModes {
    // The members point at one another, so each must be declared after those it uses. A copy of
    // the struct would still point into the original, so it is used in place.
    char version[5] = "3.00";
    char binA[2] = "A";
    char binB[2] = "B";
    char* bins[2] = {binA, binB};
    char icc[8] = "New.icc";
    // Quality bit 4, which is type "3", with default resolution 2 and the available resolutions 1
    // | 2.
    printQuality quality{4, 2, 1 | 2, icc};
    // The first purpose brings no qualities and so leaves the template's alone. The second lists
    // the bits 4 | 16 but carries a record for the first of them only.
    printPurpose purposes[2] = {{1, 0, nullptr, 0}, {1, 4 | 16, &quality, 1}};
    borderlessPrint borderless[2] = {{2, 1, &purposes[0], 1}, {2, 1, &purposes[1], 1}};
    printColorMode modes[2] = {{1, 2, &borderless[0], 1}, {2, 2, &borderless[1], 1}};
    // Category 5, bins A and B with B as default, and the colour modes 1 | 2.
    hmiData record{version, 5, bins, 2, binB, {}, 3, modes, 2};
};

// The file has a single colour mode element, typed "all". For each mode in the record the writer
// adds a copy with the mode's own type, and the "all" element is gone from the saved file.
TEST_F(MediaHmiBasic, WriterClonesTheAllTemplatePerColourMode) {
    const std::string path = file("hmi.xml", base);
    TwoModes two;
    ASSERT_EQ(PACKED(CHmiParser(&wrapper).WriteDataToFile(path.c_str(), &two.record)), 0u);
    const std::string written = readFile(path);
    // The category is written with two digits.
    EXPECT_NE(PACKED(written.find("<medium_category>05</medium_category>")), std::string::npos)
        << written;
    EXPECT_NE(PACKED(written.find(R"(<availableinputbinid default="B">A,B</availableinputbinid>)")),
              std::string::npos);
    EXPECT_NE(PACKED(written.find(R"(<printcolormode type="color">)")), std::string::npos);
    EXPECT_NE(PACKED(written.find(R"(<printcolormode type="monochrome">)")), std::string::npos);
    EXPECT_EQ(PACKED(written.find(R"(type="all")")), std::string::npos);

    // Read back with the extended reader, which also shows the parts that the basic record has no
    // field for, such as the cartridges.
    _tagHMI_DATA_EX ex{};
    ASSERT_EQ(PACKED(CHmiParser(&wrapper).GetDataFromFileEx(path.c_str(), &ex)), 0u);
    EXPECT_STREQ(ex.formatVersion, "3.00");
    ASSERT_EQ(PACKED(ex.colorModeCount), 2u);
    EXPECT_EQ(PACKED(ex.colorModes[0].colorMode), 1);
    EXPECT_EQ(PACKED(ex.colorModes[1].colorMode), 2);
    for (uint32_t i = 0; i < 2; ++i) {
        // Each a copy of the template: what the record does not say stays.
        EXPECT_EQ(PACKED(ex.colorModes[i].availableBorderless), 2);
        const _tagPRINT_PURPOSE_EX& purpose = ex.colorModes[i].borderless[0].purposes[0];
        EXPECT_EQ(PACKED(purpose.cartridges.count), 2u);
        // Two qualities even in the second mode, whose record carries one: the element for "5"
        // stays from the template.
        EXPECT_EQ(PACKED(purpose.rgb.count), 2u);
    }
    // The second mode's quality "3" rewritten, the first mode's left as it was.
    const _tagPRINT_QUALITY_EX& rewritten =
        ex.colorModes[1].borderless[0].purposes[0].rgb.qualities[0];
    // 3 is 1 | 2, the resolutions of the record's one quality, in place of the template's 2 | 4.
    EXPECT_EQ(PACKED(rewritten.availableResolutions), 3);
    EXPECT_EQ(PACKED(rewritten.defaultResolution), 2);
    EXPECT_STREQ(rewritten.outputIccName, "New.icc");
    // The first mode's purpose has no qualities in the record, so its copy keeps the template's
    // values.
    const _tagPRINT_QUALITY_EX& kept = ex.colorModes[0].borderless[0].purposes[0].rgb.qualities[0];
    EXPECT_EQ(PACKED(kept.availableResolutions), 6);
    EXPECT_STREQ(kept.outputIccName, "One.icc");
    // A local record, which the fixture's TearDown does not know of.
    CHmiSweeper().ReleaseHmiDataEx(&ex);
}

// Changes reach the file only when the whole record could be applied, so after each refusal the
// text on disk is compared or can be taken as it was.
TEST_F(MediaHmiBasic, WriterRefusesAndSavesNothing) {
    const std::string path = file("hmi.xml", base);
    TwoModes two;
    // 8 is bit 3 and so type "4", for which the file has no element.
    two.quality.printQuality = 8; // no printquality_rgb typed "4"
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).WriteDataToFile(path.c_str(), &two.record)), 1u);
    EXPECT_EQ(readFile(path), base);

    TwoModes noBins;
    // An empty input bin list is refused, even though the bins array is still set.
    noBins.record.inputBinCount = 0;
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).WriteDataToFile(path.c_str(), &noBins.record)), 1u);
    // A colour mode with no template of its type and no "all" element.
    const std::string typed = file("typed.xml", replaced(base, R"(type="all")", R"(type="color")"));
    // The "color" element serves the first mode, but the monochrome one finds neither its own type
    // nor "all".
    TwoModes modes;
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).WriteDataToFile(typed.c_str(), &modes.record)), 1u);
    // A well-formed file with another root element gives 8, not the 1 of a record that does not
    // fit.
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).WriteDataToFile(file("other.xml", "<other/>").c_str(),
                                                          &modes.record)),
              8u);
    EXPECT_EQ(readFile(path), base);
    EXPECT_EQ(PACKED(CHmiParser(&wrapper).WriteDataToFile(nullptr, &modes.record)), 6u);
}

TEST_F(MediaHmiBasic, DefaultPrintQuality) {
    // The numbers after the path are bits for the colour mode, the borderless mode and the print
    // purpose; purpose 1 is photo and 4 is cad.
    const CHmiParser parser(&wrapper);
    uint16_t quality = 0;
    const std::string path = file("hmi.xml", base);
    ASSERT_EQ(PACKED(parser.GetDefaultPrintQuality(path.c_str(), 1, 2, 1, &quality)), 0u);
    EXPECT_EQ(quality, 4); // "3"
    // Only photo is listed.
    EXPECT_EQ(PACKED(parser.GetDefaultPrintQuality(path.c_str(), 1, 2, 4, &quality)), 10u);
    // Listed, with only an element typed "all".
    const std::string all = file(
        "all.xml", replaced(replaced(base, ">photo</availableprint_purpose>",
                                     ">photo,cad</availableprint_purpose>"),
                            R"(<print_purpose type="photo">)", R"(<print_purpose type="all">)"));
    // Cleared so that the 4 below can't be left over from the first lookup.
    quality = 0;
    EXPECT_EQ(PACKED(parser.GetDefaultPrintQuality(all.c_str(), 1, 2, 4, &quality)), 0u);
    EXPECT_EQ(quality, 4);
    const std::string empty =
        file("empty.xml", replaced(base, R"(default="3">3,5)", R"(default="">3,5)"));
    // An empty default has its own code, 11.
    EXPECT_EQ(PACKED(parser.GetDefaultPrintQuality(empty.c_str(), 1, 2, 1, &quality)), 11u);
    const std::string unknown =
        file("unknown.xml", replaced(base, R"(default="3">3,5)", R"(default="9">3,5)"));
    // Starts at 7 to show that a default with an unknown name succeeds and stores 0. A caller must
    // therefore check the value as well as the result.
    quality = 7;
    EXPECT_EQ(PACKED(parser.GetDefaultPrintQuality(unknown.c_str(), 1, 2, 1, &quality)), 0u);
    EXPECT_EQ(quality, 0);
    // A missing file gives 3001 here, apart from the 8 for one that can't be parsed.
    EXPECT_EQ(
        PACKED(parser.GetDefaultPrintQuality((folder / "missing.xml").c_str(), 1, 2, 1, &quality)),
        3001u);
    EXPECT_EQ(PACKED(parser.GetDefaultPrintQuality(file("bad.xml", "<medium>").c_str(), 1, 2, 1,
                                                   &quality)),
              8u);
    EXPECT_EQ(PACKED(parser.GetDefaultPrintQuality(nullptr, 1, 2, 1, &quality)), 6u);
}

} // namespace
