// The length, size and range texts in the environment's unit and the
// localised names of the enumeration values, over the harness's table.
#include "qmk/common/Environment.h"
#include "qmk/presentation/framework/EnumLocalize.h"
#include "qmk/presentation/framework/StringResourceCreator.h"
#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using ResourceTexts = PresentationTest;

// One test covers both unit texts, as the kept text lives as long as the process and a later step
// depends on what an earlier one left.
TEST_F(ResourceTexts, AnEmptyUnitTextIsLookedUpAgainAndAFoundOneIsKept) {
    // Each test runs in its own process, so the kept texts start empty here.
    harness.setString("IDS_ANY_MM", "");
    // An empty text is returned but not kept, so a lookup made before the string table is ready
    // does no lasting harm.
    EXPECT_EQ(StringResourceCreator::mmUnitString(), "");
    harness.setString("IDS_ANY_MM", "mm");
    EXPECT_EQ(StringResourceCreator::mmUnitString(), "mm");
    harness.setString("IDS_ANY_MM", "millimetres");
    // The first text that was not empty stays: the table now says "millimetres", but "mm" is still
    // returned.
    EXPECT_EQ(StringResourceCreator::mmUnitString(), "mm");

    harness.setString("IDS_ANY_INCHES", "in");
    harness.setString("IDS_MAIN_LAYOUT_LENGTH", "%1$@ to %2$@ %3$@");
    // The unit is held for the whole process, so it is reset before each store to let the new unit
    // take effect.
    model::Environment::resetProcessValuesForTesting();
    model::Environment::storeProcessUnitType(model::UnitType::Metric);
    EXPECT_EQ(StringResourceCreator::createInputtableRangeResource("1.0", "20.0"),
              "1.0 to 20.0 mm");
    model::Environment::resetProcessValuesForTesting();
    model::Environment::storeProcessUnitType(model::UnitType::Inch);
    EXPECT_EQ(StringResourceCreator::createInputtableRangeResource("1.0", "20.0"),
              "1.0 to 20.0 in");

    // These two formats use placeholders counted from {0}, unlike the range text above, which uses
    // %1$@.
    harness.setString("IDS_ANY_LENGTH", "{0} {1}");
    harness.setString("IDS_ANY_SIZE", "{0} x {1} {2}");
    // The unit is still Inch from the step above. Lengths are in hundredths of a millimetre: 2540
    // is 25.4 mm, shown as 1.000 in, and 5080 becomes 2.000 in.
    EXPECT_EQ(
        StringResourceCreator::createLengthResource(*Length100mmPresentationModel::create(2540)),
        "1.000 in");
    EXPECT_EQ(
        StringResourceCreator::createSizeResource(*Size100mmPresentationModel::create(2540, 5080)),
        "1.000 x 2.000 in");
}

TEST_F(ResourceTexts, EnumerationValuesNameTheirKeysAndUnlistedValuesAreEmpty) {
    using namespace enum_localize;
    // The space belongs to the unit text, which is put straight after the number: "16" and " bit"
    // give "16 bit".
    harness.setString("IDS_MAIN_SETTINGINFO_BIT_UNIT", " bit");
    harness.setString("IDS_MAIN_LAYOUT_ALIGNMENT_NOT_CENTERING", "None");
    struct Case {
        std::string text, expected;
    };
    // The conversions run while this array is built, so the strings must be set before it. Other
    // keys have no text and come back as themselves. Unlisted values, such as quality 0 or
    // alignment 4, give an empty text; bit depth 12 loses only its number and keeps " bit".
    const Case cases[] = {
        {convertPrintQualityToString(static_cast<dp::PrintQuality>(0)), ""},
        {convertPrintQualityToString(dp::PrintQuality::Level3), "IDS_PRINT_STRING_QUALITY3"},
        {convertPrintPurposeToString(dp::PrintPurpose::Proof), ""},
        {convertPrintPurposeToString(dp::PrintPurpose::Fluorescence),
         "IDS_MAIN_PRINTSETTINGS_POSTER_PHOTO_FLUORESCENT"},
        {convertClearCoatToString(dp::ClearCoat::All),
         "IDS_VURIRA_ZOVOV_LIBRARY__CLEARCOATING_ALL"},
        {convertPaperSaveToString(dp::PaperSave::Off), "IDS_DISREGARD_VALUE"},
        {convertRenderingIntentToString(model::RenderingIntent::RelativeColorimetric),
         "IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC"},
        {convertLRPSettingIDToString(model::LRPSettingID::High), "IDS_LRP_COMPARISON_HIGH"},
        {convertMarginAlignmentIDToString(3), "IDS_MAIN_LAYOUT_MOVE_HORIZONTALLY"},
        {convertMarginAlignmentIDToString(4), ""},
        {convertHeaderFooterPositionToString(1),
         "IDS_MAIN_LAYOUT_FONT_HEADER_FOOTER_POSITION_SHORTEDGE"},
        {convertBitDepthToString(model::BitDepth::Bits16), "16 bit"},
        {convertBitDepthToString(model::BitDepth::Bits8), "8 bit"},
        {convertBitDepthToString(static_cast<model::BitDepth>(12)), " bit"},
        {convertBitDepthToString(model::BitDepth::None), "None"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, c.expected);
    }
}

} // namespace
} // namespace qmk::view_model
