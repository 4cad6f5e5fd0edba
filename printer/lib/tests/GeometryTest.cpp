// The geometry values, their string constructors, the print quality walk and
// the setting predicates.
#include "dp/PrintQualityIteration.h"
#include "dp/geometry/Margin.h"
#include "dp/geometry/Range.h"
#include "dp/geometry/Rect.h"
#include "dp/geometry/Size.h"
#include "dp/setting/PrintSettingUtility.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::geometry;
using dp::print::PrintSettingUtility;

// The message of the std::out_of_range the call throws; "" when it throws none.
template <typename Call> std::string outOfRangeMessage(Call call) {
    // Only std::out_of_range is turned into text. Any other exception, such as
    // std::invalid_argument, passes through and fails the calling test.
    try {
        call();
    } catch (const std::out_of_range& error) {
        return error.what();
    }
    return "";
}

// For types narrower than int the error message is the name of the member that does not fit. In
// ("255", "256") the first text still fits an unsigned char and the second does not, so the
// message is "max".
TEST(GeometryText, NarrowTypesNameTheMemberThatDoesNotFit) {
    EXPECT_EQ(outOfRangeMessage([] { Range<unsigned char>("255", "256"); }), "max");
    EXPECT_EQ(outOfRangeMessage([] { Range<signed char>("-129", "0"); }), "min");
    EXPECT_EQ(outOfRangeMessage([] { Range<short>("0", "32768"); }), "max");
    EXPECT_EQ(outOfRangeMessage([] { Range<unsigned short>("65536", "0"); }), "min");
    EXPECT_EQ(outOfRangeMessage([] { Margin<signed char>("1", "2", "128", "0"); }), "right");
    EXPECT_EQ(outOfRangeMessage([] { Margin<unsigned char>("1", "2", "3", "300"); }), "bottom");

    // Both ends of a type's own range are accepted; the error starts one step beyond, at 256 or
    // -129.
    const Range<unsigned char> edge("0", "255");
    EXPECT_EQ(edge.min, 0);
    EXPECT_EQ(edge.max, 255);
    const Range<signed char> low("-128", "127");
    EXPECT_EQ(low.min, -128);
    EXPECT_EQ(low.max, 127);
}

TEST(GeometryText, WideTypesPassTheStandardErrorsOn) {
    // The conversion's own error, not one named after the member.
    const std::string message = outOfRangeMessage([] { Margin<int>("2147483648", "0", "0", "0"); });
    EXPECT_NE(message, "");
    EXPECT_NE(message, "left");
    // Where unsigned long has 64 bits, std::stoul accepts 4294967296, so the unsigned int limit
    // needs a check of its own. That check has its own message, which is not the member's name
    // either.
    EXPECT_EQ(outOfRangeMessage([] { Range<unsigned int>("0", "4294967296"); }), "Stoui");
    // Text that is no number, including empty text, is a different error from a number that is too
    // large.
    EXPECT_THROW(Range<double>("x", "1"), std::invalid_argument);
    EXPECT_THROW(Range<long long>("1", ""), std::invalid_argument);

    const Margin<int> margin("-5", "7", "0", "12");
    EXPECT_EQ(margin, Margin<int>(-5, 7, 0, 12));
    const Range<unsigned int> range("100", "4294967295");
    EXPECT_EQ(range.max, 4294967295u);
    const Range<double> decimals("0.5", "2.25");
    EXPECT_DOUBLE_EQ(decimals.max, 2.25);
}

TEST(GeometryText, AFailingTextKeepsTheFieldsReadBeforeIt) {
    // The nines make the outcomes distinguishable: a field that was read has its new value, one
    // that was zeroed has 0, and one never touched would still have 9.
    Margin<short> margin(9, 9, 9, 9);
    // Reading goes left, top, right, bottom and stops at "six". The object is not rolled back, so
    // a caller that catches the error holds 4, 5, 0, 0 and not the old margin.
    EXPECT_THROW(margin.assign("4", "5", "six", "7"), std::invalid_argument);
    EXPECT_EQ(margin.left, 4);
    EXPECT_EQ(margin.top, 5);
    // Narrow fields are zeroed before reading starts.
    EXPECT_EQ(margin.right, 0);
    EXPECT_EQ(margin.bottom, 0);
    EXPECT_THROW(Margin<short>("4", "5", "six", "7"), std::invalid_argument);
}

TEST(GeometryValues, RangeCarriesAVtableAndOptionalStartsNotGiven) {
    static_assert(std::has_virtual_destructor_v<Range<int>>);
    // Without a range both limits are 0, just as in a given range of 0 to 0, so hasValue is what
    // tells the two apart.
    const RangeOptional<unsigned int> none;
    EXPECT_FALSE(none.hasValue);
    EXPECT_EQ(none.min, 0u);
    EXPECT_EQ(none.max, 0u);
    const RangeOptional<unsigned int> given(1, 999);
    EXPECT_TRUE(given.hasValue);
    // Binding a reference copies nothing; the limits passed to the derived type must be visible
    // through its base.
    const Range<unsigned int>& base = given;
    EXPECT_EQ(base.max, 999u);
}

TEST(GeometryValues, SizeLimitsEachDimensionIntoItsRange) {
    const SizeRange range(Range<unsigned int>(1000, 4000), Range<unsigned int>(200, 300));
    // Width and height are limited separately: 5000 comes down to 4000 while 100 goes up to 200.
    EXPECT_EQ(Size<unsigned int>(5000, 100).limitIntoRange(range), Size<unsigned int>(4000, 200));
    EXPECT_EQ(Size<unsigned int>(2500, 250).limitIntoRange(range), Size<unsigned int>(2500, 250));
    // A range whose minimum is above its maximum gives the minimum.
    const SizeRange inverted(Range<unsigned int>(500, 100), Range<unsigned int>(9, 1));
    // Width 300 with minimum 500 and maximum 100 gives 500, and height 5 with 9 and 1 gives 9. The
    // minimum has to win, so std::clamp is no substitute here: its behaviour is undefined when the
    // lower limit is above the upper one.
    EXPECT_EQ(Size<unsigned int>(300, 5).limitIntoRange(inverted), Size<unsigned int>(500, 9));
}

TEST(GeometryValues, SizeShapeAndSwap) {
    // A height of 0 gives 0.0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(Size<unsigned int>(3000, 0).aspectRatio(), 0.0);
    EXPECT_DOUBLE_EQ(Size<unsigned int>(3000, 1500).aspectRatio(), 2.0);
    const Size<unsigned int> zero;
    // Equal sides are neither horizontal nor vertical, so code that tests only one of the two must
    // not take "not vertical" for horizontal.
    EXPECT_FALSE(zero.isHorizontal());
    EXPECT_FALSE(zero.isVertical());
    EXPECT_TRUE(zero.isEquivalent());
    Size<unsigned int> size(2100, 2970);
    EXPECT_TRUE(size.isVertical());
    size.swap();
    EXPECT_EQ(size, Size<unsigned int>(2970, 2100));
    EXPECT_TRUE(size.isHorizontal());
    EXPECT_NE(size, zero);
    EXPECT_EQ(size.width(), 2970u);
}

TEST(PrintQualityWalk, VisitsOneToFive) {
    std::vector<int> visited;
    // begin() does not start from the value it is given: passed Level3, the walk still starts at
    // 1. The enum value serves as its own iterator, with * giving the current quality and end()
    // standing after Level5.
    for (PrintQuality quality = dp::begin(PrintQuality::Level3); quality != dp::end(quality);
         ++quality) {
        visited.push_back(static_cast<int>(*quality));
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5}));
    PrintQuality quality = PrintQuality::Level4;
    // The prefix form changes the variable and also returns the new value, so both are checked.
    EXPECT_EQ(++quality, PrintQuality::Level5);
    EXPECT_EQ(quality, PrintQuality::Level5);
}

TEST(SettingPredicates, InputBinKinds) {
    struct Row {
        const char* id;
        InputBinType type;
    };
    // Identifiers are matched exactly: lower case or a trailing blank gives Other, and so does the
    // empty text. "ROLL_AUTO" counts as a roll although it names no particular one.
    for (const Row& row :
         {Row{"CUT_SHEET", InputBinType::CutSheet}, Row{"ROLL_01", InputBinType::Roll},
          Row{"ROLL_02", InputBinType::Roll}, Row{"ROLL_AUTO", InputBinType::Roll},
          Row{"roll_01", InputBinType::Other}, Row{"MANUAL03", InputBinType::Other},
          Row{"CUT_SHEET ", InputBinType::Other}, Row{"", InputBinType::Other}}) {
        EXPECT_EQ(PrintSettingUtility::convertInputBinToInputBinType(row.id), row.type) << row.id;
    }
}

TEST(SettingPredicates, PaperSizeIdentifiers) {
    EXPECT_TRUE(PrintSettingUtility::IsCustomPaper(PrintSettingUtility::customSizeID()));
    EXPECT_EQ(PrintSettingUtility::customSizeID(), "UserDefinitionSize");
    EXPECT_FALSE(PrintSettingUtility::IsCustomPaper("userdefinitionsize"));
    EXPECT_TRUE(PrintSettingUtility::isLandscapePaper("iso_a4_210x297mm_R"));
    // The mark "_R" counts anywhere in the name, not only at its end. Case matters, so "_r" does
    // not count, and "RR_x" contains "R_" but not "_R".
    EXPECT_TRUE(PrintSettingUtility::isLandscapePaper("na_R_letter"));
    EXPECT_FALSE(PrintSettingUtility::isLandscapePaper("iso_a4_r"));
    EXPECT_FALSE(PrintSettingUtility::isLandscapePaper("RR_x"));
}

TEST(SettingPredicates, ValuesWithinTheirLimits) {
    // The limit counts bytes, not characters: the umlaut takes two bytes in UTF-8, so with "b" the
    // text has exactly 3. The next text has three characters but 4 bytes and is refused. The
    // literals are split because "b" and "c" are hex digits and would otherwise be read as part of
    // the escape.
    EXPECT_TRUE(PrintSettingUtility::IsInValues(std::string("\xC3\xA4"
                                                            "b"),
                                                StringSetableValue{3}));
    EXPECT_FALSE(PrintSettingUtility::IsInValues(std::string("\xC3\xA4"
                                                             "bc"),
                                                 StringSetableValue{3}));
    EXPECT_TRUE(PrintSettingUtility::IsInValues(std::string(), StringSetableValue{0}));

    const SizeRange range(Range<unsigned int>(100, 200), Range<unsigned int>(10, 20));
    // The limits themselves are allowed, and both dimensions must fit: 201 by 15 fails on the
    // width alone, 150 by 9 on the height alone.
    EXPECT_TRUE(PrintSettingUtility::IsInValues(Size<unsigned int>(100, 20), range));
    EXPECT_FALSE(PrintSettingUtility::IsInValues(Size<unsigned int>(201, 15), range));
    EXPECT_FALSE(PrintSettingUtility::IsInValues(Size<unsigned int>(150, 9), range));

    const Range<int> r(-50, 50);
    // The first six values share the range -50 to 50 and the seventh has its own, 0 to 10. In the
    // failing case below only the seventh value, -1, lies outside.
    const print::ColorAdjustmentRange colour(r, r, r, r, r, r, Range<int>(0, 10));
    EXPECT_TRUE(
        PrintSettingUtility::IsInValues(ColorAdjustmentParameter{-50, 0, 50, 1, 2, 3, 10}, colour));
    EXPECT_FALSE(
        PrintSettingUtility::IsInValues(ColorAdjustmentParameter{0, 0, 0, 0, 0, 0, -1}, colour));
}

} // namespace
