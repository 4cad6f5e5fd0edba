// The colour adjustment panel end to end on the started application, with a
// real photo in the current slot: adjustments reach the main model's
// corrections, the tone-curve editor edits the current channel through the
// panel, and tone curves go to and come from real files.
#include "ColorPanelApplicationTest.h"

#include "qmk/common/IMessageBox.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/OperationHistoryService.h"
#include "qmk/userdata/OperationHistory.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qmk::presentationtest {
namespace {

using model::ToneCurveChannelID;
using view_model::ToneCurvePresentationModel;

// Drives the panel through its view-side setters and its load, save and reset commands, then
// compares the panel with the corrections or with the bytes of a file. Dialogs are scripted: the
// answer is given to the harness before the command that opens the dialog, and the recorded
// dialogs and message boxes are read afterwards. The tone-curve editor is not connected to the
// panel here, so a test carries the points over and back itself.
class ColorSettingsPanelRoad : public ColorPanelApplicationTest {
protected:
    void SetUp() override {
        ColorPanelApplicationTest::SetUp();
        // Needs the model that the base SetUp has just fetched.
        placeImage();
    }
    // Asks the corrections each time, so a check after a load or reset does not depend on a curve
    // object fetched earlier. In the curve files this curve is the ToneCurveMaster line.
    std::shared_ptr<model::ToneCurve> rgb() const { return corrections->getToneCurves()->getRgb(); }
};

TEST_F(ColorSettingsPanelRoad, BrightnessReachesTheModelAndEmptiesTheUndoHistory) {
    // Puts something into the history first; with an empty one the last check would pass even if
    // the panel did nothing to it.
    door::operationHistoryService(*model->getMediator())->recordCurrentHistory();
    ASSERT_GT(model->getOperationHistory()->size(), 0u);
    panel->setFromViewModelBrightness(20);
    EXPECT_EQ(corrections->getBrightness(), 20);
    EXPECT_EQ(panel->getBrightness(), 20);
    EXPECT_EQ(model->getOperationHistory()->size(), 0u);
}

// Each adjustment from the view is one model operation, also the darker-tone
// value's enabling, which applies the darker tone.
TEST_F(ColorSettingsPanelRoad, EveryAdjustmentIsAnOperationThatEmptiesTheUndoHistory) {
    using Panel = view_model::ColorSettingsPanelUserControlPresentationModel;
    using Corrections = model::CorrectionSettings;
    // `adjust` makes the change as the view would and `reached` looks for it in the corrections.
    // Neither lambda captures anything, so plain function pointers are enough.
    struct Case {
        const char* name;
        void (*adjust)(Panel&);
        bool (*reached)(const Corrections&);
    };
    // The numbers all differ, so a setter that wrote to another property would be noticed. The
    // order of the last rows matters: the darker tone is switched on, then off by disabling its
    // value, so that enabling the value has something to switch back on.
    const std::vector<Case> cases = {
        {"colour balance C", [](Panel& p) { p.setFromViewModelColorBalanceC(5); },
         [](const Corrections& c) { return c.getColorBalanceC() == 5; }},
        {"colour balance Y", [](Panel& p) { p.setFromViewModelColorBalanceY(-6); },
         [](const Corrections& c) { return c.getColorBalanceY() == -6; }},
        {"colour balance M", [](Panel& p) { p.setFromViewModelColorBalanceM(7); },
         [](const Corrections& c) { return c.getColorBalanceM() == 7; }},
        {"contrast", [](Panel& p) { p.setFromViewModelContrast(8); },
         [](const Corrections& c) { return c.getContrast() == 8; }},
        {"highlight", [](Panel& p) { p.setFromViewModelHighlight(9); },
         [](const Corrections& c) { return c.getHighlight() == 9; }},
        {"shadow", [](Panel& p) { p.setFromViewModelShadow(10); },
         [](const Corrections& c) { return c.getShadow() == 10; }},
        {"darker tone", [](Panel& p) { p.setFromViewModelApplyDarkerTone(true); },
         [](const Corrections& c) { return c.getApplyDarkerTone(); }},
        {"darker-tone value", [](Panel& p) { p.setFromViewModelDarkerToneValue(11); },
         [](const Corrections& c) { return c.getDarkerToneValue() == 11; }},
        {"darker-tone value disabled",
         [](Panel& p) { p.setFromViewModelIsDarkerToneValueEnabled(false); },
         [](const Corrections& c) { return !c.getApplyDarkerTone(); }},
        {"darker-tone value enabled",
         [](Panel& p) { p.setFromViewModelIsDarkerToneValueEnabled(true); },
         [](const Corrections& c) { return c.getApplyDarkerTone(); }},
    };
    const auto history = door::operationHistoryService(*model->getMediator());
    for (const Case& c : cases) {
        // Recorded anew in each round, because the adjustment before it has emptied the history.
        history->recordCurrentHistory();
        ASSERT_GT(model->getOperationHistory()->size(), 0u) << c.name;
        c.adjust(*panel);
        EXPECT_TRUE(c.reached(*corrections)) << c.name;
        EXPECT_EQ(model->getOperationHistory()->size(), 0u) << c.name;
    }
    // The last row switched the darker tone on, and the panel has to show that in both of its
    // flags.
    EXPECT_TRUE(panel->getApplyDarkerTone());
    EXPECT_TRUE(panel->getIsDarkerToneValueEnabled());
}

TEST_F(ColorSettingsPanelRoad, TheEditorDragsAnAnchorOfTheRgbChannel) {
    // The drag below is expected in the RGB curve, so that channel has to be the current one.
    ASSERT_NE(panel->getCurrentToneCurveChannel(), nullptr);
    ASSERT_EQ(panel->getCurrentToneCurveChannel()->getId(), ToneCurveChannelID::RGB);
    const auto editor = ToneCurvePresentationModel::create();
    editor->setFromViewModelMovableDisplayArea(
        view_model::RectDoublePresentationModel::create(5, 5, 256, 256));
    handPointsToEditor(panel->getToneCurvePoints(), *editor);
    // Taken before the drag, to compare the middle of the curve afterwards.
    const auto before = editor->getDisplayCurve();

    // The mouse handlers work with display positions, while the test thinks in curve values from 0
    // to 255; the editor's own conversion links the two.
    const auto event = [&](int x, int y) {
        auto e = model::MouseEventData::create();
        const auto p = editor->logicalPointToDisplayPoint(x, y);
        e->setPosition(model::PointDouble::create(p.getX(), p.getY()));
        return e;
    };
    // The press has to hit an anchor. The default curve runs from 0,0 to 255,255, so this takes
    // hold of its right end and pulls it down to 200.
    editor->mouseLeftButtonDown(event(255, 255));
    editor->mouseMove(event(255, 200));
    editor->mouseLeftButtonUp(event(255, 200));
    // Until now the drag has changed the editor's own points; this call takes them to the panel,
    // and through it to the corrections.
    handAnchorsToPanel(*editor, *panel);

    EXPECT_EQ(valuesOf(rgb()->getAnchors()),
              (std::vector<std::pair<int, int>>{{0, 0}, {255, 200}}));
    EXPECT_EQ(valuesOf(panel->getToneCurvePoints()), valuesOf(rgb()->getAnchors()));
    // The curve has one point for each input from 0 to 255, so index 255 is the dragged end and
    // must lie at 200. Index 128 is far from both anchors; its change shows that the curve between
    // them was computed again.
    const auto after = editor->getDisplayCurve();
    ASSERT_EQ(after.size(), 256u);
    EXPECT_DOUBLE_EQ(after[255]->getY(), editor->logicalPointToDisplayPoint(255, 200).getY());
    EXPECT_NE(after[128]->getY(), before[128]->getY());
}

TEST_F(ColorSettingsPanelRoad, TheDefaultCurvesAreSavedAsFourLines) {
    // A colour mode is in force, so the file is expected to hold the colour curves.
    ASSERT_TRUE(panel->getColorVisibility());
    harness.answerSaveFileDialog(true, path("curves.pcv"));
    panel->saveToneCurves();
    // An ASSERT, because the next lines index the first dialog.
    ASSERT_EQ(harness.fileDialogs().size(), 1u);
    EXPECT_TRUE(harness.fileDialogs()[0].save);
    EXPECT_EQ(harness.fileDialogs()[0].defaultType, "pcv");
    EXPECT_EQ(harness.fileDialogs()[0].filter, "IDS_TONECURVE_FILE_FILTER");
    // The keys come in alphabetical order, points are "x,y" separated by a space, and every line
    // ends in "\r\n", the last one too. There is no line for the gray curve.
    EXPECT_EQ(readText("curves.pcv"), "ToneCurveBlue=0,0 255,255\r\n"
                                      "ToneCurveGreen=0,0 255,255\r\n"
                                      "ToneCurveMaster=0,0 255,255\r\n"
                                      "ToneCurveRed=0,0 255,255\r\n");
    EXPECT_TRUE(harness.messageBoxes().empty());
}

TEST_F(ColorSettingsPanelRoad, ALoadedCurveBecomesTheChannelsPointsAndTheResetBringsTwoBack) {
    // One line is enough: a file without the other three curves loads with no message.
    writeText("three.pcv", "ToneCurveMaster=0,0 128,160 255,255\r\n");
    harness.answerOpenFileDialog(true, {path("three.pcv")});
    panel->loadToneCurves();
    ASSERT_EQ(harness.fileDialogs().size(), 1u);
    EXPECT_EQ(harness.fileDialogs()[0].filter, "pcv");
    EXPECT_TRUE(harness.messageBoxes().empty());
    const std::vector<std::pair<int, int>> three = {{0, 0}, {128, 160}, {255, 255}};
    EXPECT_EQ(valuesOf(rgb()->getAnchors()), three);
    EXPECT_EQ(valuesOf(panel->getToneCurvePoints()), three);
    const auto editor = ToneCurvePresentationModel::create();
    handPointsToEditor(panel->getToneCurvePoints(), *editor);
    EXPECT_EQ(valuesOf(editor->getAnchors()), three);

    // Index 2 is the last of three points. The reset leaves two, with indexes 0 and 1, so a
    // selection kept at 2 would point past the end; it has to return to 0.
    panel->setFromViewModelSelectedToneCurvePointIndex(2);
    panel->resetToneCurves();
    EXPECT_EQ(valuesOf(panel->getToneCurvePoints()),
              (std::vector<std::pair<int, int>>{{0, 0}, {255, 255}}));
    EXPECT_EQ(panel->getSelectedToneCurvePointIndex(), 0);
    // The reset covers every colour channel and not just the current one, and the monochrome
    // channel below as well, although colour mode does not offer it.
    for (const auto& channel : panel->getColorToneCurveChannels()) {
        EXPECT_EQ(channel->getSelectedIndex(), 0);
        EXPECT_EQ(channel->getAnchors().size(), 2u);
    }
    EXPECT_EQ(panel->getMonochromeToneCurveChannels().at(0)->getSelectedIndex(), 0);
}

TEST_F(ColorSettingsPanelRoad, BadCurveFilesShowTheCurvesMessageAndChangeNothing) {
    // Starts from a curve with an extra point at 64,90. With the default curve, a failed load that
    // reset the curve would look the same as one that left it alone.
    writeText("start.pcv", "ToneCurveMaster=0,0 64,90 255,255\r\n");
    harness.answerOpenFileDialog(true, {path("start.pcv")});
    panel->loadToneCurves();
    const auto loaded = valuesOf(rgb()->getAnchors());
    ASSERT_EQ(loaded.size(), 3u);

    // Breaks off inside the second point: "12" has no comma and no second number.
    writeText("truncated.pcv", "ToneCurveMaster=0,0 12");
    // The length is given because the data contains zero bytes, and a string made from the bare
    // literal would end at the first. It is 8 + 4 + 4 = 16 bytes.
    writeText("foreign.pcv", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    // The third name is not written anywhere in this test, so the dialog returns the path of a
    // file that does not exist.
    for (const std::string name : {"truncated.pcv", "foreign.pcv", "missing.pcv"}) {
        // The harness keeps the boxes of earlier rounds, so each round checks for one more than
        // before.
        const size_t before = messagesWithText("IDS_MESSAGE_ERR_CURVES_FILE");
        harness.answerOpenFileDialog(true, {path(name)});
        harness.answerMessageBox(common::MessageBoxResult::OK);
        panel->loadToneCurves();
        EXPECT_EQ(messagesWithText("IDS_MESSAGE_ERR_CURVES_FILE"), before + 1) << name;
        EXPECT_EQ(valuesOf(rgb()->getAnchors()), loaded) << name;
    }
    // One box for each file, so no other message appeared beside the expected ones.
    EXPECT_EQ(harness.messageBoxes().size(), 3u);
}

// The message names the file chosen and why it could not be written.
TEST_F(ColorSettingsPanelRoad, ASaveIntoAMissingFolderShowsTheDiskMessageOnce) {
    const std::string target = path("nowhere") + "/curves.pcv";
    // Gives the text two placeholders, the first for the file and the second for the reason, so
    // both can be found in the message. The heading has no string set and therefore appears as its
    // identifier.
    harness.setString("IDS_MESSAGE_ERR_DISK_WRITE_FILE", "%1$@: %2$@");
    harness.answerSaveFileDialog(true, target);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    panel->saveToneCurves();
    EXPECT_EQ(
        messagesWithText("IDS_MESSAGE_ERR_DISK_WRITE\n\n" + target + ": No such file or directory"),
        1u);
    // Together with the check above: one box in all, and it is the expected one.
    EXPECT_EQ(harness.messageBoxes().size(), 1u);
    // The failed save must not create the folder either.
    EXPECT_FALSE(std::filesystem::exists(path("nowhere")));
}

TEST_F(ColorSettingsPanelRoad, ACancelledDialogDoesNothing) {
    const auto anchors = valuesOf(rgb()->getAnchors());
    // Answers the dialog as cancelled, with no path.
    harness.answerOpenFileDialog(false);
    panel->loadToneCurves();
    harness.answerSaveFileDialog(false);
    panel->saveToneCurves();
    // Both dialogs did open, so the unchanged curve and the absence of messages come from the
    // cancelling.
    EXPECT_EQ(harness.fileDialogs().size(), 2u);
    EXPECT_TRUE(harness.messageBoxes().empty());
    EXPECT_EQ(valuesOf(rgb()->getAnchors()), anchors);
}

} // namespace
} // namespace qmk::presentationtest
