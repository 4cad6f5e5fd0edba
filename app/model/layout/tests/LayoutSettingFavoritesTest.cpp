// The layout settings in favourites: what is written, the switched one-axis
// centrings, and what a restore takes over or falls back from.
#include "qmk/layout/CenterAlignment.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/layout/MarginAlignment.h"
#include "qmk/layout/PositionType.h"

#include "qmk/modeltest/FakePrintSetting.h"

#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/userdata/LayoutFavoriteData.h"

#include <gtest/gtest.h>

using namespace qmk::model;
using qmk::model::fakes::FakePrintSetting;

namespace {

struct Category : ILayoutCategoryAccessor {
    TypeID category = kCategoryStandard;
    TypeID getCurrentLayoutCategoryTypeID() const override { return category; }
};

// The setting receives plain pointers to the fakes. They are declared before it and so outlive the
// fixture's own reference to it.
struct SettingFixture {
    FakePrintSetting printSetting;
    Category category;
    std::shared_ptr<LayoutSetting> setting = LayoutSetting::create();

    explicit SettingFixture(TypeID c = kCategoryStandard, bool canBorderless = true) {
        // Category and borderless ability must be in place before the start-up call, which takes
        // them over into the setting.
        category.category = c;
        printSetting.canBorderless = canBorderless;
        setting->initializeAtStartup(nullptr, &printSetting, &category, nullptr);
    }
    // A record as a current version writes it.
    favorite::LayoutSettingData record(MarginAlignmentID margin, CenterAlignmentID center,
                                       PositionTypeID position) const {
        // Every choice gets a name, as an identifier with an empty name is treated as unknown on
        // restoring. The borderless ability is copied from this setting so that the record agrees
        // with the printer unless a test changes it.
        favorite::LayoutSettingData data;
        data.currentMarginAlignment = {margin, "m"};
        data.currentCenterAlignment = {center, "c"};
        data.currentImagePositionType = {position, "p"};
        data.canBorderlessLayout = setting->getCanBorderlessLayout();
        return data;
    }
};

} // namespace

// Centrings 2 and 3 each work on one axis and are exchanged when written, unless the caller says
// the alignment is already switched. In gallery wrap the exchange also needs preview 1 together
// with the 90 degree rotation. Centring 1 is never exchanged.
TEST(LayoutSettingFavorites, WritesTheChoicesWithOneAxisCentringsSwappedUnlessSwitched) {
    struct Case {
        TypeID category;
        PreviewTypeID preview;
        bool rotate90;
        bool switchAlignment;
        CenterAlignmentID center;
        CenterAlignmentID writtenCenter;
        // When an exchange takes place, the margin alignment is overwritten with the identifier of
        // the centring before the exchange: centring 2 is written as centring 3 with margin 2, and
        // centring 3 as centring 2 with margin 3.
        MarginAlignmentID writtenMargin; // 1 is the margin alignment left current
    } cases[] = {
        {kCategoryStandard, 0, false, false, 2, 3, 2},
        {kCategoryStandard, 0, false, false, 3, 2, 3},
        {kCategoryStandard, 0, false, true, 2, 2, 1},
        {kCategoryStandard, 0, false, false, 1, 1, 1},
        {kCategoryArrange, 0, false, false, 2, 3, 2},
        {kCategoryGalleryWrap, 0, true, false, 2, 2, 1},
        {kCategoryGalleryWrap, 1, false, false, 2, 2, 1},
        {kCategoryGalleryWrap, 1, true, false, 2, 3, 2},
        {kCategoryGalleryWrap, 1, true, true, 3, 3, 1},
    };
    for (const auto& c : cases) {
        SettingFixture f(c.category);
        // Set after start-up and without a synchronisation, so writing has to consult the print
        // settings as they are at that moment.
        f.printSetting.rotate90 = c.rotate90;
        f.setting->setCurrentPreviewTypeID(c.preview);
        f.setting->setCurrentCenterAlignment(f.setting->getCenterAlignment(c.center));
        // Margin 1 differs from both one-axis identifiers, so a written 2 or 3 can only stem from
        // the exchange.
        f.setting->setCurrentMarginAlignmentById(1);
        favorite::LayoutSettingData data;
        f.setting->serializeFavorite(data, c.switchAlignment);
        EXPECT_EQ(data.currentCenterAlignment.id, c.writtenCenter)
            << c.category << " preview " << c.preview << " centre " << c.center;
        EXPECT_EQ(data.currentMarginAlignment.id, c.writtenMargin)
            << c.category << " preview " << c.preview << " centre " << c.center;
        // Identifier and name must belong to the same alignment. Writing the name of the current
        // centring beside the exchanged identifier would make the record contradict itself.
        EXPECT_EQ(data.currentCenterAlignment.name,
                  f.setting->getCenterAlignment(c.writtenCenter)->getName());
        // Writing leaves the setting as it was.
        EXPECT_EQ(f.setting->getCurrentCenterAlignment()->getId(), c.center);
        EXPECT_EQ(f.setting->getCurrentMarginAlignment()->getId(), 1);
    }
}

TEST(LayoutSettingFavorites, WritesTheFlagsAndThePositionType) {
    SettingFixture f;
    f.setting->setIsApplyingAllPages(false);
    f.setting->setIsApplyingAllImages(true);
    f.setting->setIsBlackBlankArea(true);
    // Possible here because the fixture's printer can print borderless by default.
    f.setting->setIsBorderlessLayout(true);
    f.setting->setCurrentImagePositionType(f.setting->getImagePositionType(1));
    favorite::LayoutSettingData data;
    f.setting->serializeFavorite(data, true);
    EXPECT_FALSE(data.isApplyingAllPages);
    EXPECT_TRUE(data.isApplyingAllImages);
    EXPECT_TRUE(data.isBlackBlankArea);
    EXPECT_TRUE(data.canBorderlessLayout);
    EXPECT_TRUE(data.isBorderlessLayout);
    EXPECT_EQ(data.currentImagePositionType.id, 1);
    EXPECT_FALSE(data.currentImagePositionType.name.empty());
    // A record the setting has just written must pass the record's own validity check.
    EXPECT_TRUE(data.isValid());
}

TEST(LayoutSettingFavorites, DefaultsApplyToAllPagesWithTheFirstItemsCurrent) {
    SettingFixture f;
    // Each choice is first moved away from its default, so a value that the reset skips would be
    // noticed.
    f.setting->setIsApplyingAllPages(false);
    f.setting->setIsApplyingAllImages(true);
    f.setting->setIsBlackBlankArea(true);
    f.setting->setCurrentMarginAlignmentById(2);
    f.setting->setCurrentCenterAlignment(f.setting->getCenterAlignment(3));
    f.setting->setCurrentImagePositionType(f.setting->getImagePositionType(1));
    f.setting->deserializeToDefault();
    EXPECT_TRUE(f.setting->getIsApplyingAllPages());
    EXPECT_FALSE(f.setting->getIsApplyingAllImages());
    EXPECT_FALSE(f.setting->getIsBlackBlankArea());
    EXPECT_EQ(f.setting->getCurrentMarginAlignment(), f.setting->getMarginAlignments().front());
    EXPECT_EQ(f.setting->getCurrentCenterAlignment(), f.setting->getCenterAlignments().front());
    EXPECT_EQ(f.setting->getCurrentImagePositionType(), f.setting->getImagePositionTypes().front());
}

TEST(LayoutSettingFavorites, RestoresWhatItWroteAndAnswersTrue) {
    SettingFixture f;
    f.setting->setIsApplyingAllImages(true);
    f.setting->setIsBorderlessLayout(true);
    f.setting->setCurrentMarginAlignmentById(3);
    // Centring 1 is chosen because it survives writing without the switch. With 2 the record would
    // hold 3, and the comparison at the end would not match.
    f.setting->setCurrentCenterAlignment(f.setting->getCenterAlignment(1));
    f.setting->setCurrentImagePositionType(f.setting->getImagePositionType(1));
    favorite::LayoutSettingData data;
    f.setting->serializeFavorite(data, false);

    // A second, fresh setting is used, so the values found in it must come from the record and not
    // from earlier calls.
    SettingFixture g;
    EXPECT_TRUE(g.setting->deserializeFavorite(data, true));
    EXPECT_TRUE(g.setting->getIsApplyingAllImages());
    EXPECT_TRUE(g.setting->getIsBorderlessLayout());
    EXPECT_EQ(g.setting->getCurrentMarginAlignment()->getId(), 3);
    EXPECT_EQ(g.setting->getCurrentCenterAlignment()->getId(), 1);
    EXPECT_EQ(g.setting->getCurrentImagePositionType()->getId(), 1);
}

// The flag tells the restore whether a centring has to be there. It changes the answer but not the
// outcome: the first centring becomes current either way.
TEST(LayoutSettingFavorites, AMissingCentreAlignmentFailsOnlyWhereOneIsExpected) {
    for (bool expected : {true, false}) {
        SettingFixture f;
        // Moves away from the first centring, so that the fallback can be told from a setting left
        // untouched.
        f.setting->setCurrentCenterAlignment(f.setting->getCenterAlignment(2));
        auto data = f.record(0, 0, 0);
        data.currentCenterAlignment = {};
        EXPECT_EQ(f.setting->deserializeFavorite(data, expected), !expected);
        EXPECT_EQ(f.setting->getCurrentCenterAlignment(), f.setting->getCenterAlignments().front());
        // An identifier no item has counts like a missing one.
        data.currentCenterAlignment = {9, "nine"};
        // Asks the centring step directly, so the answer can't be affected by the margin, position
        // or borderless parts of the record.
        EXPECT_EQ(f.setting->deserializeFavoriteCurrentCenterAlignment(data, expected), !expected);
    }
}

TEST(LayoutSettingFavorites, UnknownChoicesFallBackToTheFirstItemAndAnswerFalse) {
    // The rows try an unknown margin, an unknown position, a known position without a name, and a
    // negative margin. Each has exactly one flaw, and that one flaw is enough to make the whole
    // answer false.
    struct Case {
        MarginAlignmentID margin;
        PositionTypeID position;
        const char* positionName;
    } cases[] = {{7, 1, "p"}, {1, 5, "p"}, {1, 1, ""}, {-1, 1, "p"}};
    for (const auto& c : cases) {
        SettingFixture f;
        // Margin 2 tells three outcomes apart: 1 means restored, 0 means fallen back, and 2 would
        // mean the restore never touched it.
        f.setting->setCurrentMarginAlignmentById(2);
        f.setting->setCurrentImagePositionType(f.setting->getImagePositionType(1));
        auto data = f.record(c.margin, 1, c.position);
        data.currentImagePositionType.name = c.positionName;
        EXPECT_FALSE(f.setting->deserializeFavorite(data, true)) << c.margin << " " << c.position;
        const bool marginKnown = c.margin == 1;
        EXPECT_EQ(f.setting->getCurrentMarginAlignment()->getId(), marginKnown ? 1 : 0);
        // The name counts as much as the identifier: position 1 with an empty name falls back to
        // 0.
        const bool positionKnown = c.position == 1 && *c.positionName;
        EXPECT_EQ(f.setting->getCurrentImagePositionType()->getId(), positionKnown ? 1 : 0);
        // The centre alignment is still restored.
        EXPECT_EQ(f.setting->getCurrentCenterAlignment()->getId(), 1);
    }
}

TEST(LayoutSettingFavorites, ABorderlessRecordOnAPrinterWithoutBorderlessAnswersFalse) {
    SettingFixture f(kCategoryStandard, false);
    auto data = f.record(0, 0, 0);
    data.canBorderlessLayout = true;
    data.isBorderlessLayout = true;
    // The record was made where borderless was possible and this printer can't do it, so the
    // restore reports a mismatch and leaves borderless off.
    EXPECT_FALSE(f.setting->deserializeFavorite(data, true));
    EXPECT_FALSE(f.setting->getIsBorderlessLayout());

    // Claiming borderless where the printer cannot fails even when both agree
    // that it is not offered.
    data.canBorderlessLayout = false;
    EXPECT_FALSE(f.setting->deserializeFavorite(data, true));
    data.isBorderlessLayout = false;
    // The ability agrees and borderless is not asked for, so nothing is left to object to and the
    // same record now restores.
    EXPECT_TRUE(f.setting->deserializeFavorite(data, true));
}

TEST(LayoutSettingFavorites, WithRollPaperTheBorderlessStateStaysThatOfThePrintSettings) {
    for (bool printBorderless : {true, false}) {
        SettingFixture f;
        // Roll paper is switched on directly in the print settings, which the restore then has to
        // look at itself.
        f.printSetting.rollPaper = true;
        f.printSetting.borderless = printBorderless;
        auto data = f.record(0, 0, 0);
        // The record always claims the opposite of the print settings. The claim is ignored but
        // not reported as a failure, so the answer stays true in both rounds.
        data.isBorderlessLayout = !printBorderless;
        EXPECT_TRUE(f.setting->deserializeFavorite(data, true));
        EXPECT_EQ(f.setting->getIsBorderlessLayout(), printBorderless);
    }
}
