// The frame settings area of the started application's settings panel, in
// gallery wrap on the emulator's roll printer over JPEG files made at test
// time: its binding and lists, its labels, every choice through the
// services, the typed lengths, and the custom frame sizes dialog with its
// edit dialog run modally from the frame size list.
#include "JpegFixture.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/gallerywrap/GWImageRootImageUpdateService.h"
#include "qmk/core/gallerywrap/GalleryWrapDoor.h"
#include "qmk/gallerywrap/GWFoldingAmount.h"
#include "qmk/gallerywrap/GWFrameSetting.h"
#include "qmk/gallerywrap/GWFrameSideEffect.h"
#include "qmk/gallerywrap/GWFrameSize.h"
#include "qmk/gallerywrap/GWFrameThickness.h"
#include "qmk/gallerywrap/GWImageSplit.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/gallerywrap/IGWFrameSetAccessor.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeEditWindowPresentationModel.h"
#include "qmk/presentation/gallerywrap/GWFrameSizeSettingWindowPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"
#include "qmk/userdata/Favorite.h"
#include "qmk/userdata/UserDataPath.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qmk::presentationtest {
namespace {

namespace fs = std::filesystem;
using view_model::GWFrameSettingsAreaPresentationModel;
using view_model::GWFrameSizeEditWindowPresentationModel;
using view_model::GWFrameSizeInfoPresentationModel;
using view_model::GWFrameSizeItemType;
using view_model::GWFrameSizeSettingWindowPresentationModel;
using Answer = common::MessageBoxResult;

// The tests register a window script under these strings with harness.onWindow. They spell the
// class names of the two dialog models, which the scripts then take through run.as.
constexpr const char* kSizesDialog = "GWFrameSizeSettingWindowPresentationModel";
constexpr const char* kEditDialog = "GWFrameSizeEditWindowPresentationModel";

// A test calls start() and then, when it needs images and frames, enterGalleryWrap(). It makes its
// choices through the area's setFromViewModel methods, as the view does, and reads the outcome
// from the model through setting() and galleryWrap(). Dialogs run modally: a registered script
// runs inside the call that opens its window, so locals captured by reference hold their results
// once that call returns.
class GWFrameSettingsArea : public ApplicationPresentationTest {
protected:
    // The texts are set before start(), so the labels are built from them when the area binds. The
    // patterns keep the numbers visible: "Thickness %1$@" around "%1$@ to %2$@ %3$@" gives
    // "Thickness 0.00 to 76.20 mm". An id without a text here shows as the id itself, which is why
    // the message checks compare with IDS_ names.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        harness.setString("IDS_CUSTOM_FRAME_THICKNESS_SETTING", "Thickness %1$@");
        harness.setString("IDS_FRAME_FOLDING_AMOUNT_SETTING", "Folding %1$@");
        harness.setString("IDS_MAIN_LAYOUT_LENGTH", "%1$@ to %2$@ %3$@");
        harness.setString("IDS_ANY_MM", "mm");
        harness.setString("IDS_ANY_INCHES", "in");
        files = std::make_unique<model::testing::JpegFixture>();
    }
    // The order matters: the test's hold on the area and the window ends before the base class
    // tears down, while the fixture that wrote the imported files lives until that is done.
    void TearDown() override {
        area.reset();
        window.reset();
        ApplicationPresentationTest::TearDown();
        files.reset();
    }

    // In millimetres unless the test chose the unit first (the first
    // choice of a process stands).
    void start() {
        model::Environment::storeProcessUnitType(model::UnitType::Metric);
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        // Taken from the window's own settings panel, so the tests work on the instance that the
        // started application made and bound.
        area =
            window->getBasicSettingsPanelUserControlViewModel()->getGwFrameSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
    }
    // Two imported JPEGs, the gallery-wrap category and its mode at the first.
    void enterGalleryWrap() {
        const auto model = app->getMainModel();
        const std::vector<std::string> paths = {files->writeFile("a.jpg", files->plainJpeg()),
                                                files->writeFile("b.jpg", files->plainJpeg())};
        const auto mediator = model->getMediator();
        // Model changes run inside door::operateModel, which hands back the result of the function
        // given to it. The import is one such operation, and the switch of category and mode below
        // is another.
        const MQTResult imported = door::operateModel(*mediator, [&] {
            return model->getImageRoot()->importFiles(model::ImportFileData(paths, nullptr), 1,
                                                      nullptr, nullptr);
        });
        EXPECT_EQ(imported, MQTResult::Success);
        // Both files hold the same picture under different names and still count as two images.
        ASSERT_EQ(model->getImageRoot()->mainImages().size(), 2u);
        door::operateModel(*mediator, [&] {
            model->getLayoutCategoryType()->setCurrentLayoutCategory(model::kCategoryGalleryWrap);
            door::startGalleryWrap(*mediator, model::kCategoryStandard, 0, false);
            return MQTResult::Success;
        });
        // The tests read the frame count and outer size through this accessor, so the helper makes
        // sure that it exists once the mode has started.
        ASSERT_NE(galleryWrap()->getFrameSetAccessor(), nullptr);
    }
    // Asked from the model at each call and not stored, because a test takes the gallery wrap out
    // of the model and puts it back. While the model has none, this returns null and setting()
    // must not be called.
    std::shared_ptr<model::GalleryWrap> galleryWrap() const {
        return app->getMainModel()->getGalleryWrap();
    }
    std::shared_ptr<model::GWFrameSetting> setting() const {
        return galleryWrap()->getFrameSetting();
    }
    // Picks the command entry as the view does; the dialog runs its script.
    void openSizesDialog(WindowScript script) {
        // The script must be registered first: selectedFrameSize() runs the dialog and comes back
        // after it has closed. Row 0 of the shown list is the command entry for custom sizes,
        // ahead of the separator and the sizes.
        harness.onWindow(kSizesDialog, std::move(script));
        area->setFromViewModelCurrentFrameSize(area->getDisplayFrameSizes().at(0));
        area->selectedFrameSize();
    }
    // Adds one size through the edit dialog, typed as the user types it.
    void addSize(GWFrameSizeSettingWindowPresentationModel& dialog, const std::string& name,
                 const std::string& width, const std::string& height) {
        // The texts are captured by copy, so the script does not depend on the arguments. They are
        // read in the unit the edit dialog is using: "300" in millimetres becomes 30000, as the
        // model counts in hundredths of a millimetre. The script is in place before add() opens
        // the dialog.
        harness.onWindow(kEditDialog, [=](WindowRun& run) {
            const auto edit = run.as<GWFrameSizeEditWindowPresentationModel>();
            edit->setFromViewModelName(name);
            edit->setFromViewModelWidth(width);
            edit->setFromViewModelHeight(height);
            edit->ok();
        });
        dialog.add();
    }
    // Without any message box this gives an empty text, so a comparison fails cleanly where back()
    // on an empty list would be undefined.
    std::string lastMessage() const {
        return harness.messageBoxes().empty() ? std::string() : harness.messageBoxes().back().text;
    }
    // Looks sizes up by name, since the tests type the name and do not choose the id of a new
    // size. The first match is returned, or null when there is none, which the tests also use to
    // show that a size did not reach the model.
    std::shared_ptr<model::GWFrameSizeInfo> customSizeNamed(const std::string& name) const {
        for (const auto& size : setting()->getFrameSize()->getCustomFrameSizes()) {
            if (size->getName() == name) {
                return size;
            }
        }
        return nullptr;
    }

    std::unique_ptr<model::testing::JpegFixture> files;
    // The window and the area stay null until start() has run.
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<GWFrameSettingsAreaPresentationModel> area;
};

TEST_F(GWFrameSettingsArea, BeforeBindingItHoldsTheDefaultRangesAndEmptyLists) {
    model::Environment::storeProcessUnitType(model::UnitType::Metric);
    ASSERT_TRUE(startApplication());
    // An area without a main model, next to the started application. It has no limits to read from
    // a model, so its labels show the built-in ranges: 76.20 mm is 3 inches and 25.40 mm is 1
    // inch.
    const auto lone = GWFrameSettingsAreaPresentationModel::create(nullptr);
    EXPECT_EQ(lone->getCustomFrameThicknessLabel(), "Thickness 0.00 to 76.20 mm");
    EXPECT_EQ(lone->getFoldingAmountLabel(), "Folding 0.00 to 25.40 mm");
    // The step of the length fields is 1 in millimetres and 0.1 in inches. The inch side is
    // checked again in the test that stores inches first.
    EXPECT_EQ(lone->getIncrementConstant(), model::Environment::isMetric() ? 1.0 : 0.1);
    EXPECT_EQ(lone->getNumberOfDecimals(),
              static_cast<uint32_t>(model::Environment::getNumberOfDecimals()));
    EXPECT_TRUE(lone->getDisplayFrameSizes().empty());
    EXPECT_TRUE(lone->getImageSplits().empty());
    EXPECT_EQ(lone->getCurrentFrameSize(), nullptr);

    // Only a change of the expansion is told to the area's observers.
    struct Watcher : model::Observer {
        std::vector<model::PropertyId> heard;
        void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                    model::Observer*) override {
            heard.push_back(id);
        }
    } watcher;
    lone->addObserver(&watcher);
    // Three calls but one notification: the first changes the value, the second sets the value it
    // already has, and the fold line is not told to observers at all.
    lone->setFromViewModelIsExpanded(true);
    lone->setIsExpanded(true);
    lone->setHasFoldLine(true);
    EXPECT_EQ(watcher.heard, std::vector<model::PropertyId>{
                                 model::pid::GWFrameSettingsAreaPresentationModel_IsExpanded});
    // The watcher is declared after the area and so is destroyed first. It must be taken off here,
    // or the area would be left with a pointer to a dead observer.
    lone->removeObserver(&watcher);
}

TEST_F(GWFrameSettingsArea, MirrorsTheModelsFrameSettingAndFollowsANewGalleryWrap) {
    start();
    EXPECT_EQ(area->getModel(), app->getMainModel());
    EXPECT_EQ(area->getGalleryWrap(), galleryWrap());
    const auto sizes = setting()->getFrameSize()->getFrameSizes();
    ASSERT_FALSE(sizes.empty());
    const auto shown = area->getDisplayFrameSizes();
    // Two rows come before the sizes, the command entry and a separator. The size at index i is
    // therefore at row i + 2; a model with five sizes would give seven rows.
    ASSERT_EQ(shown.size(), sizes.size() + 2);
    EXPECT_EQ(shown[0]->getItemType(), GWFrameSizeItemType::CustomFrameSize);
    EXPECT_TRUE(shown[1]->getIsSeparator());
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(shown[i + 2]->getModel(), sizes[i]) << i;
    }
    EXPECT_EQ(area->getCurrentFrameSize()->getModel(),
              setting()->getFrameSize()->getCurrentFrameSize());
    EXPECT_EQ(area->getImageSplits().size(), setting()->getImageSplit()->getImageSplits().size());
    // Other tests pick from these lists by position: thickness 0 is the default, 1 the 38.10 mm
    // preset and 2 the custom one that shows the range label.
    EXPECT_EQ(area->getFrameThicknesses().size(), 3u);
    EXPECT_EQ(area->getFrameSideEffects().size(), 6u);
    // The model's limits replace the start labels.
    EXPECT_EQ(area->getCustomFrameThicknessLabel(), "Thickness 0.00 to 76.20 mm");
    EXPECT_EQ(area->getFoldingAmountLabel(), "Folding 0.00 to 25.40 mm");

    // A model without a gallery wrap leaves every list empty; a new one is
    // taken up.
    const auto kept = galleryWrap();
    app->getMainModel()->setGalleryWrap(nullptr);
    EXPECT_TRUE(area->getDisplayFrameSizes().empty());
    EXPECT_TRUE(area->getImageSplits().empty());
    EXPECT_TRUE(area->getFrameThicknesses().empty());
    EXPECT_TRUE(area->getFrameSideEffects().empty());
    EXPECT_EQ(area->getCurrentFrameThickness(), nullptr);
    // With nothing to mirror, the fold line reads as off and does not keep the value of the
    // gallery wrap that went away.
    EXPECT_FALSE(area->getHasFoldLine());
    app->getMainModel()->setGalleryWrap(kept);
    EXPECT_EQ(area->getDisplayFrameSizes().size(), sizes.size() + 2);
}

TEST_F(GWFrameSettingsArea, ChoicesReachTheGalleryWrapThroughTheServices) {
    start();
    enterGalleryWrap();
    const auto frames = galleryWrap()->getFrameSetAccessor();
    ASSERT_EQ(frames->getFrameCount(), 1u);
    // A split of two parts.
    std::shared_ptr<view_model::GWImageSplitInfoPresentationModel> two;
    // Two rows by one column and one row by two columns both have the product 2. The loop does not
    // stop at the first hit, so the last match is used; either one cuts the image into two frames.
    for (const auto& split : area->getImageSplits()) {
        const auto model = split->getModel();
        if (model && model->getNumOfRows() * model->getNumOfColumns() == 2) {
            two = split;
        }
    }
    ASSERT_NE(two, nullptr);
    area->setFromViewModelCurrentImageSplit(two);
    EXPECT_EQ(setting()->getImageSplit()->getCurrentImageSplit(), two->getModel());
    // The accessor is fetched again and the earlier one is not reused, so the check holds even if
    // a new split brings a new accessor.
    EXPECT_EQ(galleryWrap()->getFrameSetAccessor()->getFrameCount(), 2u);

    // The thick preset: the model's current thickness, no range label.
    const auto thicknesses = area->getFrameThicknesses();
    // Kept as a value before the change, so the later comparison is with the old size and not with
    // whatever the frame set has become.
    const model::Size thinOuter = galleryWrap()->getFrameSetAccessor()->getOuterSize();
    area->setFromViewModelCurrentFrameThickness(thicknesses.at(1));
    // The frame set grows by the thicker sides.
    EXPECT_GT(galleryWrap()->getFrameSetAccessor()->getOuterSize().getHeight(),
              thinOuter.getHeight());
    EXPECT_EQ(setting()->getFrameThickness()->getCurrentFrameThickness(),
              thicknesses.at(1)->getModel());
    EXPECT_EQ(area->getCurrentFrameThickness(), thicknesses.at(1));
    // 3810 hundredths of a millimetre are 38.10 mm, or 1.5 inches. The field shows the same value
    // as text with two decimals.
    EXPECT_EQ(setting()->getCurrentFrameThickness_100mm(), 3810);
    EXPECT_FALSE(area->getCustomFrameThicknessLabelVisibility());
    EXPECT_EQ(area->getFrameThickness_100mm(), "38.10");
    // The last entry is the custom thickness. Its range label appears because the user may type a
    // length there, while a preset has nothing to type.
    area->setFromViewModelCurrentFrameThickness(thicknesses.at(2));
    EXPECT_TRUE(area->getCustomFrameThicknessLabelVisibility());

    const auto effects = area->getFrameSideEffects();
    area->setFromViewModelCurrentFrameSideEffect(effects.at(4));
    EXPECT_EQ(setting()->getFrameSideEffect()->getCurrentFrameSideEffect(),
              effects.at(4)->getModel());
    // The new value is the opposite of whatever the model holds, so the check cannot pass merely
    // because the value was there from the start.
    const bool foldLine = setting()->getHasFoldLine();
    area->setFromViewModelHasFoldLine(!foldLine);
    EXPECT_EQ(setting()->getHasFoldLine(), !foldLine);
    area->setFromViewModelIsImageRotate90(true);
    EXPECT_TRUE(setting()->getIsImageRotate90());
    area->setFromViewModelIsUsingFoldingAmount(false);
    EXPECT_FALSE(setting()->getFoldingAmount()->getIsUsing());

    // A data entry is applied each time, also when it is current already.
    const auto current = area->getCurrentFrameSize();
    area->setFromViewModelCurrentFrameSize(current);
    area->selectedFrameSize();
    EXPECT_EQ(setting()->getFrameSize()->getCurrentFrameSize(), current->getModel());

    // The rotation and the thickness were both moved away from their defaults above, so the two
    // checks that follow show a real reset.
    area->setDefaultSettings();
    EXPECT_FALSE(setting()->getIsImageRotate90());
    EXPECT_EQ(area->getCurrentFrameThickness(), thicknesses.at(0));
}

TEST_F(GWFrameSettingsArea, ATypedThicknessIsKeptToItsRangeAndAnUnreadableOneIsNotSent) {
    start();
    enterGalleryWrap();
    // The custom entry is made current first, since it is the one that goes with a typed length.
    area->setFromViewModelCurrentFrameThickness(area->getFrameThicknesses().at(2));
    struct Case {
        const char* typed;
        int32_t value;
        const char* shown;
    };
    // The range is 0 to 76.20 mm, so "80" is cut to 7620 and "-3" is raised to 0. "80" comes twice
    // on purpose: the second time the model already holds 7620 and does not change, yet the field
    // must show 76.20 and not the typed 80.
    const Case cases[] = {
        {"25", 2500, "25.00"},    {"80", 7620, "76.20"}, {"80", 7620, "76.20"},
        {"76.20", 7620, "76.20"}, {"-3", 0, "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        area->setFromViewModelFrameThickness_100mm(c.typed);
        EXPECT_EQ(setting()->getCurrentFrameThickness_100mm(), c.value);
        EXPECT_EQ(area->getFrameThickness_100mm(), c.shown);
    }
    // The folding amount has its own, smaller range: 30 mm is above its 25.40 mm limit and is
    // stored as 2540.
    area->setFromViewModelFoldingAmount_100mm("30");
    EXPECT_EQ(setting()->getFoldingAmountLength_100mm(), 2540);
    EXPECT_EQ(area->getFoldingAmount_100mm(), "25.40");
}

TEST_F(GWFrameSettingsArea, AnInchTextThatCannotBeReadIsNotSentAndTheFieldShowsTheValue) {
    model::Environment::storeProcessUnitType(model::UnitType::Inch);
    start();
    enterGalleryWrap();
    area->setFromViewModelCurrentFrameThickness(area->getFrameThicknesses().at(2));
    // One inch is 2540 hundredths of a millimetre. In inches the field shows three decimals, where
    // millimetres have two.
    area->setFromViewModelFrameThickness_100mm("1");
    EXPECT_EQ(setting()->getCurrentFrameThickness_100mm(), 2540);
    EXPECT_EQ(area->getFrameThickness_100mm(), "1.000");
    // The readable input above may have made calls of its own. Clearing them leaves those that
    // follow from the unreadable text.
    harness.clearCalls();
    area->setFromViewModelFrameThickness_100mm("one inch");
    EXPECT_EQ(setting()->getCurrentFrameThickness_100mm(), 2540);
    EXPECT_EQ(area->getFrameThickness_100mm(), "1.000");
    const auto calls = harness.callsOf(*area);
    // The value did not change, but the call must still go out. It makes the view read the field
    // again and replace "one inch" with 1.000.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "FrameThickness_100mmChanged"), calls.end());
    EXPECT_EQ(area->getIncrementConstant(), 0.1);
}

TEST_F(GWFrameSettingsArea, TheCommandEntryClosedWithoutAChangeReselectsTheCurrentSize) {
    start();
    enterGalleryWrap();
    const auto before = setting()->getFrameSize()->getCurrentFrameSize();
    // The counter proves that the dialog opened once. Without it, a script that did not run would
    // leave the test passing with nothing cancelled.
    int runs = 0;
    openSizesDialog([&](WindowRun& run) {
        ++runs;
        run.as<GWFrameSizeSettingWindowPresentationModel>()->cancel();
    });
    EXPECT_EQ(runs, 1);
    // The area lets go of the dialog's model once the window has closed.
    EXPECT_EQ(area->getFrameSizeSettingWindow(), nullptr);
    EXPECT_EQ(setting()->getFrameSize()->getCurrentFrameSize(), before);
    // Picking the command made the command row current in the area. After the cancel the area must
    // be back on the data row of the size the model still has.
    ASSERT_NE(area->getCurrentFrameSize(), nullptr);
    EXPECT_EQ(area->getCurrentFrameSize()->getModel(), before);
    EXPECT_EQ(area->getCurrentFrameSize()->getItemType(), GWFrameSizeItemType::Data);
}

TEST_F(GWFrameSettingsArea, ACommittedSizeIsSavedAndListedByANewFrameSetting) {
    start();
    enterGalleryWrap();
    // The row's display name is built from this pattern and the two lengths, so the dialog lists
    // "300.00 x 400.00" and not the name "Mine".
    harness.setString("IDS_MAIN_LAYOUT_TEMPLATE_PATCHMODE", "%1$@ x %2$@");
    openSizesDialog([&](WindowRun& run) {
        const auto dialog = run.as<GWFrameSizeSettingWindowPresentationModel>();
        EXPECT_TRUE(dialog->getFrameSizes().empty());
        EXPECT_TRUE(dialog->getCanBeAspectRatioFixed());
        addSize(*dialog, "Mine", "300", "400");
        ASSERT_EQ(dialog->getFrameSizes().size(), 1u);
        EXPECT_EQ(dialog->getFrameSizes()[0]->getDisplayName(), "300.00 x 400.00");
        EXPECT_TRUE(dialog->getHasEdited());
        // A commit that succeeds writes the file and hands the sizes to the model. The checks
        // after the dialog look at the model, the file and the area's list in turn.
        dialog->commit();
    });
    const auto mine = customSizeNamed("Mine");
    ASSERT_NE(mine, nullptr);
    // The typed 300 and 400 mm in hundredths of a millimetre.
    EXPECT_EQ(mine->width(), 30000);
    EXPECT_EQ(mine->height(), 40000);
    EXPECT_TRUE(mine->getIsCustom());
    EXPECT_TRUE(fs::exists(model::UserDataPath::getGWCustomFrameSizeFilePath()));
    // The area lists it (custom sizes come first).
    EXPECT_EQ(area->getDisplayFrameSizes().at(2)->getModel(), mine);

    // This object is made apart from the application's own, so the size it lists can have come
    // only from the saved file. That proves the name and the width survive writing and reading.
    const auto fresh = model::GWFrameSize::create();
    fresh->initializeCustomFrameSizes();
    ASSERT_EQ(fresh->getCustomFrameSizes().size(), 1u);
    EXPECT_EQ(fresh->getCustomFrameSizes()[0]->getName(), "Mine");
    EXPECT_EQ(fresh->getCustomFrameSizes()[0]->width(), 30000);
}

TEST_F(GWFrameSettingsArea, ASizesFileThatCannotBeWrittenKeepsTheDialogOpenWithItsRows) {
    start();
    enterGalleryWrap();
    // A plain file where the custom frame-size folder must be made.
    const fs::path folder = model::UserDataPath::getGWCustomFrameSizeDirPath();
    // What stands at the folder's path is cleared first, and the parent must exist for the stream
    // to create a file there. The stream is a temporary, so the file is closed and on disk when
    // the statement ends.
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "in the way";
    bool stayed = false;
    openSizesDialog([&](WindowRun& run) {
        const auto dialog = run.as<GWFrameSizeSettingWindowPresentationModel>();
        addSize(*dialog, "Mine", "300", "400");
        // The answer is given before commit(), because the message box is shown and answered
        // inside that call.
        harness.answerMessageBox(Answer::OK);
        harness.setString("IDS_MESSAGE_ERR_DISK_WRITE_FILE", "%1$@: %2$@");
        dialog->commit();
        // The message names the file the folder was to hold and why.
        const std::string told = lastMessage();
        // The expected start is the general write error, an empty line and then a path below the
        // blocked folder. rfind with position 0 finds a match at the very start or not at all, so
        // it works as a starts-with test.
        const std::string head = "IDS_MESSAGE_ERR_DISK_WRITE\n\n" + folder.string() + "/";
        EXPECT_EQ(told.rfind(head, 0), 0u) << told;
        // The reason is the system's own text for a path in which a plain file stands where a
        // folder is needed.
        EXPECT_TRUE(told.ends_with(": Not a directory")) << told;
        // Carried out of the script, so the test also fails when the script did not get this far.
        stayed = dialog->getWindowState() != view_model::WindowPresentationModel::State::Closing;
        EXPECT_EQ(dialog->getFrameSizes().size(), 1u);
        // The rows work on copies again: a change leaves the model's size.
        addSize(*dialog, "Second", "200", "200");
        EXPECT_EQ(dialog->getFrameSizes().size(), 2u);
        // Cancelling with unsaved rows asks for confirmation, and OK gives the changes up. That is
        // why "Second" is missing from the model after the dialog has closed.
        harness.answerMessageBox(Answer::OK);
        dialog->cancel();
        EXPECT_EQ(lastMessage(), "IDS_MESSAGE_WARNING_CONFIRM_DELETE_MODIFIED_SETTINGS");
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(area->getFrameSizeSettingWindow(), nullptr);
    EXPECT_EQ(customSizeNamed("Second"), nullptr);
}

TEST_F(GWFrameSettingsArea, ARejectedSizesFileGivesNoCustomSizesAndIsKeptAside) {
    const fs::path file = model::UserDataPath::getGWCustomFrameSizeFilePath();
    fs::create_directories(file.parent_path());
    // Written before start(), so the content is already there when the application reads its
    // custom sizes.
    std::ofstream(file) << "not a frame size list";
    start();
    enterGalleryWrap();
    EXPECT_TRUE(setting()->getFrameSize()->getCustomFrameSizes().empty());
    openSizesDialog([&](WindowRun& run) {
        const auto dialog = run.as<GWFrameSizeSettingWindowPresentationModel>();
        EXPECT_TRUE(dialog->getFrameSizes().empty());
        addSize(*dialog, "Mine", "300", "400");
        dialog->commit();
    });
    // The name's prefix is compared and the rest left open, and each hit adds 1 to the count.
    // Exactly one file shows that the rejected content was put aside once and that the later
    // commit, which wrote a good list, did not do it again.
    int keptAside = 0;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        keptAside += entry.path().filename().string().rfind(
                         file.filename().string() + ".unreadable-", 0) == 0;
    }
    EXPECT_EQ(keptAside, 1);
    EXPECT_NE(customSizeNamed("Mine"), nullptr);
}

TEST_F(GWFrameSettingsArea, TheSizesDialogLimitsItsListAndStartsTheEditDialogInRange) {
    start();
    enterGalleryWrap();
    openSizesDialog([&](WindowRun& run) {
        const auto dialog = run.as<GWFrameSizeSettingWindowPresentationModel>();
        // Nothing selected: Add starts from the default size (8 x 10 inches).
        harness.onWindow(kEditDialog, [&](WindowRun& edit) {
            const auto editor = edit.as<GWFrameSizeEditWindowPresentationModel>();
            // 8 inches are 203.20 mm and 10 inches are 254.00 mm, which gives 20320 and 25400.
            EXPECT_EQ(editor->widthValue_100mm(), 20320);
            EXPECT_EQ(editor->heightValue_100mm(), 25400);
            editor->cancel();
        });
        dialog->add();
        // An edit dialog that is cancelled adds no row and does not mark the list as edited.
        EXPECT_FALSE(dialog->getHasEdited());
        // An entry of 50 x 3000 mm, selected: Add starts from its size, in range.
        view_model::GWFrameSizeRows rows;
        std::vector<std::shared_ptr<model::GWFrameSizeInfo>> sizes;
        // 49 rows are one short of the limit of 50. The next add therefore still succeeds and the
        // one after it is refused.
        for (int i = 0; i < 49; ++i) {
            sizes.push_back(model::GWFrameSizeInfo::create(
                model::GWFrameSizeTypeCustom, "ID" + std::to_string(i), "Size " + std::to_string(i),
                model::Size100mm(5000, 300000), true));
            rows.push_back(GWFrameSizeInfoPresentationModel::createDataItem({}));
            rows.back()->setModel(sizes.back());
        }
        dialog->setFromViewModelFrameSizes(rows);
        dialog->setFromViewModelSelectedIndex(0);
        harness.onWindow(kEditDialog, [&](WindowRun& edit) {
            const auto editor = edit.as<GWFrameSizeEditWindowPresentationModel>();
            // The selected size is brought into the editor's range on both sides: the width goes
            // up from 50 to 100 mm (10000) and the height comes down from 3000 to 2540 mm
            // (254000).
            EXPECT_EQ(editor->widthValue_100mm(), 10000);
            EXPECT_EQ(editor->heightValue_100mm(), 254000);
            // A new size borrows the measures of the selected row but neither its name nor its id,
            // so it cannot be taken for an edit of that row.
            EXPECT_TRUE(editor->getName().empty());
            EXPECT_TRUE(editor->getTargetCustomFrameSizeID().empty());
            editor->setFromViewModelName("Fiftieth");
            editor->ok();
        });
        dialog->add();
        ASSERT_EQ(dialog->getFrameSizes().size(), 50u);
        // The fifty-first is refused; nothing opens.
        harness.onWindow(kEditDialog, [](WindowRun&) { ADD_FAILURE() << "opened"; });
        harness.answerMessageBox(Answer::OK);
        dialog->add();
        EXPECT_EQ(lastMessage(), "IDS_MESSAGE_WARNING_CUSTOMFRAMESETTING_LIMIT");
        // Edit without a selected entry does nothing.
        for (int index : {-1, 50}) {
            dialog->setFromViewModelSelectedIndex(index);
            dialog->edit();
        }
        // Edit keeps the entry's id and name; remove takes the selected one.
        dialog->setFromViewModelSelectedIndex(1);
        harness.onWindow(kEditDialog, [&](WindowRun& edit) {
            const auto editor = edit.as<GWFrameSizeEditWindowPresentationModel>();
            // The ids were numbered from 0, so the row at index 1 is "ID1". This id tells an edit
            // apart from an add, where it is empty.
            EXPECT_EQ(editor->getTargetCustomFrameSizeID(), "ID1");
            EXPECT_EQ(editor->getName(), "Size 1");
            editor->cancel();
        });
        dialog->edit();
        dialog->remove();
        EXPECT_EQ(dialog->getFrameSizes().size(), 49u);
        // The rows were changed, so closing asks first. The answer Cancel keeps the dialog open,
        // and OK lets the close button end it.
        harness.answerMessageBox(Answer::Cancel);
        dialog->cancel();
        EXPECT_EQ(dialog->getWindowState(), view_model::WindowPresentationModel::State::Open);
        harness.answerMessageBox(Answer::OK);
        EXPECT_TRUE(run.pressCloseButton());
    });
    EXPECT_EQ(area->getFrameSizeSettingWindow(), nullptr);
}

TEST_F(GWFrameSettingsArea, AUnitChosenInACancelledEditStaysAndCommitHandsBackTheAppsUnit) {
    start();
    enterGalleryWrap();
    // The test reads the unit in force and works with the other one, so it holds whichever unit
    // the process has.
    const model::UnitType appUnit = model::Environment::unitType();
    const model::UnitType other =
        appUnit == model::UnitType::Inch ? model::UnitType::Metric : model::UnitType::Inch;
    openSizesDialog([&](WindowRun& run) {
        const auto dialog = run.as<GWFrameSizeSettingWindowPresentationModel>();
        EXPECT_EQ(dialog->getUnitType(), appUnit);
        // Both pairs lie within the editor's range: 10 inches are 254 mm, close to the 300 mm used
        // in the metric case.
        addSize(*dialog, "Mine", appUnit == model::UnitType::Inch ? "10" : "300",
                appUnit == model::UnitType::Inch ? "12" : "400");
        harness.onWindow(kEditDialog, [&](WindowRun& edit) {
            const auto editor = edit.as<GWFrameSizeEditWindowPresentationModel>();
            if (other == model::UnitType::Inch) {
                editor->setFromViewModelUseInch(true);
            } else {
                editor->setFromViewModelUseMilimeter(true);
            }
            editor->cancel();
        });
        dialog->add();
        // The cancel discards the new size but not the unit, which passes from the edit dialog to
        // the list dialog. The row added earlier is switched as well, as the check of its width
        // shows.
        EXPECT_EQ(dialog->getUnitType(), other);
        const auto size = dialog->getFrameSizes().at(0)->getModel()->getSize_100mm();
        EXPECT_EQ(size->getWidth()->isMetric(), other == model::UnitType::Metric);
        dialog->commit();
    });
    // Handed back in the application's unit.
    const auto mine = customSizeNamed("Mine");
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->getSize_100mm()->getWidth()->isMetric(), appUnit == model::UnitType::Metric);
    // The dialog opens with the unit it ended with.
    openSizesDialog([&](WindowRun& run) {
        const auto dialog = run.as<GWFrameSizeSettingWindowPresentationModel>();
        EXPECT_EQ(dialog->getUnitType(), other);
        dialog->cancel();
    });
}

TEST_F(GWFrameSettingsArea, TheLockTakesTheWrappedImagesAspectWithItsQuarterTurn) {
    start();
    enterGalleryWrap();
    // The 16 x 8 pixel image is far below the minimum: the lock gives the
    // smallest frame of its aspect, the longer side first.
    const auto lockedSize = [&] {
        model::Size locked;
        openSizesDialog([&](WindowRun& run) {
            const auto dialog = run.as<GWFrameSizeSettingWindowPresentationModel>();
            EXPECT_TRUE(dialog->getCanBeAspectRatioFixed());
            harness.onWindow(kEditDialog, [&](WindowRun& edit) {
                const auto editor = edit.as<GWFrameSizeEditWindowPresentationModel>();
                // The lock works out a new size as soon as it is set, so the values can be read on
                // the next line.
                editor->setFromViewModelIsAspectRatioFixed(true);
                locked = model::Size(editor->widthValue_100mm(), editor->heightValue_100mm());
                editor->cancel();
            });
            dialog->add();
            // The edit was cancelled and nothing was changed, so this cancel needs no message box
            // answer.
            dialog->cancel();
        });
        return locked;
    };
    const model::Size landscape = lockedSize();
    // 16 x 8 is an aspect of 2 to 1. With 100 mm as the shortest side allowed, the smallest such
    // frame is 200 x 100 mm, or 20000 x 10000.
    EXPECT_EQ(landscape.getWidth(), 20000);
    EXPECT_EQ(landscape.getHeight(), 10000);
    door::gwImageRootImageUpdateService(*app->getMainModel()->getMediator())->rotateCurrentImage(0);
    // An odd number of quarter turns swaps width and height. The expectations below rest on that,
    // so the test stops here if the image did not turn.
    ASSERT_EQ(galleryWrap()->currentImageRotate() % 2, 1);
    const model::Size turned = lockedSize();
    EXPECT_EQ(turned.getWidth(), 10000);
    EXPECT_EQ(turned.getHeight(), 20000);
}

TEST_F(GWFrameSettingsArea, TheImageSizeEntryLeavingTheListWhileCurrentIsToldOnce) {
    start();
    enterGalleryWrap();
    const auto sizes = setting()->getFrameSize();
    // With true, the model offers the entry that follows the image size. The loop below finds it
    // by its property, so its place in the list does not matter.
    sizes->updateIsEnabledBasedOnImageSize(true, false);
    std::shared_ptr<model::GWFrameSizeInfo> imageSize;
    for (const auto& size : sizes->getFrameSizes()) {
        if (size->isBasedOnImageSize()) {
            imageSize = size;
        }
    }
    ASSERT_NE(imageSize, nullptr);
    sizes->setCurrentFrameSize(imageSize);
    ASSERT_EQ(area->getCurrentFrameSize()->getModel(), imageSize);
    // Counting from here keeps earlier message boxes out of the result.
    const size_t before = harness.messageBoxes().size();
    // The favourite follows changes again once the entry left.
    const auto favorite = app->getMainModel()->getFavorite();
    // Switched on beforehand, so that finding it off afterwards shows the removal did it. The
    // message's answer must also be ready, as the box appears inside the update call.
    favorite->setIgnoreUpdateNotifications(true);
    harness.answerMessageBox(Answer::OK);
    sizes->updateIsEnabledBasedOnImageSize(false, false);
    EXPECT_EQ(harness.messageBoxes().size() - before, 1u);
    EXPECT_EQ(lastMessage(), "IDS_MESSAGE_INFO_CANNOT_APPLY_BASED_ON_IMAGE_SIZE");
    EXPECT_FALSE(favorite->isIgnoringUpdateNotifications());
    // Offered again, and another size current: no message.
    sizes->updateIsEnabledBasedOnImageSize(true, false);
    sizes->setCurrentFrameSize(sizes->getFrameSizes().back());
    sizes->updateIsEnabledBasedOnImageSize(false, false);
    // The count still runs from the same start, so 1 means the second removal added no message.
    EXPECT_EQ(harness.messageBoxes().size() - before, 1u);
}

} // namespace
} // namespace qmk::presentationtest
