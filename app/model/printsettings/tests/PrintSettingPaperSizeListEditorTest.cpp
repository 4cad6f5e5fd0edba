// The paper size and slot size menus and their histories through the paper
// size list editor's context.
#include "PrintSettingEditorBench.h"
#include "qmk/printsettings/IPrintSettingDelegate.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// Reduces a list to its ids in order, so that a test can compare contents and sequence in one
// step.
std::vector<std::string> idsOf(const PaperSizeDataList& sizes) {
    std::vector<std::string> ids;
    for (const auto& size : sizes) {
        ids.push_back(size->getId());
    }
    return ids;
}

// The combined list is built as history copies, then custom sizes, then the printer's own sizes.
// The newest choice leads, so A3 followed by A4 puts A4_selectHistory first.
TEST(PrintSettingPaperSizeListEditor, RecentPaperSizesComeFirstAsSuffixedCopies) {
    PrintSettingEditorBench bench;
    bench.printer();
    auto custom = RecordingPrintSettingManager::paper("MQT_1", 15000, 20000);
    custom->setIsCustom(true);
    bench.properties().setAllCustomPaperSizes({custom});
    // Setting the custom sizes alone does not touch the combined list, which has to be rebuilt
    // before MQT_1 shows up.
    bench.paperSizes.updateAllPaperSizes();

    bench.paperSizes.addSelectHistoryPaperSizeIdsAtIndex(bench.paperSizes.getPaperSizeIndex("A3"));
    // The index is looked up afresh because the first call has already put a copy of A3 in front:
    // A4 has moved from 1 to 2.
    bench.paperSizes.addSelectHistoryPaperSizeIdsAtIndex(bench.paperSizes.getPaperSizeIndex("A4"));

    EXPECT_EQ(idsOf(bench.properties().getAllPaperSizes()),
              (std::vector<std::string>{"A4_selectHistory", "A3_selectHistory", "MQT_1", "A4", "A3",
                                        "Square"}));
    // The suffix goes on the copy only. The manager's own object and the current paper keep the
    // plain id, so lookups by A4 still work.
    EXPECT_EQ(bench.manager->a4->getId(), "A4");
    EXPECT_EQ(bench.paperSizes.currentPaperSizeId(), "A4");
    // Only the very entry is found, not a copy with its id.
    EXPECT_EQ(bench.paperSizes.getIndexOfPaperSize(PaperSizeData::create(*bench.manager->a4)), -1);
    // The search compares objects, not ids. Two history copies and one custom size come before A4,
    // which gives 3.
    EXPECT_EQ(bench.paperSizes.getIndexOfPaperSize(bench.manager->a4), 3);
}

// The history is changed in place. With C, B, A, a new D goes to the front and pushes out A, while
// a repeated B only moves up and gives B, C, A with nothing lost.
TEST(PrintSettingPaperSizeListEditor, RecordingKeepsThreeIdsAndMovesARepeatedOneToTheFront) {
    struct Case {
        std::vector<std::string> before;
        std::string id;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{}, "A", {"A"}},
        {{"A"}, "B", {"B", "A"}},
        {{"C", "B", "A"}, "D", {"D", "C", "B"}},
        {{"C", "B", "A"}, "B", {"B", "C", "A"}},
        {{"C", "B", "A"}, "A", {"A", "C", "B"}},
    };
    for (const auto& c : cases) {
        // The cases are const, so the function works on a copy.
        auto history = c.before;
        PrintSettingPaperSizeListEditor::recordHistoryId(history, c.id);
        EXPECT_EQ(history, c.after) << c.id;
    }
}

// Applied ids are stored as they are, without asking the printer. Only the next rebuild of the
// list drops those with no matching size, and the rest keep their order.
TEST(PrintSettingPaperSizeListEditor, AHistoryIdThePrinterLacksIsDroppedAtTheNextUpdate) {
    PrintSettingEditorBench bench;
    bench.printer();
    bench.paperSizes.applySelectHistoryIds({"A3", "Gone", "A4"}, true);
    EXPECT_EQ(bench.paperSizes.getSaveSelectHistoryIds(true),
              (std::vector<std::string>{"A3", "Gone", "A4"}));
    bench.paperSizes.updateAllPaperSizes();
    EXPECT_EQ(bench.paperSizes.getSaveSelectHistoryIds(true),
              (std::vector<std::string>{"A3", "A4"}));
}

// False selects the slot size history, true the paper size history. The fit-to-roll entry makes
// sense only with roll paper, so it is the one that goes when the roll is taken away.
TEST(PrintSettingPaperSizeListEditor, TheFitRollMenuEntrySurvivesOnlyWithRollPaper) {
    PrintSettingEditorBench bench;
    bench.printer();
    const std::vector<std::string> history{"SlotSizeMenu_FitRollPaper", "SlotSizeMenu_OriginalSize",
                                           "SlotSizeMenu_FitPaperSize", "SlotSizeMenu_AspectRatio"};
    bench.paperSizes.applySelectHistoryIds(history, false);
    bench.paperSizes.updateAllPaperSizes();
    EXPECT_EQ(bench.paperSizes.getSaveSelectHistoryIds(false), history);
    auto entries = bench.properties().getSelectHistorySlotSizes();
    // All four applied entries are kept: the limit of three belongs to recording a new id, not to
    // applying a saved list.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]->getName(), "SlotSizeMenu_FitRollPaper");
    // A menu entry carries the size 0 x 0, so it must be recognised by its name and not used as a
    // paper size.
    EXPECT_EQ(*entries[0]->getFixedFormPaperSize_100mm(), Size100mm(0, 0));

    bench.properties().setHasRollPaper(false);
    bench.paperSizes.updateAllPaperSizes();
    EXPECT_EQ(bench.paperSizes.getSaveSelectHistoryIds(false),
              (std::vector<std::string>(history.begin() + 1, history.end())));
}

// Both custom ranges are needed to build the lists. If one is null, the rebuild clears the lists
// and also the history, so the saved ids are gone unless they are applied again.
TEST(PrintSettingPaperSizeListEditor, AMissingCustomRangeEmptiesTheListsAndTheHistories) {
    PrintSettingEditorBench bench;
    bench.printer();
    bench.paperSizes.applySelectHistoryIds({"A4", "A3"}, true);
    bench.paperSizes.updateAllPaperSizes();
    // The lists must hold something first, or finding them empty later would show nothing.
    ASSERT_FALSE(bench.properties().getAllPaperSizes().empty());

    bench.properties().setCustomPaperSizeHeightRange_100mm(nullptr);
    bench.paperSizes.updateAllPaperSizes();
    EXPECT_TRUE(bench.properties().getPrinterPaperSizes().empty());
    EXPECT_TRUE(bench.properties().getCustomPaperSizes().empty());
    EXPECT_TRUE(bench.paperSizes.getSaveSelectHistoryIds(true).empty());
    EXPECT_TRUE(bench.properties().getAllPaperSizes().empty());
}

TEST(PrintSettingPaperSizeListEditor, TheCurrentPaperSizeChangesThroughTheManager) {
    PrintSettingEditorBench bench;
    bench.printer();
    bool changed = false;
    // With no history or custom sizes in front, index 1 is A3. The flag reports whether the paper
    // changed, so choosing the same index again gives Success with false.
    EXPECT_EQ(bench.paperSizes.changeCurrentPaperSizeIndex(1, &changed), MQTResult::Success);
    EXPECT_TRUE(changed);
    EXPECT_EQ(bench.paperSizes.currentPaperSizeId(), "A3");
    EXPECT_EQ(bench.paperSizes.changeCurrentPaperSizeIndex(1, &changed), MQTResult::Success);
    EXPECT_FALSE(changed);

    EXPECT_EQ(bench.paperSizes.currentPaperSizeToDefault(), MQTResult::Success);
    EXPECT_EQ(bench.paperSizes.currentPaperSizeId(), "A4");
    EXPECT_TRUE(bench.paperSizes.trySetCurrentPaperSizeByID("Square"));
    // An unknown id returns false and leaves the current paper alone, which is still Square below.
    EXPECT_FALSE(bench.paperSizes.trySetCurrentPaperSizeByID("Gone"));
    EXPECT_EQ(bench.paperSizes.currentPaperSizeId(), "Square");
    ASSERT_NE(bench.paperSizes.getDefaultPaperSize(), nullptr);
    // The default stays A4, 21000 wide, although Square is now the current paper.
    EXPECT_EQ(bench.paperSizes.getDefaultPaperSize()->width(), 21000);
    EXPECT_EQ(bench.paperSizes.getPaperSizeIndexByID(""), -1);
    EXPECT_EQ(bench.paperSizes.getPaperSizeName("A3"), "A3");
}

// The delegate gets the list and the default id by reference after they are worked out, so
// whatever it writes is what the model keeps.
TEST(PrintSettingPaperSizeListEditor, TheDelegateMayRewriteTheListAndTheDefault) {
    struct Delegate : IPrintSettingDelegate {
        void printSettingUpdateAllPaperSizesAfter(PrintSetting&, PaperSizeDataList& sizes,
                                                  std::string& defaultId) override {
            // The list must already hold a size: resize(1) on an empty one would add a null entry
            // and the next line would dereference it.
            sizes.resize(1);
            defaultId = sizes.front()->getId();
        }
    } delegate;
    PrintSettingEditorBench bench;
    // The delegate is set before printer(), because the list is built during that call and is not
    // rebuilt later in this test.
    bench.context.delegate = &delegate;
    bench.printer();
    EXPECT_EQ(idsOf(bench.properties().getAllPaperSizes()), std::vector<std::string>{"A4"});
    EXPECT_EQ(bench.properties().getDefaultPaperSizeID(), "A4");
}

} // namespace
} // namespace qmk::model::testing
