// The print confirmation window over plain accessors: the paper, media and
// colour lines by colour mode, the nesting paper, the contrast-reproduction
// line, the roll-paper warning, and the answers of OK, Cancel and the close
// box.
#include "PrintDialogOwner.h"

#include "qmk/color/ColorMode.h"
#include "qmk/color/IColorManagementAccessor.h"
#include "qmk/color/ICorrectionSettingsAccessor.h"
#include "qmk/color/MonochromeData.h"
#include "qmk/color/ProfileData.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutTypeInfo.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/presentationtest/PresentationTest.h"
#include "qmk/printsettings/InputBin.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PaperSizeData.h"
#include "qmk/printsettings/PrinterInfoUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qmk::view_model {
namespace {

using presentationtest::PresentationTest;
using presentationtest::WindowRun;

// The window gets this accessor by raw pointer and asks it for every colour fact, so a test steers
// the summary by changing the fields between two windows. Both isColor() and isMonochrome() derive
// from the same mode object, so their answers cannot contradict each other.
struct ConfirmColor : model::IColorManagementAccessor {
    std::shared_ptr<model::ColorMode> mode = model::ColorMode::create();
    // Null until the ICC cases set it, so the no-colour-mode and driver-matching windows are built
    // without a profile.
    std::shared_ptr<model::ProfileData> profile;
    model::RenderingIntent intent = model::RenderingIntent::Perceptual;
    // Decides on the rendering intent line under DriverMatching. Under ICCProfile the line appears
    // even when this is false.
    bool matchingEnabled = true;

    bool isColor() const override { return !mode->getIsMonochrome(); }
    bool isMonochrome() const override { return mode->getIsMonochrome(); }
    bool isNecessaryToAcquireImages(model::ColorModeID) const override { return false; }
    std::shared_ptr<model::ColorMode> currentColorMode() const override { return mode; }
    std::shared_ptr<model::ProfileData> currentProfileData() const override { return profile; }
    model::RenderingIntent currentMatchingMethod() const override { return intent; }
    std::string currentMatchingMethodName() const override { return {}; }
    bool isMatchingMethodEnable() const override { return matchingEnabled; }
    bool useBlackCompensation() const override { return false; }
    model::LRPSettingID currentLRPSettingID() const override { return {}; }
    bool isLRP() const override { return false; }
    model::StateID hRPStateID() const override { return model::StateID::Hidden; }
};

// Only the tone carries content, for the monochrome summary line. The remaining answers are zero,
// false or null.
struct ConfirmCorrections : model::ICorrectionSettingsAccessor {
    std::shared_ptr<model::MonochroToneData> tone = model::MonochroToneData::create();
    std::shared_ptr<model::MonochroToneData> currentMonochroTone() const override { return tone; }
    int brightness() const override { return 0; }
    int contrast() const override { return 0; }
    int colorBalanceC() const override { return 0; }
    int colorBalanceY() const override { return 0; }
    int colorBalanceM() const override { return 0; }
    std::shared_ptr<model::MonochromeContrastyData>
    currentMonochromeCantrastyData() const override {
        return nullptr;
    }
    std::shared_ptr<model::Point> currentMonochroTonePoint() const override { return nullptr; }
    int highlight() const override { return 0; }
    int shadow() const override { return 0; }
    bool applyDarkerTone() const override { return false; }
    bool isCurrentClearCoatExceptionWhite() const override { return false; }
};

// A layout whose paper for a roll width, paper and layout type the test sets.
class ConfirmLayout : public model::Layout {
public:
    // Echoes the roll width it is asked for, so the resulting text proves which width the window
    // passed: 43180 gives the rectangle 0, 0, 43180, 180000. The height is fixed and the flag is
    // ignored.
    std::shared_ptr<model::Rect> calcPaperRect(bool, unsigned width) const override {
        return model::Rect::create(0, 0, static_cast<int32_t>(width), 180000);
    }
    // Differs on purpose from calcPaperRect() in both dimensions, so a nesting line taken from
    // this rectangle would not match the expected text.
    std::shared_ptr<model::Rect> getPaperRect() const override {
        return model::Rect::create(0, 0, 32900, 48300);
    }
    std::shared_ptr<model::LayoutTypeInfo> currentLayoutTypeInfo() const override { return type; }
    // May be null, which the roll-paper test uses as the case of a layout without type
    // information.
    std::shared_ptr<model::LayoutTypeInfo> type;
};

// Holds the accessors that each window refers to. They are members, so they outlive the windows a
// test makes in its body.
class PrintConfirmWindow : public PresentationTest {
protected:
    // The default state every test starts from. Sizes are in hundredths of a millimetre: 21000 by
    // 29700 is the 210 by 297 mm of A4.
    PrintConfirmWindow() {
        auto paper = model::PaperSizeData::create();
        paper->setName("A4");
        paper->setFixedFormPaperSize_100mm(model::Size100mm::create(21000, 29700));
        printSetting.currentPaper = paper;
        auto media = model::MediaTypeData::create();
        media->setName("Glossy");
        printSetting.currentMedia = media;
        auto bin = model::InputBin::create();
        printSetting.currentBin = bin;
        printSetting.rollWidth = 43180;
        // Two images per page keep the roll-paper warning silent until a test changes the layout.
        layout->type = model::LayoutTypeInfo::createFixedLayout("Two", model::PresetLayoutTwo);
        color.mode->setName("Colour mode");
        corrections.tone->setName("Neutral");
    }

    // Builds a new window on each call, so changes to the accessors since the last call show in
    // the result. The list is returned by value because the temporary window is gone when the call
    // ends.
    std::vector<std::string> summary(bool nesting = false, bool crp = false) {
        return make(nesting, crp)->getPrintInfoItems();
    }
    // Passes the addresses of fixture members, so the result must not be kept beyond the test. The
    // two flags are the last arguments of create(): nesting first, then the contrast-reproduction
    // line.
    std::shared_ptr<PrintConfirmWindowPresentationModel> make(bool nesting = false,
                                                              bool crp = false) {
        return PrintConfirmWindowPresentationModel::create(
            owner.get(), &color, &printSetting, layout.get(), &corrections, nesting, crp);
    }
    // The size part comes from the same helper the expectation is about, so these tests check
    // which paper is listed and where, not how a size is formatted. The label is the bare key
    // because no text is set for it.
    std::string paperLine() const {
        return "IDS_MAIN_PRINTSETTINGS_PAPERSIZE " +
               common::PrinterInfoUtility::makePaperSizeText(
                   "A4", *model::Size100mm::create(21000, 29700));
    }

    std::shared_ptr<PrintDialogOwner> owner = PrintDialogOwner::create();
    ConfirmColor color;
    ConfirmCorrections corrections;
    model::fakes::FakePrintSetting printSetting;
    std::shared_ptr<ConfirmLayout> layout = std::make_shared<ConfirmLayout>();
};

TEST_F(PrintConfirmWindow, ListsTheColourLinesTheColourModeUses) {
    const std::string media = "IDS_MAIN_PRINTSETTINGS_MEDIATYPE Glossy";
    const std::string modeLine = "IDS_MAIN_COLORMANAGEMENT_COLORMODE Colour mode";
    const std::string perceptual =
        "IDS_MAIN_COLORMANAGEMENT_RENDERINGINTENT IDS_MAIN_COLORMANAGEMENT_PERCEPTUAL";

    // In monochrome the tone line takes the place of the colour mode line, and no rendering intent
    // follows although matchingEnabled is still true.
    color.mode->setIsMonochrome(true);
    color.mode->setId(model::ColorModeID::Grayscale);
    EXPECT_EQ(summary(),
              (std::vector<std::string>{paperLine(), media, "IDS_MAIN_CORRECTION_TONE Neutral"}));

    color.mode->setIsMonochrome(false);
    // Without a colour mode the enabled matching method is not listed either; the mode line ends
    // the summary.
    color.mode->setId(model::ColorModeID::NoColorMode);
    EXPECT_EQ(summary(), (std::vector<std::string>{paperLine(), media, modeLine}));

    // With driver matching the intent line depends on matchingEnabled alone: both values are tried
    // with everything else unchanged.
    color.mode->setId(model::ColorModeID::DriverMatching);
    color.matchingEnabled = false;
    EXPECT_EQ(summary(), (std::vector<std::string>{paperLine(), media, modeLine}));
    color.matchingEnabled = true;
    EXPECT_EQ(summary(), (std::vector<std::string>{paperLine(), media, modeLine, perceptual}));

    // The automatic profile shows as automatic with the profile it stands
    // for, the one the job uses (its file's name where it has no
    // description); the matching method follows even when the user may not
    // choose it.
    harness.setString("IDS_MYSETTINGS_AUTO", "Auto (%1$@)");
    color.mode->setId(model::ColorModeID::ICCProfile);
    // Switched off again so that the intent line expected below cannot come from the rule for
    // driver matching.
    color.matchingEnabled = false;
    color.profile = model::ProfileData::create("auto.icc", "/p/auto.icc", "Described", true);
    EXPECT_EQ(summary(),
              (std::vector<std::string>{paperLine(), media, modeLine,
                                        "IDS_MAIN_COLORMANAGEMENT_PRINTERPROFILE Auto (Described)",
                                        perceptual}));
    // Same automatic profile with an empty description: the placeholder is filled with the file
    // name, not the path.
    color.profile = model::ProfileData::create("auto.icc", "/p/auto.icc", "", true);
    EXPECT_EQ(summary(),
              (std::vector<std::string>{paperLine(), media, modeLine,
                                        "IDS_MAIN_COLORMANAGEMENT_PRINTERPROFILE Auto (auto.icc)",
                                        perceptual}));
    // A profile that is not automatic shows its plain description, even though the "Auto" format
    // is still set in the harness.
    color.profile = model::ProfileData::create("own.icc", "/p/own.icc", "Own profile", false);
    // A value without a text of its own keeps its line: the label, the separating space and
    // nothing after it. The trailing space in the expected string is therefore needed.
    color.intent = static_cast<model::RenderingIntent>(7);
    EXPECT_EQ(summary(),
              (std::vector<std::string>{paperLine(), media, modeLine,
                                        "IDS_MAIN_COLORMANAGEMENT_PRINTERPROFILE Own profile",
                                        "IDS_MAIN_COLORMANAGEMENT_RENDERINGINTENT "}));
}

TEST_F(PrintConfirmWindow, ShowsTheNestingPaperForTheRollWidthAndTheContrastReproductionLine) {
    color.mode->setId(model::ColorModeID::NoColorMode);
    const auto window = make(true, true);
    const auto items = window->getPrintInfoItems();
    // Paper, media, colour mode and contrast reproduction. The assertion stops the test here
    // because the indices 0 and 3 below would otherwise read past a shorter list.
    ASSERT_EQ(items.size(), 4u);
    // With nesting, the paper's name and form size give way to the rectangle calculated for the
    // roll width of the print setting.
    EXPECT_EQ(items[0],
              "IDS_MAIN_PRINTSETTINGS_PAPERSIZE " + common::PrinterInfoUtility::makePaperRectText(
                                                        *model::Rect::create(0, 0, 43180, 180000)));
    EXPECT_EQ(items[3], "IDS_PRINT_HLF IDS_USE_VALUE");
    EXPECT_EQ(window->getCrpWarningMessage(), "IDS_PRINT_MSG_HLF");
    EXPECT_TRUE(window->getRollPaperWarningMessage().empty());
    // A missing text shows its key.
    harness.setString("IDS_MAIN_PRINTSETTINGS_PAPERSIZE", "Paper:");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with "Paper: ".
    EXPECT_EQ(summary(true)[0].rfind("Paper: ", 0), 0u);
}

TEST_F(PrintConfirmWindow, WarnsOfTheRollWidthOnlyForAOneImageLayoutFittedToTheRoll) {
    harness.setString("IDS_PRINT_MSG_PRINT_ONLY_CURRENTIMAGE", "Only this: %1$@");
    // Fitting to the roll is not enough by itself: the fixture's layout holds two images, so there
    // is still no warning.
    printSetting.fitRoll = true;
    EXPECT_TRUE(make()->getRollPaperWarningMessage().empty());
    layout->type = model::LayoutTypeInfo::createFixedLayout("One", model::PresetLayoutOne);
    // Two texts are nested: the outer format's placeholder takes the inner warning, which appears
    // as its key because the harness has no text for it.
    EXPECT_EQ(make()->getRollPaperWarningMessage(),
              "Only this: IDS_MESSAGE_WARNING_IMAGESIZE_LAYOUT_FITROLLPAPERWIDTH");
    // A hidden setting counts as off although fitRoll is still true.
    printSetting.fitRollState = model::StateID::Hidden;
    EXPECT_TRUE(make()->getRollPaperWarningMessage().empty());
    // Enabled again first, so that the null layout type is the one remaining reason for the
    // silence expected next.
    printSetting.fitRollState = model::StateID::Enabled;
    layout->type = nullptr;
    EXPECT_TRUE(make()->getRollPaperWarningMessage().empty());
}

TEST_F(PrintConfirmWindow, ConfirmsOnlyWithOk) {
    struct Case {
        const char* press;
        bool success;
    };
    for (const Case c : {Case{"ok", true}, Case{"cancel", false}, Case{"close", false}}) {
        const auto window = make();
        // Success is already true before the window has run, so Cancel and the close box must both
        // reset it, while OK leaves it as it is.
        EXPECT_TRUE(window->getIsSuccess());
        // The script has to be registered before the window is handed to the owner, since
        // setConfirmWindow() runs it modally and returns after it has closed. That is also why
        // capturing the loop's locals by reference works.
        harness.onWindow("PrintConfirmWindowPresentationModel", [&](WindowRun& run) {
            window->setFromViewModelIsNotShowPrintConfirmWindow(true);
            const std::string press = c.press;
            if (press == "ok") {
                window->ok();
            } else if (press == "cancel") {
                window->cancel();
            } else {
                EXPECT_TRUE(run.pressCloseButton());
            }
        });
        owner->setConfirmWindow(window);
        EXPECT_EQ(owner->getConfirmWindow(), nullptr);
        EXPECT_EQ(window->getIsSuccess(), c.success) << c.press;
        // The owner stores the box only with a confirmation.
        EXPECT_TRUE(window->getIsNotShowPrintConfirmWindow());
    }
}

} // namespace
} // namespace qmk::view_model
