// The paper sources of the print settings through the editor's context, and
// the queries of the loaded paper on copies of the model's lists.
#include "PrintSettingEditorBench.h"
#include "qmk/common/FunctionalTask.h"
#include "qmk/printsettings/PrintSettingInputBinQuery.h"

#include <gtest/gtest.h>

namespace qmk::model::testing {
namespace {

// The default id handed over, Sheet, names a bin that nesting takes out of the list, so the
// selection cannot stay where it was. The test follows the choice from the editor to the manager
// and back into the current bin.
TEST(PrintSettingPaperSourceEditor,
     NestingOffersOnlyTheRollBinAndSelectsTheDefaultThroughTheManager) {
    PrintSettingEditorBench bench;
    bench.printer();
    ASSERT_EQ(bench.paperSources.getCurrentInputBin(), bench.manager->sheet);

    bench.context.isNesting = true;
    bench.paperSources.updateInputBins("Sheet");

    // An assertion that stops the test, because the next line reads element 0 and an empty list
    // has none.
    ASSERT_EQ(bench.properties().getInputBins().size(), 1u);
    EXPECT_EQ(bench.properties().getInputBins()[0], bench.manager->roll_);
    // The default (cut-sheet) bin is not offered: index 0 goes to the manager.
    EXPECT_EQ(bench.manager->calls, std::vector<std::string>{"changeCurrentInputBinIndex 0"});
    EXPECT_EQ(bench.paperSources.getCurrentInputBin(), bench.manager->roll_);
}

TEST(PrintSettingPaperSourceEditor,
     LeavingNestingRestoresTheBinsAndKeepsTheCurrentOneWithoutALibraryCall) {
    PrintSettingEditorBench bench;
    bench.printer();
    bench.context.isNesting = true;
    bench.paperSources.updateInputBins("Sheet");
    // Entering nesting has itself recorded a changeCurrentInputBinIndex call. Without this
    // clearing, the check for an empty list at the end would fail on that earlier call.
    bench.manager->calls.clear();

    bench.context.isNesting = false;
    bench.paperSources.updateInputBins("Roll");

    EXPECT_EQ(bench.properties().getInputBins().size(), 2u);
    // Compares the bin object rather than an index: with the sheet back in the list, the same
    // index may stand for another bin.
    EXPECT_EQ(bench.paperSources.getCurrentInputBin(), bench.manager->roll_);
    EXPECT_TRUE(bench.manager->calls.empty());
}

TEST(PrintSettingPaperSourceEditor, AnIndexOutsideTheBinsCountsAsRollPaperButNotAsCutPaper) {
    PrintSettingEditorBench bench;
    bench.printer();
    // Two bins are loaded, so -1 lies before the list, 2 is the first index past it and 7 is well
    // beyond. In each case the current bin is null, yet the roll question is answered with true.
    for (int32_t index : {-1, 2, 7}) {
        bench.properties().setCurrentInputBinIndex(index);
        EXPECT_EQ(bench.paperSources.getCurrentInputBin(), nullptr) << index;
        EXPECT_TRUE(bench.paperSources.isCurrentInputBinRollPaper()) << index;
    }
    bench.properties().setCurrentInputBinIndex(0);
    EXPECT_FALSE(bench.paperSources.isCurrentInputBinRollPaper());
    EXPECT_TRUE(PrintSettingPaperSourceEditor::isCutPaper(bench.manager->sheet));
    EXPECT_FALSE(PrintSettingPaperSourceEditor::isCutPaper(bench.manager->roll_));
    // A null bin is accepted and is not cut paper, which agrees with the roll answer for indexes
    // outside the list.
    EXPECT_FALSE(PrintSettingPaperSourceEditor::isCutPaper(nullptr));
}

TEST(PrintSettingPaperSourceEditor, RollWidthAndCopiesComeFromTheCurrentRollIndex) {
    PrintSettingEditorBench bench;
    bench.printer();
    EXPECT_EQ(bench.paperSources.getRollPaperWidth(), 32900);
    auto copy = bench.paperSources.cloneCurrentRollPaperInfo();
    ASSERT_NE(copy, nullptr);
    // This compares the pointers and the next line the contents: the clone must be an equal object
    // of its own, not the option's record handed out again.
    EXPECT_NE(copy, bench.paperSources.rollPaperOption()->getRollPaperInfo(0));
    EXPECT_EQ(*copy, *bench.paperSources.rollPaperOption()->getRollPaperInfo(0));

    // Index 3 has no roll behind it. The width then falls back to 0 and the clone to null, so
    // callers of the clone must check it before use.
    bench.paperSources.rollPaperOption()->setCurrentRollPaperIndex(3);
    EXPECT_EQ(bench.paperSources.getRollPaperWidth(), 0);
    EXPECT_EQ(bench.paperSources.cloneCurrentRollPaperInfo(), nullptr);
}

TEST(PrintSettingInputBinQuery, WorksOnCopiesTakenBeforeItStartsAndItsAnswerReachesTheModelsBins) {
    PrintSettingEditorBench bench;
    bench.printer();
    auto media = MediaTypeData::create();
    media->setId("Glossy");
    bench.properties().setMediaTypes({media});

    const auto query = bench.paperSources.takeInputBinQuery();
    ASSERT_EQ(query.bins().size(), 2u);
    EXPECT_NE(query.bins()[0], bench.manager->sheet);
    EXPECT_EQ(*query.bins()[0], *bench.manager->sheet);
    EXPECT_NE(query.mediaTypes()[0], media);

    // The model's lists change while the query would be running: the copies
    // stay as they were taken.
    bench.properties().setInputBins({});
    bench.properties().setMediaTypes({});
    EXPECT_EQ(query.bins().size(), 2u);
    EXPECT_EQ(query.mediaTypes().size(), 1u);

    // The answer is applied to the bins the model offers now, by id.
    bench.properties().setInputBins({bench.manager->sheet, bench.manager->roll_});
    auto reported = PrintSettingInputBinQuery::copyInputBin(*bench.manager->roll_);
    // The media type is set on a copy, so the roll bin itself still has none here. Finding Glossy
    // on it below proves that applying the answer carried it over.
    reported->setInstalledMediaType(media);
    bench.paperSources.applyInputBinQueryAnswer({reported});
    ASSERT_NE(bench.manager->roll_->getInstalledMediaType(), nullptr);
    EXPECT_EQ(bench.manager->roll_->getInstalledMediaType()->getId(), "Glossy");
    EXPECT_EQ(bench.manager->sheet->getInstalledMediaType(), nullptr);
}

TEST(PrintSettingInputBinQuery, WithoutAPrinterAnswersNoBinsAndOne) {
    PrintSettingEditorBench bench;
    bench.printer();
    common::ProgressInfo progress([](common::ProgressInfo&) { return false; });
    // Starts as Success so that the Nothing expected below must have been written by the query.
    MQTResult result = MQTResult::Success;
    const auto answer =
        bench.paperSources.takeInputBinQuery().filteredMediaTypesInInputBins(progress, result);
    EXPECT_TRUE(answer.empty());
    EXPECT_EQ(result, MQTResult::Nothing);
}

} // namespace
} // namespace qmk::model::testing
