// The print settings in favourites, through the model and through the
// favourite editor's context.
#include "PrintSettingEditorBench.h"
#include "PrintSettingFixture.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// A favourite record the recording printer can take: A4 on the cut-sheet bin.
favorite::PrintSettingData a4Record(int32_t width = 21000, int32_t height = 29700) {
    // The paper's id and its fixed size are both filled in, because the model compares both after
    // applying a favourite. The width and height parameters let a test break the size while the id
    // still says A4.
    favorite::PrintSettingData data;
    data.currentMediaType.id = "Glossy";
    data.currentMediaType.name = "Glossy";
    data.currentPaperSize.id = "A4";
    data.currentPaperSize.name = "A4";
    data.currentPaperSize.fixedFormPaperSize = {width, height};
    data.currentInputBin.id = "Sheet";
    data.currentInputBin.name = "Sheet";
    // Type 0 belongs to a usable record. The invalid-record test below sets this one field to -1
    // and the model then refuses the whole record.
    data.currentInputBin.inputBinType = 0;
    data.currentPrintQuality.id = 3;
    return data;
}

// The first argument marks a relation favourite. The record is default-constructed and names no
// paper, yet the result is Success and the paper the manager lands on, A3, is kept without being
// compared.
TEST(PrintSettingFavorite, ARelationFavoriteResetsToTheDefaultsAndSkipsThePaperCheck) {
    PrintSettingFixture f;
    f.manager->favoritePaperId = "A3";
    favorite::PrintSettingData unusable;
    EXPECT_EQ(f.model->deserializeFavorite(true, {}, unusable), MQTResult::Success);
    // The fit-roll mode has to be set before the reset to defaults, so the test pins the first two
    // positions instead of only counting the calls.
    EXPECT_EQ(f.manager->calls.front(), "changeCurrentFitRollMode 1");
    EXPECT_EQ(f.manager->calls.at(1), "initializeToDefault");
    EXPECT_EQ(f.manager->count("deserializeFavorite"), 1u);
    EXPECT_EQ(f.manager->count("fetchAll"), 0u);
    EXPECT_EQ(f.model->currentPaperSizeId(), "A3");
}

// The size comparison has no tolerance. Sizes are in hundredths of a millimetre, so 21001 against
// 21000 is 0.01 mm off and already gives FavoriteSubstituted.
TEST(PrintSettingFavorite, APaperTheRecordDoesNotMatchFallsBackToTheDefault) {
    struct Case {
        int32_t width;
        int32_t height;
        std::string paperLeft;
        MQTResult result;
    };
    const Case cases[] = {
        {21000, 29700, "A4", MQTResult::Success},
        {21001, 29700, "A4", MQTResult::FavoriteSubstituted},
        {21000, 29699, "A4", MQTResult::FavoriteSubstituted},
    };
    for (const auto& c : cases) {
        PrintSettingFixture f;
        // The model starts on A4, which is also the expected end. Moving to A3 first makes an A4
        // afterwards prove that the paper was really changed.
        f.model->setCurrentPaperSize(f.model->getPaperSizeByID("A3"));
        EXPECT_EQ(f.model->deserializeFavorite(false, {}, a4Record(c.width, c.height)), c.result)
            << c.width << "x" << c.height;
        EXPECT_EQ(f.model->currentPaperSizeId(), c.paperLeft);
        // Falling back to the default paper costs one re-read of the printer, while a matching
        // record costs none.
        EXPECT_EQ(f.manager->count("fetchAll"), c.result == MQTResult::Success ? 0u : 1u);
    }
    PrintSettingFixture f;
    // Here the record's size is right for A4, but the manager ends on A3. The differing paper
    // alone is enough for the fallback.
    f.manager->favoritePaperId = "A3";
    EXPECT_EQ(f.model->deserializeFavorite(false, {}, a4Record()), MQTResult::FavoriteSubstituted)
        << "another name";
    EXPECT_EQ(f.model->currentPaperSizeId(), "A4");
}

// A refused record must leave the settings as they were, so the check has to come before the first
// manager call. The relation flag skips the paper check but does not replace a missing manager.
TEST(PrintSettingFavorite, AnInvalidRecordOrNoManagerIsNotApplied) {
    PrintSettingFixture f;
    favorite::PrintSettingData invalid = a4Record();
    invalid.currentInputBin.inputBinType = -1;
    EXPECT_EQ(f.model->deserializeFavorite(false, {}, invalid), MQTResult::FavoriteNotApplied);
    EXPECT_TRUE(f.manager->calls.empty());
    auto unstarted = PrintSetting::create();
    EXPECT_EQ(unstarted->deserializeFavorite(true, {}, a4Record()), MQTResult::FavoriteNotApplied);
    EXPECT_FALSE(unstarted->canDeserializeFavorite(false, 0, {}, a4Record()));
}

// changePrintHeadWay stores the user's choice, while setIsPrintOneWay only alters the current
// property. Setting the property to the opposite shows that the favourite's end restores the
// stored choice, not the property.
TEST(PrintSettingFavorite, OneWayPrintingReturnsToTheUsersChoice) {
    for (bool oneWay : {true, false}) {
        PrintSettingFixture f;
        f.model->changePrintHeadWay(oneWay);
        f.model->setIsPrintOneWay(!oneWay);
        f.manager->calls.clear();
        f.model->deserializeFavorite(false, {}, a4Record());
        // The head way must be the very last call, so that nothing else the favourite sets comes
        // after it. std::to_string turns the bool into 1 or 0.
        EXPECT_EQ(f.manager->calls.back(), "changePrintHeadWay " + std::to_string(oneWay));
        EXPECT_EQ(f.model->usePrintOneWay(), oneWay);
    }
}

// canDRP needs both conditions: CRP not Off, and DRP Enabled. Mixed counts as in use.
TEST(PrintSettingFavorite, CanDrpNeedsCrpInUse) {
    struct Case {
        SelectionStateID usingCrp;
        StateID drp;
        bool canDrp;
    };
    const Case cases[] = {
        {SelectionStateID::Off, StateID::Enabled, false},
        {SelectionStateID::On, StateID::Enabled, true},
        {SelectionStateID::Mixed, StateID::Enabled, true},
        {SelectionStateID::On, StateID::Disabled, false},
    };
    for (const auto& c : cases) {
        PrintSettingEditorBench bench;
        // The two states are set directly because changeUsingCrpState would couple them: choosing
        // Off also disables DRP, and the first case, Off with Enabled, could not be reached.
        bench.properties().setForSelfUsingCRPState(c.usingCrp);
        bench.properties().setForSelfDrpStatus(c.drp);
        favorite::PrintSettingData data;
        EXPECT_EQ(bench.favorites.serializeFavorite(data), MQTResult::Success);
        EXPECT_EQ(data.canDRP, c.canDrp);
    }
}

TEST(PrintSettingFavorite, WritesTheCurrentSettingsAndLeavesAbsentGroupsAlone) {
    PrintSettingEditorBench bench;
    bench.printer();
    favorite::PrintSettingData data;
    bench.favorites.serializeFavorite(data);
    EXPECT_EQ(data.currentPaperSize.id, "A4");
    EXPECT_EQ(data.currentPaperSize.fixedFormPaperSize.width, 21000);
    EXPECT_EQ(data.currentInputBin.id, "Sheet");
    EXPECT_EQ(data.currentInputBin.inputBinType, 0);
    EXPECT_TRUE(data.isSupportedRollPaper);
    EXPECT_EQ(data.rollPaperOption.currentRollPaperInfo.width, 32900);
    EXPECT_TRUE(data.canRotate90Angle);
    // The same record is written again on purpose. It already holds true, so nesting must actively
    // write false rather than leave the field untouched.
    bench.context.isNesting = true;
    bench.favorites.serializeFavorite(data);
    EXPECT_FALSE(data.canRotate90Angle);

    favorite::PrintSettingData kept;
    kept.currentInputBin.id = "Earlier";
    // Index -1 means no current bin. Its group in the record is then skipped, not cleared, so a
    // caller that reuses a record keeps the earlier bin.
    bench.properties().setCurrentInputBinIndex(-1);
    bench.favorites.serializeFavorite(kept);
    EXPECT_EQ(kept.currentInputBin.id, "Earlier");
}

} // namespace
} // namespace qmk::model::testing
