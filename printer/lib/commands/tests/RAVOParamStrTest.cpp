// The keyword strings of the RAVO enumerated values.
#include "dp/commands/RAVOParamStr.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Converter = bool (*)(std::uint32_t, const char**);

// Each row drives one converter call in the first test. A null keyword reverses the expectation:
// the call must return false and leave the output alone, so PaperSize 88 and 89 together pin the
// end of that range.
struct Row {
    const char* name;
    // A plain function pointer lets converters for different enumerations share one table and one
    // loop, as long as they keep this signature.
    Converter convert;
    std::uint32_t value;
    const char* keyword; // null: no keyword
};

// The spellings that differ from table to table, the ends of each range
// and the first value past it.
const Row kRows[] = {
    {"PaperSize 0", RAVOParamToRAVOStr_PaperSize, 0, "iso_a0_841x1189mm"},
    {"PaperSize 23", RAVOParamToRAVOStr_PaperSize, 23, "na_letter_8.5x11in"},
    {"PaperSize 65", RAVOParamToRAVOStr_PaperSize, 65, "na_number-10_4.125x9.5in"},
    {"PaperSize 80", RAVOParamToRAVOStr_PaperSize, 80, "UserDefinitionSize"},
    {"PaperSize 88", RAVOParamToRAVOStr_PaperSize, 88, "custom_tenzo_17x25in"},
    {"PaperSize 89", RAVOParamToRAVOStr_PaperSize, 89, nullptr},
    {"SendFormat 6", RAVOParamToRAVOStr_SendFormat, 6, "SGRaster"},
    {"SendFormat 12", RAVOParamToRAVOStr_SendFormat, 12, "CCIGAR"},
    {"SendFormat 13", RAVOParamToRAVOStr_SendFormat, 13, nullptr},
    {"PrintPreparation 0", RAVOParamToRAVOStr_PrintPreparation, 0, "manualfeed"},
    {"PrintQuality 0", RAVOParamToRAVOStr_PrintQuality, 0, "1"},
    {"PrintQuality 7", RAVOParamToRAVOStr_PrintQuality, 7, "fast_draft"},
    {"ColorIntent 0", RAVOParamToRAVOStr_PrintColorModeIntent, 0, "pro"},
    {"ClearCoat 2", RAVOParamToRAVOStr_ClearCoat, 2, "off"},
    {"PaperSave 2", RAVOParamToRAVOStr_PaperSave, 2, "OFF"},
    {"DuplexControl 1", RAVOParamToRAVOStr_DuplexControl, 1, "Type1"},
    {"ManualDuplexRotation 1", RAVOParamToRAVOStr_ManualDuplexRotation, 1, "type1"},
    {"HostEnvironment 6", RAVOParamToRAVOStr_HostEnvironment, 6, "other"},
    {"HostEnvironment 7", RAVOParamToRAVOStr_HostEnvironment, 7, nullptr},
    {"InputBin 11", RAVOParamToRAVOStr_InputBin, 11, "inputbin_p8"},
    {"InputBin 12", RAVOParamToRAVOStr_InputBin, 12, nullptr},
    {"DryingtimeBetweenPages 8", RAVOParamToRAVOStr_DryingtimeBetweenPages, 8, "60min"},
    {"DryingtimeBetweenScans 6", RAVOParamToRAVOStr_DryingtimeBetweenScans, 6, "9sec"},
    {"IJOperation 2", RAVOParamToRAVOStr_IJOperation, 2, "HandOverOff"},
    {"Orientation 1", RAVOParamToRAVOStr_Orientation, 1, "landscape"},
    {"Orientation 4294967295", RAVOParamToRAVOStr_Orientation, 4294967295u, nullptr},
};

TEST(RavoParamStr, ConvertsValuesToTheirKeywords) {
    for (const Row& row : kRows) {
        // The start value is a real string, so a converter that clears or overwrites the output on
        // failure is caught as well as one that returns the wrong result.
        const char* keyword = "untouched";
        bool found = row.convert(row.value, &keyword);
        if (row.keyword == nullptr) {
            // EXPECT rather than ASSERT lets the remaining rows run after a failure; the row name
            // tells which one failed.
            EXPECT_FALSE(found) << row.name;
            EXPECT_STREQ(keyword, "untouched") << row.name;
        } else {
            EXPECT_TRUE(found) << row.name;
            // Compares the characters, not the pointers, so it does not matter where the converter
            // keeps its strings.
            EXPECT_STREQ(keyword, row.keyword) << row.name;
        }
    }
}

TEST(RavoParamStr, ValueWithoutKeywordLeavesTheOutputUntouched) {
    const char* keyword = "manual";
    EXPECT_FALSE(RAVOParamToRAVOStr_PrintPreparation(1, &keyword));
    EXPECT_STREQ(keyword, "manual");
    // Value 0 does have a keyword ("manualfeed"), so the false result here comes from the null
    // output pointer alone.
    EXPECT_FALSE(RAVOParamToRAVOStr_PrintPreparation(0, nullptr));
}

TEST(RavoParamStr, EveryPaperSizeHasItsOwnKeyword) {
    std::set<std::string> seen;
    // Covers 0 to 88, the last value with a keyword in the table above; a new paper size has to
    // move this bound and the rows for 88 and 89.
    for (std::uint32_t value = 0; value < 89; ++value) {
        const char* keyword = nullptr;
        // ASSERT is needed because a null keyword would otherwise go into the std::string built by
        // insert.
        ASSERT_TRUE(RAVOParamToRAVOStr_PaperSize(value, &keyword)) << value;
        // insert reports false in second when the keyword is already in the set, which means two
        // values share one spelling.
        EXPECT_TRUE(seen.insert(keyword).second) << keyword;
    }
}

} // namespace
