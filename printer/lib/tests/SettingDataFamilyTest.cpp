// The setting family: the acceptance rule, the inheritance rule and copies.
#include "dp/setting/PrintSettingData.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace dp;
using namespace dp::print;
using Size = geometry::Size<unsigned int>;

using StringList = PrintSettingDataValuesDefaultNames<std::string, std::vector<std::string>>;
using Copies = PrintSettingDataValuesDefault<unsigned short, geometry::Range<unsigned short>>;
using JobName = PrintSettingDataValuesDefault<std::string, StringSetableValue>;
using CustomSize = PrintSettingDataValues<Size, geometry::SizeRange>;
using Flag = PrintSettingDataValues<bool, std::deque<bool>>;

// One row of the acceptance table. The check is stored as a function and runs only in the loop,
// where it builds its own setting, so no row can affect another; the text names the row when it
// fails.
struct Case {
    const char* what;
    std::function<bool()> accepted;
    bool expected;
};

// The ids stay the same whatever the status, so when "B" is accepted under one status and refused
// under another, the status alone made the difference.
StringList media(PrintSettingStatus status) {
    StringList setting(nullptr);
    setting.updateValues(status, "A", {"A", "B"}, "A", {{"A", "a"}, {"B", "b"}});
    return setting;
}

// Both ends of the range belong to it: 1 and 999 are accepted, 0 and 1000 refused.
Copies copies(PrintSettingStatus status = PrintSettingStatus::Available) {
    Copies setting(nullptr);
    setting.updateValues(status, 1, geometry::Range<unsigned short>(1, 999), 1);
    return setting;
}

// The limit of 6 counts bytes, not letters. In UTF-8 an e with an acute accent takes two bytes, so
// three of them fill the limit exactly and four need 8 bytes and are refused.
JobName jobName() {
    JobName setting(nullptr);
    setting.updateValues(PrintSettingStatus::Available, "", StringSetableValue{6}, "");
    return setting;
}

// Width and height have ranges of their own, 100 to 900 and 200 to 900, and both must hold: 500 by
// 901 is refused for its height although the width fits.
CustomSize customSize() {
    CustomSize setting(nullptr);
    setting.updateValues(PrintSettingStatus::Available, Size(100, 200),
                         geometry::SizeRange(geometry::Range<unsigned int>(100, 900),
                                             geometry::Range<unsigned int>(200, 900)));
    return setting;
}

TEST(SettingDataFamily, AcceptsOnlyAllowedValuesWhileAvailable) {
    const std::vector<Case> cases{
        {"an allowed id",
         [] { return media(PrintSettingStatus::Available).canSetCurrentValue("B"); }, true},
        {"an id in another case",
         [] { return media(PrintSettingStatus::Available).canSetCurrentValue("b"); }, false},
        {"an allowed id while unavailable",
         [] { return media(PrintSettingStatus::Unavailable).canSetCurrentValue("B"); }, false},
        {"an allowed id while unsupported",
         [] { return media(PrintSettingStatus::Unsupported).canSetCurrentValue("A"); }, false},
        {"an allowed id without a status",
         [] { return media(PrintSettingStatus::NoStatus).canSetCurrentValue("A"); }, false},
        {"the range minimum", [] { return copies().canSetCurrentValue(1); }, true},
        {"the range maximum", [] { return copies().canSetCurrentValue(999); }, true},
        {"below the range", [] { return copies().canSetCurrentValue(0); }, false},
        {"above the range", [] { return copies().canSetCurrentValue(1000); }, false},
        {"a range value while unavailable",
         [] { return copies(PrintSettingStatus::Unavailable).canSetCurrentValue(5); }, false},
        {"a name of the byte limit", [] { return jobName().canSetCurrentValue("abcdef"); }, true},
        {"a name one byte longer", [] { return jobName().canSetCurrentValue("abcdefg"); }, false},
        {"three two-byte letters",
         [] { return jobName().canSetCurrentValue("\u00e9\u00e9\u00e9"); }, true},
        {"four two-byte letters",
         [] { return jobName().canSetCurrentValue("\u00e9\u00e9\u00e9\u00e9"); }, false},
        {"an empty name", [] { return jobName().canSetCurrentValue(""); }, true},
        {"a size on the range bounds",
         [] { return customSize().canSetCurrentValue(Size(900, 900)); }, true},
        {"a height one above the range",
         [] { return customSize().canSetCurrentValue(Size(500, 901)); }, false},
        {"a flag in the queue",
         [] {
             Flag flag(nullptr);
             // The queue holds the values the flag may take. With only false in it the setting is
             // available but fixed: false is accepted, and true is refused in the next row.
             flag.updateValues(PrintSettingStatus::Available, false, {false});
             return flag.canSetCurrentValue(false);
         },
         true},
        {"a flag not in the queue",
         [] {
             Flag flag(nullptr);
             flag.updateValues(PrintSettingStatus::Available, false, {false});
             return flag.canSetCurrentValue(true);
         },
         false},
        {"anything with an empty list",
         [] {
             // The candidate "" equals the current value and is still refused, because membership
             // in the list decides and an empty list contains nothing.
             StringList setting(nullptr);
             setting.updateValues(PrintSettingStatus::Available, "", {}, "", {});
             return setting.canSetCurrentValue("");
         },
         false},
    };
    // EXPECT lets the loop go on after a failure, so one run reports every row that is wrong.
    for (const Case& c : cases) {
        EXPECT_EQ(c.accepted(), c.expected) << c.what;
    }
}

TEST(SettingDataFamily, ARefusedValueChangesNothing) {
    StringList setting = media(PrintSettingStatus::Available);
    // "C" is not among the ids "A" and "B". The refusal is reported by the return value and the
    // current value stays; the accepted "B" afterwards shows that the setting still takes changes.
    EXPECT_FALSE(setting.setCurrentValue("C"));
    EXPECT_EQ(setting.currentValue(), "A");
    EXPECT_TRUE(setting.setCurrentValue("B"));
    EXPECT_EQ(setting.currentValue(), "B");
    // Through the base: the most derived rule decides.
    PrintSettingData<std::string>& base = setting;
    EXPECT_FALSE(base.setCurrentValue("C"));
    EXPECT_EQ(base.currentValue(), "B");
}

TEST(SettingDataFamily, InheritsOnlyBetweenAvailableStatesAndAllowedValues) {
    // This setting never gets values of its own: the rule works on the statuses, the value and the
    // allowed values passed in, not on stored state.
    StringList setting(nullptr);
    const std::vector<std::string> values{"A", "B"};
    EXPECT_TRUE(setting.isEnableInherit(PrintSettingStatus::Available,
                                        PrintSettingStatus::Available, std::string("B"), values));
    // The next two calls make one of the two statuses something other than Available, each time
    // with an allowed value, so either side alone is enough to refuse.
    EXPECT_FALSE(setting.isEnableInherit(
        PrintSettingStatus::Available, PrintSettingStatus::Unavailable, std::string("B"), values));
    EXPECT_FALSE(setting.isEnableInherit(PrintSettingStatus::Unsupported,
                                         PrintSettingStatus::Available, std::string("B"), values));
    EXPECT_FALSE(setting.isEnableInherit(PrintSettingStatus::Available,
                                         PrintSettingStatus::Available, std::string("C"), values));
    // The same rule takes a number with a range, even on a setting whose own values are strings.
    // 900 is the upper bound and is accepted.
    EXPECT_TRUE(setting.isEnableInherit(PrintSettingStatus::Available,
                                        PrintSettingStatus::Available, 900U,
                                        geometry::Range<unsigned int>(100, 900)));
}

TEST(SettingDataFamily, CopiesStayAsTheyWereAndShareThePrinterSpec) {
    // Only the sharing is looked at: an owner without a PrinterSpec.
    const auto owner = std::make_shared<int>(0);
    // The aliasing constructor of shared_ptr shares the count of the owner but stores a null
    // pointer. The count can thus be watched without building a PrinterSpec; nothing in this test
    // may dereference it.
    const std::shared_ptr<PrinterSpec> spec(owner, static_cast<PrinterSpec*>(nullptr));
    StringList setting(spec);
    setting.updateValues(PrintSettingStatus::Available, "A", {"A", "B"}, "A", {{"A", "a"}});
    const StringList copy = setting;
    // The four holders are owner, spec, setting and copy. A copy that cloned the spec or dropped
    // it would leave the count at 3.
    EXPECT_EQ(owner.use_count(), 4);
    // The original is emptied after the copy was taken. If the two shared their list, names or
    // status, the checks on the copy would see the emptied state.
    setting.updateValues(PrintSettingStatus::Unavailable, "", {}, "", {});
    EXPECT_EQ(copy.status(), PrintSettingStatus::Available);
    EXPECT_EQ(copy.currentValue(), "A");
    EXPECT_EQ(copy.values(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(copy.names().at("A"), "a");
}

} // namespace
