// The input bin and roll width vocabulary.
#include "dp/ResourceManager.h"
#include "dp/setting/InputBinSettingData.h"
#include "dp/setting/RollMediaWidthSettingData.h"
#include "dp/setting/RollMediaWidthSizeSettingData.h"
#include "dp/setting/RollWidthMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using namespace dp;
using namespace dp::print;

// Sets LC_ALL for one test and puts the earlier value back.
class LocaleScope {
public:
    // getenv points into the environment itself, and a later setenv may overwrite or free that
    // text. The old value is therefore copied into a string before LC_ALL is changed.
    explicit LocaleScope(const char* locale) {
        if (const char* old = std::getenv("LC_ALL")) {
            old_ = old;
        }
        ::setenv("LC_ALL", locale, 1);
    }
    // An LC_ALL that was unset is removed again, not set to an empty string, so later tests meet
    // the same environment as before.
    ~LocaleScope() {
        if (old_) {
            ::setenv("LC_ALL", old_->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }
    // A copy would put the old value back a second time, possibly in the middle of a later scope.
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    // Empty when LC_ALL was unset on entry; a variable set to "" is still held as a value.
    std::optional<std::string> old_;
};

TEST(RollWidthVocabulary, CustomWidthShowsOneTruncatedDecimal) {
    LocaleScope locale("C.UTF-8");
    EXPECT_EQ(RollMediaWidthSettingData::getFloatingPointString(), ".");
    // Widths count hundredths, and the second decimal is cut, not rounded: 199 is 1.99 and shows
    // "1.9", 62345 is 623.45 and shows "623.4". Widths below 100 keep a leading zero, as 5 gives
    // "0.0".
    for (const auto& [width, text] :
         {std::pair{5u, "0.0"}, std::pair{45u, "0.4"}, std::pair{100u, "1.0"},
          std::pair{62345u, "623.4"}, std::pair{0u, "0.0"}, std::pair{199u, "1.9"}}) {
        EXPECT_EQ(RollMediaWidthSettingData::getCustomRollPaperWidthString(width),
                  std::string("custom ") + text)
            << width;
    }
}

TEST(RollWidthVocabulary, CustomWidthUsesTheLocalesSeparatorOnEveryCall) {
    {
        // The inner block ends the German scope before the English one starts. A separator
        // remembered from the first call would still be "," at the last check.
        LocaleScope locale("de_DE.UTF-8");
        EXPECT_EQ(RollMediaWidthSettingData::getFloatingPointString(), ",");
        EXPECT_EQ(RollMediaWidthSettingData::getCustomRollPaperWidthString(62345),
                  "benutzerdefiniert 623,4");
    }
    LocaleScope locale("en_US.UTF-8");
    EXPECT_EQ(RollMediaWidthSettingData::getFloatingPointString(), ".");
}

TEST(RollWidthVocabulary, StandardWidthsAndTheirNames) {
    EXPECT_EQ(rollWidthMap.size(), 35u);
    EXPECT_EQ(rollWidthMap.count(RollMediaWidth::Custom), 0u);
    // The key is the width in hundredths of a millimetre: 29700 is 297 mm, and 15240 is 152.4 mm,
    // which is 6 inches.
    EXPECT_EQ(RollMediaWidthSizeSettingData::getRollMediaWidth(29700), RollMediaWidth::RollIsoA3A4);
    EXPECT_EQ(RollMediaWidthSizeSettingData::getRollMediaWidth(15240), RollMediaWidth::Roll6in);
    // Only an exact width matches: one hundredth more than 29700 already gives -1, with no
    // rounding to the nearest roll.
    EXPECT_EQ(static_cast<int>(RollMediaWidthSizeSettingData::getRollMediaWidth(29701)), -1);
    EXPECT_EQ(static_cast<int>(RollMediaWidthSizeSettingData::getRollMediaWidth(0)), -1);

    EXPECT_EQ(RollMediaWidthSettingData::getRollPaperWidthString(RollMediaWidth::RollIsoA3A4),
              "A3/A4");
    EXPECT_EQ(RollMediaWidthSettingData::getRollPaperWidthString(RollMediaWidth::Custom), "");
    // The -1 of a failed width lookup can be passed straight on to the name lookup, which answers
    // with an empty name.
    EXPECT_EQ(RollMediaWidthSettingData::getRollPaperWidthString(static_cast<RollMediaWidth>(-1)),
              "");
}

TEST(InputBinVocabulary, NamesKindsAndGroups) {
    EXPECT_EQ(InputBinSettingData::convertIdToName("ROLL_01"), "Roll 1");
    // A key the table lacks shows as the key itself.
    EXPECT_EQ(InputBinSettingData::convertIdToName("AUTO"),
              "IDS_VURIRA_ZOVOV_LIBRARY_INPUTBIN_TOP_FEED");
    // An id without a name gives an empty string, unlike a missing text, which shows its key.
    // MULTITRAY has no name here, yet it counts as a multi-tray id below.
    EXPECT_EQ(InputBinSettingData::convertIdToName("MULTITRAY"), "");
    EXPECT_EQ(InputBinSettingData::convertIdToName("ROLL_03"), "");

    EXPECT_TRUE(InputBinSettingData::isRollPaper("ROLL_AUTO"));
    EXPECT_FALSE(InputBinSettingData::isRollPaper("CUT_SHEET"));
    // The type and the manual feed check are separate answers: MANUAL03 has the type Other and is
    // still a manual feed id.
    EXPECT_EQ(InputBinSettingData::convertIdToType("MANUAL03"), InputBinType::Other);
    EXPECT_TRUE(InputBinSettingData::isMultiTrayInputBinId("MULTITRAYFORDISC"));
    EXPECT_TRUE(InputBinSettingData::isMultiTrayInputBinId("MULTITRAY"));
    // A shared beginning is not enough: MULTITRAY and MULTITRAYFORDISC pass, MULTITRAY2 does not.
    // In the same way MANUAL03 passes and plain MANUAL does not.
    EXPECT_FALSE(InputBinSettingData::isMultiTrayInputBinId("MULTITRAY2"));
    EXPECT_TRUE(InputBinSettingData::isManualfeedInputBinId("MANUAL03"));
    EXPECT_FALSE(InputBinSettingData::isManualfeedInputBinId("MANUAL"));
}

} // namespace
