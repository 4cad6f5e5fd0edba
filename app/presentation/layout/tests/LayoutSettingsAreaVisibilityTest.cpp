// The visible control groups of the layout settings area for each layout
// category, position type, borderless layout and roll paper.
#include "qmk/presentation/layout/LayoutSettingsAreaVisibilityPresentationModel.h"

#include "qmk/presentationtest/PresentationTest.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::view_model {
namespace {

using VisibilityModel = LayoutSettingsAreaVisibilityPresentationModel;

// The flags in their declaration order as a string of 0 and 1: enabled,
// centring, move, register, all pages, position-or-margin, position panel,
// margin panel, roll move, cut move, all slots, aspect, marks, black.
std::string flagsOf(const VisibilityModel& v) {
    const bool flags[] = {v.getIsCenterAlignmentsEnabled(),
                          v.getCenterAlignmentsVisibility(),
                          v.getMoveImageSlotVisibility(),
                          v.getRegisterLayoutVisibility(),
                          v.getApplyingAllPagesVisibility(),
                          v.getImagePositionAndMarginVisibility(),
                          v.getPositionAndSizePanelVisibility(),
                          v.getMarginPanelVisibility(),
                          v.getSlotMoveAndResizeForRollPaperVisibility(),
                          v.getSlotMoveAndResizeForCutPaperVisibility(),
                          v.getApplyingAllImageSlotsVisibility(),
                          v.getAspectRatioFixedVisibility(),
                          v.getRegistrationMarksVisibility(),
                          v.getBlackBlankAreaVisibility()};
    std::string text;
    for (const bool flag : flags) {
        text += flag ? '1' : '0';
    }
    return text;
}

class LayoutSettingsAreaVisibility : public presentationtest::PresentationTest {};

TEST_F(LayoutSettingsAreaVisibility, ShowsTheGroupsEachLayoutAllows) {
    struct Case {
        const char* what;
        uint32_t category;
        uint32_t positionType;
        bool borderless;
        bool hasRoll;
        bool rollSource;
        const char* flags;
    };
    const Case cases[] = {
        {"standard, position and size", 0, 0, false, false, false, "11111110010111"},
        {"standard, margin", 0, 1, false, false, false, "11111101010111"},
        {"standard, roll source", 0, 0, false, true, true, "11111110100111"},
        {"standard borderless: only register", 0, 0, true, false, false, "00010000000000"},
        {"arrange", 1, 1, false, false, false, "00110010011111"},
        {"arrange borderless: only register", 1, 0, true, true, true, "00010000000000"},
        {"nesting", 2, 1, true, false, false, "00100010101111"},
        {"nesting, roll", 2, 0, false, true, true, "00100010101111"},
        {"gallery wrap without roll paper", 3, 0, false, false, false, "00000000000010"},
        {"gallery wrap, roll paper not in use", 3, 0, false, true, false, "01000000000010"},
        {"gallery wrap on roll paper", 3, 0, true, true, true, "11000000000010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto visibility = VisibilityModel::create();
        EXPECT_EQ(flagsOf(*visibility), "00000000000000");
        visibility->refreshVisibilities(c.category, c.positionType, c.borderless, c.hasRoll,
                                        c.rollSource);
        EXPECT_EQ(flagsOf(*visibility), c.flags);
    }
}

TEST_F(LayoutSettingsAreaVisibility, HiddenCentringKeepsItsEnabledStateAndRepeatsCallNothing) {
    const auto visibility = VisibilityModel::create();
    visibility->refreshVisibilities(0, 0, false, false, false);
    EXPECT_TRUE(visibility->getIsCenterAlignmentsEnabled());
    harness.clearCalls();
    visibility->refreshVisibilities(0, 0, false, false, false);
    EXPECT_TRUE(harness.callsOf(*visibility).empty());
    // Borderless hides the selector; its enabled state stays.
    visibility->refreshVisibilities(0, 0, true, false, false);
    EXPECT_FALSE(visibility->getCenterAlignmentsVisibility());
    EXPECT_TRUE(visibility->getIsCenterAlignmentsEnabled());
    // Gallery wrap off roll paper disables it; the change is told in rule order.
    harness.clearCalls();
    visibility->refreshVisibilities(3, 0, false, true, false);
    const auto calls = harness.callsOf(*visibility);
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[0], "CenterAlignmentsVisibilityChanged");
    EXPECT_EQ(calls[1], "IsCenterAlignmentsEnabledChanged");
}

} // namespace
} // namespace qmk::view_model
