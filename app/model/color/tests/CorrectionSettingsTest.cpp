// The corrections' copies and their equality, and the colour management's copies.
#include "qmk/color/CorrectionSettings.h"
#include "qmk/color/ColorManagement.h"

#include <gtest/gtest.h>

#include <functional>

namespace qmk::model {
namespace {

// Pins what a copy of the corrections or of the colour management shares with its source, what it
// owns, and which values isEqual compares. The corrections are used straight from create, without
// accessors, and changed through their setters. The equality test applies small changes from two
// tables, each to a new copy of one untouched base. The colour management test builds up its
// state, copies it and then gives the copy indexes outside its lists.
TEST(CorrectionSettings, StartNeutralWithFiveIdentityCurves) {
    auto settings = CorrectionSettings::create();
    EXPECT_EQ(settings->getDarkerToneValue(), 2);
    ASSERT_TRUE(settings->getCurrentMonochroTone());
    EXPECT_EQ(settings->getCurrentMonochroTone()->getId(), 2);
    // Compares pointers: at the start the point is the neutral preset's own object, whereas a copy
    // gets a point of its own.
    EXPECT_EQ(settings->getMonochromePoint(), settings->getCurrentMonochroTone()->getPoint());
    ASSERT_TRUE(settings->getCurrentMonochroContrasty());
    EXPECT_EQ(settings->getCurrentMonochroContrasty()->getId(), 0);
    auto curves = settings->getToneCurves();
    ASSERT_TRUE(curves && curves->getGray());
    EXPECT_EQ(curves->getGray()->getId(), ToneCurveChannelID::Gray);
    ASSERT_EQ(curves->getRgb()->getAnchors().size(), 2u);
    EXPECT_EQ(*curves->getRgb()->getAnchors()[1], Point(255, 255));
}

// A value that isEqual has to notice belongs in the first table, and state that it has to ignore
// belongs in the second. The index printed on failure names the entry.
TEST(CorrectionSettings, IsEqualCoversExactlyTheValuesThatReachThePixels) {
    using Change = std::function<void(CorrectionSettings&)>;
    const Change differing[] = {
        [](auto& s) { s.setColorBalanceC(1); },
        [](auto& s) { s.setColorBalanceM(-1); },
        [](auto& s) { s.setColorBalanceY(3); },
        [](auto& s) { s.setBrightness(5); },
        [](auto& s) { s.setContrast(5); },
        [](auto& s) { s.setHighlight(5); },
        [](auto& s) { s.setShadow(5); },
        [](auto& s) { s.setApplyDarkerTone(true); },
        [](auto& s) { s.setDarkerToneValue(4); },
        [](auto& s) { s.setCurrentMonochroTone(s.getMonochroToneList()[0]); },
        [](auto& s) { s.setCurrentMonochroContrasty(s.getMonochroContrastyList()[0]); },
        [](auto& s) { s.setMonochromePoint(Point::create(4, 5)); },
        [](auto& s) {
            // Moves the first anchor from (0, 0) to (0, 10) and keeps the count at two, so
            // comparing the number of anchors would not be enough.
            s.getToneCurves()->getBlue()->setAnchors(
                {Point::create(0, 10), Point::create(255, 255)});
        },
        [](auto& s) { s.setToneCurves(nullptr); },
    };
    // Emptying the list of tones leaves the current tone in place, so the settings still count as
    // equal.
    const Change equal[] = {
        [](auto& s) { s.setCurrentToneCurveChannelID(ToneCurveChannelID::Red); },
        [](auto& s) { s.setCanMonochromeTone(true); },
        [](auto& s) { s.setToneCurveResetFlag(true); },
        [](auto& s) { s.setMonochroToneList({}); },
    };
    auto base = CorrectionSettings::create();
    for (size_t i = 0; i < std::size(differing); ++i) {
        // A new copy each round keeps the changes from adding up. It also has to own its curves,
        // or the change to blue would reach the base and the two would stay equal.
        CorrectionSettings changed(*base);
        // Without this check, a copy that was unequal from the start would pass the two checks
        // after the change.
        EXPECT_TRUE(changed.isEqual(*base)) << i;
        differing[i](changed);
        EXPECT_FALSE(changed.isEqual(*base)) << i;
        // Asked from both sides because the last change removes the curves from one of them, and
        // isEqual must cope with null on either.
        EXPECT_FALSE(base->isEqual(changed)) << i;
    }
    for (size_t i = 0; i < std::size(equal); ++i) {
        CorrectionSettings changed(*base);
        equal[i](changed);
        EXPECT_TRUE(changed.isEqual(*base)) << i;
    }
}

// Curves and point are renewed in a copy, while the current tone remains the same shared object.
TEST(CorrectionSettings, CopiesOwnTheirCurvesAndPoint) {
    auto original = CorrectionSettings::create();
    original->setMonochromePoint(Point::create(-12, 7)); // becomes the custom tone
    EXPECT_EQ(original->getCurrentMonochroTone()->getId(), 4);
    CorrectionSettings copy(*original);
    EXPECT_NE(copy.getToneCurves(), original->getToneCurves());
    EXPECT_NE(copy.getMonochromePoint(), original->getMonochromePoint());
    EXPECT_EQ(copy.getCurrentMonochroTone(), original->getCurrentMonochroTone());
    EXPECT_EQ(*copy.getMonochromePoint(), Point(-12, 7));
    // Bends only the original's curve, from the identity down to 100 at 128. The copy must not
    // follow until it is assigned.
    original->getToneCurves()->getRgb()->setAnchors(
        {Point::create(0, 0), Point::create(128, 100), Point::create(255, 255)});
    EXPECT_FALSE(copy.isEqual(*original));
    copy = *original;
    EXPECT_TRUE(copy.isEqual(*original));
    auto without = original->cloneExceptToneCurves();
    // The curves are null here, so users of such a copy have to check before they reach into them.
    EXPECT_FALSE(without->getToneCurves());
}

// The colour mode object is shared between copy and source, but each profile is a new object with
// the same file path.
TEST(ColorManagement, CopiesShareTheModesAndRenewTheProfiles) {
    auto original = ColorManagement::create();
    original->initializeAtStartup(nullptr);
    original->setCurrentColorModeToIccProfile();
    original->setProfiles({ProfileData::create("a.icc", "/srv/a.icc", "A", true)});
    original->setCurrentProfileIndex(0);
    original->setMatchingMethods({RenderingIntent::Perceptual, RenderingIntent::Saturation});
    // Picks the second method, so a copy that lost the index could not pass by answering with the
    // first.
    original->setCurrentMatchingMethodIndex(1);
    original->setIsSoftProofing(true);
    ColorManagement copy(*original);
    EXPECT_EQ(copy.getCurrentColorMode(), original->getCurrentColorMode());
    ASSERT_EQ(copy.getProfiles().size(), 1u);
    EXPECT_NE(copy.getProfiles()[0], original->getProfiles()[0]);
    // The renewed profile comes out with its auto flag off.
    EXPECT_FALSE(copy.getProfiles()[0]->getIsAuto());
    EXPECT_EQ(copy.currentProfileFilePath(), "/srv/a.icc");
    EXPECT_EQ(copy.currentMatchingMethod(), RenderingIntent::Saturation);
    EXPECT_TRUE(copy.getIsSoftProofing());
    // Index 5 lies beyond the two methods, and the answer falls back to Perceptual.
    copy.setCurrentMatchingMethodIndex(5);
    EXPECT_EQ(copy.currentMatchingMethod(), RenderingIntent::Perceptual);
    // With -1 no profile is selected, and the path is empty instead of being read from outside the
    // list.
    copy.setCurrentProfileIndex(-1);
    EXPECT_EQ(copy.currentProfileFilePath(), "");
    // Without images able to take HDR print there is no LRP mode.
    copy.updateLRPSetting(true, LRPSettingID::High);
    EXPECT_FALSE(copy.isLRP());
}

} // namespace
} // namespace qmk::model
