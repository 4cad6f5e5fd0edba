// The colour adjustment panel's view models on the started application's
// real panel, with a photo in the current slot: a brightness reaches the
// model's corrections, a tone point is handed on truncated, a chosen tone takes effect only through
// its command, the contrast presets keep their negative identifiers both ways, and a foreign
// tone-curve file gives one message and leaves the points as the model holds them.
#include "ColorPanelAppFixture.h"

#include "qmk/color/MonochromeData.h"
#include "qmk/common/IMessageBox.h"
#include "qmk/ui/viewmodel/QMKMonochroToneDataViewModel.h"
#include "qmk/ui/viewmodel/QMKMonochromeContrastyDataViewModel.h"

#include <gtest/gtest.h>

namespace qmk::ui::colorapptest {
namespace {

class ColorPanelViewModelsApp : public ColorPanelAppFixture {};

TEST_F(ColorPanelViewModelsApp, ABrightnessFromTheViewReachesTheCorrections) {
    vm->setBrightness(20);
    EXPECT_EQ(corrections->getBrightness(), 20);
    EXPECT_EQ(panel->getBrightness(), 20);
    corrections->setBrightness(-7);
    EXPECT_EQ(vm->brightness(), -7);
}

TEST_F(ColorPanelViewModelsApp, AChosenToneChangesNoCorrectionUntilItsCommand) {
    ASSERT_TRUE(vm->monochromeTones());
    const auto& tones = *vm->monochromeTones();
    const auto held = corrections->getCurrentMonochroTone();
    ASSERT_TRUE(held);
    const auto other = std::find_if(tones.begin(), tones.end(),
                                    [&](const auto& tone) { return tone->id() != held->getId(); });
    ASSERT_NE(other, tones.end());
    vm->setCurrentMonochromeTone(*other);
    EXPECT_EQ(corrections->getCurrentMonochroTone()->getId(), held->getId());
    vm->reactionCurrentMonochromeToneChanged();
    EXPECT_EQ(corrections->getCurrentMonochroTone()->getId(), (*other)->id());
    // No tone is ignored.
    vm->setCurrentMonochromeTone(nullptr);
    vm->reactionCurrentMonochromeToneChanged();
    EXPECT_EQ(corrections->getCurrentMonochroTone()->getId(), (*other)->id());
}

TEST_F(ColorPanelViewModelsApp, TheSoftContrastKeepsItsNegativeIdentifierBothWays) {
    ASSERT_TRUE(vm->monochromeContrasties());
    const auto& presets = *vm->monochromeContrasties();
    const auto soft = std::find_if(presets.begin(), presets.end(),
                                   [](const auto& preset) { return preset->id() == -3; });
    ASSERT_NE(soft, presets.end());
    vm->setCurrentMonochromeContrasty(*soft);
    ASSERT_TRUE(corrections->getCurrentMonochroContrasty());
    EXPECT_EQ(corrections->getCurrentMonochroContrasty()->getId(),
              model::monochrome_contrasty::Soft);
    ASSERT_TRUE(vm->currentMonochromeContrasty());
    EXPECT_EQ(vm->currentMonochromeContrasty()->id(), -3);
}

TEST_F(ColorPanelViewModelsApp, AForeignCurveFileGivesOneMessageAndKeepsThePoints) {
    const auto before = rgbAnchors();
    ASSERT_EQ(panelPoints(), before);
    writeBytes("foreign.pcv", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    harness.answerOpenFileDialog(true, {path("foreign.pcv")});
    harness.answerMessageBox(common::MessageBoxResult::OK);
    vm->loadToneCurves();
    EXPECT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(messagesWithText("IDS_MESSAGE_ERR_CURVES_FILE"), 1u);
    EXPECT_EQ(rgbAnchors(), before);
    EXPECT_EQ(panelPoints(), rgbAnchors());
}

TEST_F(ColorPanelViewModelsApp, ATonePointIsHandedToTheCorrectionsTruncated) {
    vm->setMonochromePoint({12.9, -3.7});
    ASSERT_TRUE(corrections->getMonochromePoint());
    EXPECT_EQ(corrections->getMonochromePoint()->getX(), 12);
    EXPECT_EQ(corrections->getMonochromePoint()->getY(), -3);
    // The corrections' change comes back through the panel's callback.
    EXPECT_EQ(vm->monochromePoint().x, 12);
    EXPECT_EQ(vm->monochromePoint().y, -3);
}

} // namespace
} // namespace qmk::ui::colorapptest
