// The colour management's parts alone, as tables: the profile choice, the
// HRP state, the matching methods and the colour modes.
#include "ColorModeList.h"
#include "HRPStatePolicy.h"
#include "MatchingMethodTable.h"
#include "PrinterProfileChoice.h"
#include "qmk/common/Rect.h"
#include "qmk/modeltest/FakePrintSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::model {
namespace {

using Choice = PrinterProfileChoice;

// Checks the decision rules of colour management as pure functions, mostly by running tables of
// inputs and expected answers. offerOf turns short path and flag pairs into profile lists for the
// profile choice tests. The other tests pass flags, mode ids and the print-setting double straight
// in, so no ColorManagement object or real profile file is needed. Each test builds its own data
// and shares no state with the others.
Choice::Profiles offerOf(const std::vector<std::pair<std::string, bool>>& entries) {
    Choice::Profiles profiles;
    for (const auto& [path, isAuto] : entries) {
        profiles.push_back(ProfileData::create(path, "/icc/" + path, path, isAuto));
    }
    return profiles;
}

TEST(PrinterProfileChoice, ThePreviousChoiceFindsItsPlaceInTheNewOffer) {
    // Index 0 is the automatic entry for b, 1 the ordinary a and 2 the ordinary b. The rows below
    // pick from this list by heldIndex.
    const auto held = offerOf({{"b.icc", true}, {"a.icc", false}, {"b.icc", false}});
    struct Case {
        int32_t heldIndex;
        Choice::Profiles offered;
        int32_t expected;
    };
    // The two kinds of loss end differently: an automatic choice with no automatic entry offered
    // gives -1, while an ordinary path that went falls back to index 0.
    const std::vector<Case> cases{
        {0, offerOf({{"c.icc", true}, {"c.icc", false}}), 0},   // automatic stays automatic
        {0, offerOf({{"a.icc", false}, {"c.icc", false}}), -1}, // automatic, none offered
        {-1, offerOf({{"a.icc", false}, {"c.icc", true}}), 1},  // no choice: the automatic one
        {7, offerOf({{"a.icc", false}}), -1},                   // outside the list: no choice
        {1, offerOf({{"c.icc", false}, {"a.icc", false}}), 1},  // the path moved
        {1, offerOf({{"a.icc", true}, {"a.icc", false}}), 0},   // found as the automatic entry
        {1, offerOf({{"c.icc", false}, {"d.icc", false}}), 0},  // the path went
    };
    for (const Case& c : cases) {
        // Two steps: the held index is first turned into a previous choice, then that choice is
        // looked up in the new offer. An index outside the held list, such as 7, must survive the
        // first step.
        const auto previous = Choice::previousChoice(held, c.heldIndex);
        EXPECT_EQ(Choice::indexFor(previous, c.offered), c.expected) << c.heldIndex;
    }
}

TEST(PrinterProfileChoice, AnOfferIsTheSameByPathsOrderAndMediaName) {
    const auto held = offerOf({{"a.icc", false}, {"b.icc", false}});
    // The automatic flag of a.icc differs between the two lists and the offer still counts as the
    // same. Order, media name and number of entries do matter, as the next three checks show.
    EXPECT_TRUE(Choice::sameOffer(held, "m", offerOf({{"a.icc", true}, {"b.icc", false}}), "m"));
    EXPECT_FALSE(Choice::sameOffer(held, "m", offerOf({{"b.icc", false}, {"a.icc", false}}), "m"));
    EXPECT_FALSE(Choice::sameOffer(held, "m", held, "n"));
    EXPECT_FALSE(Choice::sameOffer(held, "m", offerOf({{"a.icc", false}}), "m"));
    // A saved ordinary entry is not found as the automatic one.
    const auto offered = offerOf({{"a.icc", true}, {"a.icc", false}});
    // Entry 0 has the same path but is automatic, so the answer is 1. This is stricter than
    // indexFor above, which accepts the automatic entry for an ordinary path.
    EXPECT_EQ(Choice::savedIndex(offered, false, "/icc/a.icc"), 1);
    EXPECT_EQ(Choice::savedIndex(offered, true, ""), 0);
    EXPECT_EQ(Choice::savedIndex(offerOf({{"a.icc", false}}), true, ""), -1);
}

TEST(HRPStatePolicy, ImagesAreAcquiredAgainOnlyAcrossTheIccProfileModeWhileHRPIsUsed) {
    struct Case {
        bool available;
        SelectionStateID using_;
        bool currentIcc;
        ColorModeID next;
        bool expected;
    };
    // The answer is true only when an image is available, the use is On or Mixed, and exactly one
    // of the current and next modes is the ICC profile mode. In the fourth row neither mode is
    // ICC, so no border is crossed.
    const std::vector<Case> cases{
        {true, SelectionStateID::On, true, ColorModeID::DriverMatching, true},
        {true, SelectionStateID::Mixed, false, ColorModeID::ICCProfile, true},
        {true, SelectionStateID::On, true, ColorModeID::ICCProfile, false},
        {true, SelectionStateID::On, false, ColorModeID::Grayscale, false},
        {true, SelectionStateID::Off, true, ColorModeID::Grayscale, false},
        {false, SelectionStateID::On, true, ColorModeID::Grayscale, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HRPStatePolicy::needsImagesAgain(c.available, c.using_, c.currentIcc, c.next),
                  c.expected);
    }
    // Without an available image the control is hidden even though the second flag is true; that
    // flag only chooses between enabled and disabled.
    EXPECT_EQ(HRPStatePolicy::controlState(false, true), StateID::Hidden);
    EXPECT_EQ(HRPStatePolicy::controlState(true, true), StateID::Enabled);
    EXPECT_EQ(HRPStatePolicy::controlState(true, false), StateID::Disabled);
}

TEST(MatchingMethodTable, TheModeAndThePrintersIntentsChooseTheMethods) {
    const auto modes = ColorModeList::build();
    fakes::FakePrintSetting settings;
    // Raw pointers into the list: modes must stay alive as long as they are used.
    const auto* driver = ColorModeList::find(modes, ColorModeID::DriverMatching).get();
    const auto* icc = ColorModeList::find(modes, ColorModeID::ICCProfile).get();
    EXPECT_EQ(MatchingMethodTable::colorModeAndRendering(driver, &settings),
              ColorModeAndRendering::DriverMatching);
    // Missing print settings count as a printer without the two extra intents.
    EXPECT_EQ(MatchingMethodTable::colorModeAndRendering(driver, nullptr),
              ColorModeAndRendering::DriverMatching);
    // Both intents are switched on together. They change the answer for driver matching only; the
    // ICC mode and a null mode stay in the other group.
    settings.posterIntent = settings.proIntent = true;
    EXPECT_EQ(MatchingMethodTable::colorModeAndRendering(driver, &settings),
              ColorModeAndRendering::DriverMatchingWithPosterAndPro);
    EXPECT_EQ(MatchingMethodTable::colorModeAndRendering(icc, &settings),
              ColorModeAndRendering::OtherColorMode);
    EXPECT_EQ(MatchingMethodTable::colorModeAndRendering(nullptr, &settings),
              ColorModeAndRendering::OtherColorMode);

    // Only a move between 0 and 1, in either direction, counts as crossing. Moves to 2 or -1 do
    // not.
    EXPECT_TRUE(MatchingMethodTable::crossesDriverIntents(0, 1));
    EXPECT_TRUE(MatchingMethodTable::crossesDriverIntents(1, 0));
    EXPECT_FALSE(MatchingMethodTable::crossesDriverIntents(1, 2));
    EXPECT_FALSE(MatchingMethodTable::crossesDriverIntents(0, -1));

    // The last two numbers match no intent and must give an empty name.
    const std::vector<std::pair<int32_t, std::string>> names{
        {0, "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL"},
        {1, "IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC"},
        {2, "IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL_PHOTOGRAPH"},
        {3, "IDS_MAIN_COLORMANAGEMENT_SATURATION"},
        {4, ""},
        {-1, ""}};
    for (const auto& [intent, name] : names) {
        EXPECT_EQ(MatchingMethodTable::nameOf(static_cast<RenderingIntent>(intent)), name);
    }
    EXPECT_EQ(ColorModeList::nameOf(modes, static_cast<ColorModeID>(9)), "");
}

} // namespace
} // namespace qmk::model
