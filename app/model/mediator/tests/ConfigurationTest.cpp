// The configuration's rules among its own values: the job box and printing
// after the whole job arrived, the margin level's index, copies, and the
// defaults loaded back over a fresh store.
#include "qmk/mediator/Configuration.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/common/Range.h"
#include "qmk/printsettings/MarginBorderlessInfo.h"

#include "StandardStoreTest.h"

#include <gtest/gtest.h>

namespace qmk::model {
namespace {

using namespace common::preferences_keys;

// Checks how one setter of Configuration affects its other values, first on objects alone and then
// against the standard store. The level list made here leaves out Level3 on purpose: indexes 0, 1
// and 2 stand for Level1, Level2 and Level4, so a test can tell an index from a level and has a
// level that is not in the list. Each call makes new entries. The store test runs on the shared
// StandardStoreTest fixture, renamed by an alias to give it its own suite name.
MarginBorderlessInfos threeLevels() {
    return {MarginBorderlessInfo::create("min", MarginBorderlessLevel::Level1),
            MarginBorderlessInfo::create("mid", MarginBorderlessLevel::Level2),
            MarginBorderlessInfo::create("max", MarginBorderlessLevel::Level4)};
}

TEST(Configuration, SavingInTheJobBoxClearsAndDisallowsPrintingAfterCompleteReception) {
    auto configuration = Configuration::create();
    // Both values are switched on first, so that the two false answers below can only come from
    // the job box.
    configuration->setCanPrintAfterCompleteReception(true);
    configuration->setPrintAfterCompleteReception(true);

    configuration->setSaveInJobBox(true);
    EXPECT_FALSE(configuration->getPrintAfterCompleteReception());
    EXPECT_FALSE(configuration->getCanPrintAfterCompleteReception());

    // Leaving the job box gives back the permission but not the choice, which the user has to make
    // again.
    configuration->setSaveInJobBox(false);
    EXPECT_FALSE(configuration->getPrintAfterCompleteReception());
    EXPECT_TRUE(configuration->getCanPrintAfterCompleteReception());
}

TEST(Configuration, AnIndexInsideTheLevelsChoosesItsLevelAndOneOutsideChangesNothing) {
    struct Case {
        int32_t index;
        MarginBorderlessLevel level;
    };
    // The list has three entries, so -1 and 3 are the nearest indexes outside 0 to 2. Both must
    // leave Level4, chosen beforehand through index 2.
    const Case cases[] = {
        {1, MarginBorderlessLevel::Level2},
        {-1, MarginBorderlessLevel::Level4},
        {3, MarginBorderlessLevel::Level4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        auto configuration = Configuration::create();
        configuration->setMarginBorderlessLevels(threeLevels());
        configuration->setCurrentMarginBorderlessIndex(2);
        ASSERT_EQ(configuration->getCurrentMarginBorderlessLevel(), MarginBorderlessLevel::Level4);
        configuration->setCurrentMarginBorderlessIndex(c.index);
        EXPECT_EQ(configuration->getCurrentMarginBorderlessLevel(), c.level);
    }
}

TEST(Configuration, ALevelInTheListMovesTheIndexAndOneOutsideLeavesIt) {
    auto configuration = Configuration::create();
    configuration->setMarginBorderlessLevels(threeLevels());
    configuration->setCurrentMarginBorderlessLevel(MarginBorderlessLevel::Level2);
    EXPECT_EQ(configuration->getCurrentMarginBorderlessIndex(), 1);
    // Level3 is not in the list, so the index stays at 1, where Level2 had put it.
    configuration->setCurrentMarginBorderlessLevel(MarginBorderlessLevel::Level3);
    EXPECT_EQ(configuration->getCurrentMarginBorderlessIndex(), 1);
}

TEST(Configuration, ACopyHasNewLevelEntriesAndSharesTheBoxRange) {
    auto source = Configuration::create();
    source->setMarginBorderlessLevels(threeLevels());
    source->setCurrentMarginBorderlessIndex(1);
    source->setBoxNumberRange(Range::create(1, 29));
    source->setCurrentBoxNumber(7);
    source->setSavedDataName("proofs");

    auto copy = Configuration::create();
    *copy = *source;
    ASSERT_EQ(copy->getMarginBorderlessLevels().size(), 3u);
    // Compares the entries themselves, not their values: the copy must own different objects, so
    // that a change to one list's entry does not reach the other.
    EXPECT_NE(copy->getMarginBorderlessLevels()[1], source->getMarginBorderlessLevels()[1]);
    EXPECT_EQ(copy->getCurrentMarginBorderlessLevel(), MarginBorderlessLevel::Level2);
    // The range, by contrast, is the same object in both configurations.
    EXPECT_EQ(copy->getBoxNumberRange(), source->getBoxNumberRange());
    EXPECT_EQ(copy->getCurrentBoxNumber(), 7);
    EXPECT_EQ(copy->getSavedDataName(), "proofs");

    // A source without levels: an empty list, and the level stays.
    *copy = *Configuration::create();
    // The copy held three levels and Level2 before this assignment. The empty list replaces the
    // old one, but the current level is not cleared with it.
    EXPECT_TRUE(copy->getMarginBorderlessLevels().empty());
    EXPECT_EQ(copy->getCurrentMarginBorderlessLevel(), MarginBorderlessLevel::Level2);
}

using ConfigurationStore = StandardStoreTest;

TEST_F(ConfigurationStore, ToDefaultThenSaveWritesTheRegisteredDefaults) {
    auto configuration = Configuration::create();
    // Moves values away from their defaults, so that toDefault has something to undo.
    configuration->setIsPrintUnits(false);
    configuration->setCurrentBoxNumber(12);
    configuration->setCurrentUnitType(UnitType::Inch);
    configuration->setSavedDataName("old");
    configuration->toDefault();
    EXPECT_TRUE(configuration->getIsPrintUnits());
    EXPECT_EQ(configuration->getCurrentMarginBorderlessLevel(), MarginBorderlessLevel::Level4);
    EXPECT_EQ(configuration->getCurrentBoxNumber(), 1);

    // The store is changed after toDefault has read it. save must therefore write the
    // configuration's own values: box number 5 becomes 1 again, and collating goes from false back
    // to true.
    store().setValue(KEY_BOX_NUMBER, 5);
    store().setValue(KEY_PRINT_COLLATE, false);
    EXPECT_TRUE(configuration->save());
    for (const char* key : {KEY_PRINT_COLLATE, KEY_MARGIN_BORDERLESS_LEVEL, KEY_UNIT_TYPE,
                            KEY_BOX_NUMBER, KEY_SAVED_DATA_NAME, KEY_SAVE_IN_JOB_BOX}) {
        // The second argument asks for the registered default, so each saved value is compared
        // with the default for its key.
        EXPECT_EQ(store().getStringValue(key), store().getStringValue(key, true)) << key;
    }
}

} // namespace
} // namespace qmk::model
