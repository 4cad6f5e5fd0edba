// The report records complete a caller's words from their tables.
#include "qmk/analytics/EventBuilderParam.h"
#include "qmk/analytics/GAVocabulary.h"
#include "qmk/analytics/ScreenViewBuilderParam.h"
#include "qmk/analytics/TimingBuilderParam.h"

#include <gtest/gtest.h>

namespace qmk::common {
namespace {

// Each row gives the caller's three words and the record that create must make of them. "Mac"
// keeps its label but has the value 7 replaced by 1, "StandAlone" has the label "x" replaced by
// the action itself, and "Undo" keeps both label and value.
TEST(EventBuilderParam, CompletesCategoryLabelAndValueFromTheAction) {
    struct Case {
        const char* action;
        const char* label;
        std::int64_t value;
        const char* category;
        const char* expectedLabel;
        std::int64_t expectedValue;
    };
    const Case cases[] = {
        {"Mac", "14.4.1", 7, "OS", "14.4.1", 1},
        {"Fatal", "whatever", EVENT_VALUE_NODATA, "Error", "Crush", -1},
        {"Nesting", "2", 5, "", "2", 5},
        {"EasySetting", "", 0, "AppStart", "EasySetting", 1},
        {"StandAlone", "x", -1, "AppStart", "StandAlone", 1},
        {"Undo", "Cleared", -1, "User_Experience", "Cleared", -1},
        {"Collab", "Photoshop CC 5.0", 1, "AppStartOther", "Photoshop CC 5.0", 1},
    };
    for (const Case& c : cases) {
        EventBuilderParam p;
        p.create(c.action, c.label, c.value);
        EXPECT_EQ(p.action, c.action);
        // The action is printed with a failure to tell which row broke, and EXPECT lets the
        // remaining rows run.
        EXPECT_EQ(p.category, c.category) << c.action;
        EXPECT_EQ(p.label, c.expectedLabel) << c.action;
        EXPECT_EQ(p.value, c.expectedValue) << c.action;
    }
}

// The name "HRP" stands in two rows with different labels, told apart by category alone. The
// "CreateJob" row shares its category with an HRP row and still gets "Normal", which shows that
// the category has no say for other names.
TEST(TimingBuilderParam, TakesTheLabelFromTheNameAndForHrpFromTheCategory) {
    struct Case {
        const char* category;
        const char* name;
        const char* label;
    };
    const Case cases[] = {
        {"ImageProcTime", "HRP", "Preview"},
        {"PrintingTime", "HRP", "HRP"},
        {"PrintingTime", "CreateJob", "Normal"},
        {"FileLoad", "HRP", ""},
        {"DPL", "FindPrinter", ""},
        {"FileLoad", "FileLoad", "FileLoad"},
    };
    for (const Case& c : cases) {
        TimingBuilderParam p;
        p.create(c.category, c.name, 42);
        EXPECT_EQ(p.category, c.category);
        EXPECT_EQ(p.name, c.name);
        // The value passes through unchanged, whichever table gave the label.
        EXPECT_EQ(p.value, 42);
        EXPECT_EQ(p.label, c.label) << c.category << " / " << c.name;
    }
}

// create is given a name only, so the location must still be as the default constructor left it.
TEST(ScreenViewBuilderParam, SetsTheNameAndLeavesTheLocationEmpty) {
    ScreenViewBuilderParam p;
    p.create(SCREEN_NAME_MAIN_AFTERPRINT);
    EXPECT_EQ(p.screenName, "Main_afterPrint");
    EXPECT_EQ(p.location, "");
}

} // namespace
} // namespace qmk::common
