// The size rules, custom sizes and paper geometry through the custom size
// editor's context.
#include "PrintSettingEditorBench.h"
#include "qmk/printsettings/PaperSizeInfo.h"
#include "qmk/printsettings/PrintSettingUtility.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

TEST(PrintSettingCustomSizeEditor, TheBinsRangeIncludesItsBoundsAndNothingBeyond) {
    struct Case {
        int32_t width;
        int32_t height;
        bool selectable;
    };
    // The cut-sheet bin takes 8900 to 32900 wide, 12700 to 48300 long.
    const Case cases[] = {
        {32900, 29700, true}, {32901, 29700, false}, {8900, 12700, true},
        {8899, 29700, false}, {21000, 48300, true},  {21000, 48301, false},
    };
    PrintSettingEditorBench bench;
    bench.printer();
    for (const auto& c : cases) {
        auto paper = RecordingPrintSettingManager::paper("P", c.width, c.height);
        EXPECT_EQ(bench.customSizes.canSelectPaperSize(*paper), c.selectable)
            << c.width << "x" << c.height;
    }
    // A paper as created, with no size given, is refused as well.
    EXPECT_FALSE(bench.customSizes.canSelectPaperSize(*PaperSizeData::create()));
}

TEST(PrintSettingCustomSizeEditor, NoPaperIsSelectableWithoutABinOrWithoutRangesForIt) {
    PrintSettingEditorBench bench;
    bench.printer();
    // The bench's printer has two bins, at 0 and 1, so index 5 leaves no current bin whose range
    // could be looked up.
    bench.properties().setCurrentInputBinIndex(5);
    EXPECT_FALSE(bench.customSizes.canSelectPaperSize(*bench.manager->a4));
    // The valid bin comes back first, so that the missing range is the one reason left for the
    // refusal. The entry for "Roll" remains and must not stand in for "Sheet".
    bench.properties().setCurrentInputBinIndex(0);
    bench.context.customPaperSizeLimits.erase("Sheet");
    EXPECT_FALSE(bench.customSizes.canSelectPaperSize(*bench.manager->a4));
}

TEST(PrintSettingCustomSizeEditor, TheLargestSlotSizeIsTheCustomMaximumWithoutRollPaper) {
    PrintSettingEditorBench bench;
    bench.printer();
    // With roll paper both sides may reach 1800000, the maximum of the height range, though the
    // width range ends at 32900. The minimum of 254 lies below the 8900 at which the bench's width
    // range starts.
    auto withRoll = bench.customSizes.slotCustomPaperSizeRanges_100mm();
    EXPECT_EQ(withRoll.first.getMin(), 254);
    EXPECT_EQ(withRoll.first.getMax(), 1800000);
    EXPECT_EQ(withRoll.second.getMax(), 1800000);

    // Without roll paper the width falls back to the maximum of its own range, 32900, while the
    // height keeps 1800000.
    bench.properties().setHasRollPaper(false);
    auto withoutRoll = bench.customSizes.slotCustomPaperSizeRanges_100mm();
    EXPECT_EQ(withoutRoll.first.getMin(), 254);
    EXPECT_EQ(withoutRoll.first.getMax(), 32900);
    EXPECT_EQ(withoutRoll.second.getMax(), 1800000);

    // One missing range is enough to void both: the height range is still set, yet its maximum is
    // reported as 0 too.
    bench.properties().setCustomPaperSizeWidthRange_100mm(nullptr);
    EXPECT_EQ(bench.customSizes.customPaperSizeMax_100mm(), Size(0, 0));
    EXPECT_EQ(bench.customSizes.customPaperSizeRanges_100mm().second.getMax(), 0);
}

TEST(PrintSettingCustomSizeEditor, NamesWithABackslashAreRefusedAndOnlyTheCustomIdIsCustom) {
    PrintSettingEditorBench bench;
    // The backslash is refused wherever it stands: alone, inside or at the end. An empty name and
    // other punctuation pass.
    const std::pair<const char*, bool> names[] = {
        {"", true},    {"My paper", true}, {"a\\b", false},
        {"\\", false}, {"end\\", false},   {"/:*?", true},
    };
    for (const auto& [name, valid] : names) {
        EXPECT_EQ(bench.customSizes.checkIsValidCustomPaperSizeName(name), valid) << name;
    }
    // The id is compared as a whole and by case, so neither a longer id nor one in small letters
    // counts as custom.
    const std::pair<const char*, bool> ids[] = {
        {"UserDefinitionSize", true},
        {"UserDefinitionSize2", false},
        {"userdefinitionsize", false},
        {"", false},
    };
    for (const auto& [id, custom] : ids) {
        EXPECT_EQ(PrintSettingUtility::isCustomPaper(id), custom) << id;
    }
}

TEST(PrintSettingCustomSizeEditor, AnUpdateReportsWhetherTheCurrentPaperChanged) {
    auto mine = RecordingPrintSettingManager::paper("MQT_1", 15000, 20000);
    struct Case {
        std::shared_ptr<PaperSizeData> before;
        std::shared_ptr<PaperSizeData> after;
        bool changed;
    };
    // A copy keeps the id and the size, so the new name is the only difference from mine. The
    // resized paper below differs by one hundredth of a millimetre in height.
    auto renamed = PaperSizeData::create(*mine);
    renamed->setName("Renamed");
    auto resized = RecordingPrintSettingManager::paper("MQT_1", 15000, 20001);
    const Case cases[] = {
        {mine, PaperSizeData::create(*mine), false},
        {mine, renamed, true},
        {mine, resized, true},
        {nullptr, mine, true},
        {nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        PrintSettingEditorBench bench;
        bench.properties().setCurrentPaperSize(c.before);
        bench.manager->currentAfterCustomUpdate = c.after;
        // Starts as the opposite of what is expected, so an update that never writes the flag
        // fails the case.
        bool changed = !c.changed;
        EXPECT_EQ(bench.customSizes.updateCustomPaperSizes({mine}, &changed), MQTResult::Success);
        EXPECT_EQ(changed, c.changed);
    }
    PrintSettingEditorBench bench;
    // Takes the manager away from the context. The update then still gives Success, with nobody to
    // pass the list to.
    bench.context.manager.reset();
    bool changed = true;
    EXPECT_EQ(bench.customSizes.updateCustomPaperSizes({}, &changed), MQTResult::Success);
    EXPECT_TRUE(changed) << "left untouched without a manager";

    // Taken but not written, a list or none left: in use, and said so.
    for (const std::vector<std::shared_ptr<PaperSizeData>>& sizes :
         {std::vector<std::shared_ptr<PaperSizeData>>{mine},
          std::vector<std::shared_ptr<PaperSizeData>>{}}) {
        PrintSettingEditorBench unwritten;
        // Two sizes are in place beforehand, so the first list removes one of them and the empty
        // list removes both.
        unwritten.properties().setAllCustomPaperSizes({mine, renamed});
        unwritten.manager->customSizesStored = false;
        EXPECT_EQ(unwritten.customSizes.updateCustomPaperSizes(sizes, &changed),
                  MQTResult::CustomPaperSizesNotSaved)
            << sizes.size();
    }
}

TEST(PrintSettingCustomSizeEditor, TheGeometryFollowsThePaperAndIsEmptyWithoutOne) {
    PrintSettingEditorBench bench;
    // printer() is not called on this bench, so no paper has been set yet.
    EXPECT_EQ(bench.customSizes.paperRectSize_100mm(), Size(0, 0));
    EXPECT_EQ(bench.customSizes.paperRect_100mm(), Rect());
    EXPECT_TRUE(bench.customSizes.currentPaperSizeInfo().isEmpty());
    bench.properties().setPaperRectSize_100mm(Size::create(21000, 29700));
    // Leaves a margin of 300 on all sides: 300 + 20400 + 300 is the width of 21000, and 300 +
    // 29100 + 300 the height of 29700. The paper's own rectangle starts at 0, 0.
    bench.properties().setPrintableRect_100mm(Rect::create(300, 300, 20400, 29100));
    EXPECT_EQ(bench.customSizes.paperRect_100mm(), Rect(0, 0, 21000, 29700));
    EXPECT_EQ(bench.customSizes.printableRect_100mm(), Rect(300, 300, 20400, 29100));
    auto info = bench.customSizes.currentPaperSizeInfo();
    ASSERT_NE(info.getPaperRect(), nullptr);
    EXPECT_EQ(*info.getPaperRect(), Rect(0, 0, 21000, 29700));
    // Two calls in a row must differ, otherwise two custom papers could end up with the same id.
    EXPECT_NE(bench.customSizes.generateCustomPaperSizeID(),
              bench.customSizes.generateCustomPaperSizeID());
}

} // namespace
} // namespace qmk::model::testing
