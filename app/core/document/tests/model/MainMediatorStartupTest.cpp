// The main mediator over real main models: its null checks, the start-up's
// delegate hooks in step order, the last slot size read at start-up and
// written at the end, and start-ups that meet bad input.
#include "MainModelFixture.h"

#include "qmk/base/XmlRead.h"
#include "qmk/common/ModelStatusManager.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/Container.h"
#include "qmk/core/document/IMainMediatorDelegate.h"
#include "qmk/imagemodel/Thumbnail.h"
#include "qmk/layout/ITextSettingModel.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutCategoryType.h"
#include "qmk/layout/SlotSizeSetting.h"
#include "qmk/layoutgen/PatternPrintSettings.h"
#include "qmk/layoutgen/TextSettingManager.h"
#include "qmk/layoutgen/TextSlotContent.h"
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/printjob/Render.h"
#include "qmk/printsettings/MediaTypeData.h"
#include "qmk/printsettings/PrintSetting.h"
#include "qmk/printsettings/Printer.h"
#include "qmk/printsettings/PrinterInfo.h"
#include "qmk/printsettings/PrinterInfoManager.h"
#include "qmk/userdata/Favorite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <vector>

namespace qmk::model::testing {
namespace {

namespace fs = std::filesystem;

// Answers every hook alike and records the hooks' numbers in the order asked.
class RecordingMediatorDelegate : public IMainMediatorDelegate {
public:
    // With one answer for each yes-or-no hook, a run shows either the full sequence or the one
    // left when the delegate takes over.
    explicit RecordingMediatorDelegate(bool answer)
        : answer_(answer) {}
    bool mainMediatorInitializeOtherSettingData(const MainMediator&, OtherSettingData&) override {
        return ask(1);
    }
    bool mainMediatorInitializePatternPrintSettings(const MainMediator&,
                                                    PatternPrintSettings&) override {
        return ask(2);
    }
    bool mainMediatorInitializeThumbnail(const MainMediator&, Thumbnail&) override {
        return ask(3);
    }
    bool mainMediatorProhibitToChangeCurrentLayouCategory(const MainMediator&) override {
        return ask(4);
    }
    bool mainMediatorProhibitToUseSlotSizeSettingsAtLaunch(const MainMediator&) override {
        return ask(5);
    }
    bool mainMediatorApplyFavoriteAtStartup(const MainMediator&, Layout&) override {
        return ask(6);
    }
    bool mainMediatorInitializeFavoritePost(const MainMediator&, Favorite&) override {
        return ask(7);
    }
    bool mainMediatorInitializeLastSlotSizeSetting(const MainMediator&) override { return ask(8); }
    bool mainMediatorUpdateFavoriteOnModelRelation(const MainMediator&) override { return ask(9); }
    bool mainMediatorUpdateColorManagementOnModelRelation(const MainMediator&) override {
        return ask(10);
    }
    bool mainMediatorUpdateCorrectionSettingOnModelRelation(const MainMediator&) override {
        return ask(11);
    }
    bool mainMediatorUpdateThumbnailOnModelRelation(const MainMediator&) override {
        return ask(12);
    }
    bool mainMediatorUpdateOtherSettingOnModelRelation(const MainMediator&) override {
        return ask(13);
    }
    bool mainMediatorUpdateTextSettingManagerOnModelRelation(const MainMediator&) override {
        return ask(14);
    }
    // This hook and the next return a pointer instead of a yes or no. They answer null whatever
    // the delegate was built with, so a delegate may be present without supplying further ones.
    IPrintMediatorDelegate* mainMediatorGetPrintMediatorDelegate(const MainMediator&) override {
        ask(15);
        return nullptr;
    }
    service::IContainerDelegate* mainMediatorGetContainerDelegate(const MainMediator&) override {
        ask(16);
        return nullptr;
    }
    std::vector<int> asked;

private:
    // Notes the number before answering, so a hook asked twice in one start-up appears twice in
    // the list.
    bool ask(int hook) {
        asked.push_back(hook);
        return answer_;
    }
    bool answer_;
};

// Counts what the preview's render announces.
class PropertyRecorderForRender : public Observer {
public:
    // Counts without looking at the property, so an announcement of any kind raises the number.
    void recievePropertyChanged(PropertyId, Observable*, Observer*) override { ++count; }
    int count = 0;
};

// Its helpers write the slot size file, read the width held by a model and start a model with the
// checks that a finished start-up must pass.
class MainMediatorStartup : public MainModelTest {
protected:
    std::string lastSlotSizePath() const { return UserDataPath::getLastSlotSizeSettingFilePath(); }
    // The folder may not exist before a first run, so it is created first. Binary mode keeps the
    // text's bytes as given.
    void writeLastSlotSize(const std::string& text) const {
        fs::create_directories(fs::path(lastSlotSizePath()).parent_path());
        std::ofstream(lastSlotSizePath(), std::ios::binary) << text;
    }
    // The size starts at 0 by 0, which is what the tests expect when no last slot size has been
    // taken over.
    static int32_t slotWidthOf(const MainModel& model) {
        Size100mm size(0, 0);
        model.getSlotSizeSetting()->getSlotSizeSetting(nullptr, &size);
        return size.width();
    }
    // Starts a model, expecting the whole sequence to run.
    std::shared_ptr<MainModel> startModel(IMainMediatorDelegate* delegate = nullptr) {
        // The delegate has to be set before the start-up, or its hooks would be missed. It is
        // passed as a plain pointer, so the caller keeps it alive for as long as the model may ask
        // it.
        auto model = createModel();
        model->getMediator()->setDelegate(delegate);
        EXPECT_NO_THROW(model->initializeAtStartup());
        const auto mediator = model->getMediator();
        EXPECT_FALSE(mediator->isStarting());
        EXPECT_NE(mediator->serviceContainer(), nullptr);
        EXPECT_NE(mediator->getRotate90AngleCalculator(), nullptr);
        return model;
    }
};

// Leaves out one of the 21 models at a time and expects the same exception for each, apart from
// the image data creator.
TEST_F(MainMediatorStartup, AcceptsOnlyTheImageDataCreatorMissing) {
    const auto model = createModel();
    const auto m = model->getMediator();
    const auto& c = m->context();
    const auto createWithout = [&](int missing) {
        // Returns an empty pointer of the argument's own type for the chosen index and the pointer
        // itself for the others, so one lambda serves models of different types. The indices
        // follow the argument order; a model added to create needs an index here and a higher loop
        // limit.
        const auto keep = [missing](auto pointer, int index) {
            return index == missing ? decltype(pointer)() : pointer;
        };
        return MainMediator::create(
            ImageCacheSystemID::Main, keep(c.imageManager, 0), keep(c.favorite, 1),
            keep(c.printHistory, 2), keep(c.printer, 3), keep(c.layoutCategory, 4),
            keep(c.printerMarks, 5), keep(c.layout, 6), keep(c.dragOperationInfo, 7),
            keep(c.colorManagement, 8), keep(c.correctionSettings, 9), keep(c.imageRoot, 10),
            keep(c.thumbnail, 11), keep(c.render, 12), keep(c.otherSettingData, 13),
            keep(c.environment, 14), keep(c.imageDataCreator, 15), keep(c.textSettingManager, 16),
            keep(c.slotSizeSetting, 17), keep(c.patternPrintSettings, 18), keep(c.galleryWrap, 19),
            keep(c.operationHistory, 20));
    };
    constexpr int kImageDataCreator = 15;
    for (int missing = 0; missing < 21; ++missing) {
        SCOPED_TRACE(missing);
        if (missing == kImageDataCreator) {
            EXPECT_NE(createWithout(missing), nullptr);
            continue;
        }
        try {
            // Reaching the line after this call means that a missing model was accepted. The
            // failure is added by hand, since catching the exception is needed to compare its
            // text.
            createWithout(missing);
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Argument is null");
        }
    }
}

// The order is part of the contract, because a delegate may rely on what earlier steps have set
// up. Hook 5 is asked at two different steps.
TEST_F(MainMediatorStartup, AsksTheDelegateInStepOrderAndLeavesOutTheStepsItTakesOver) {
    startApplication();
    RecordingMediatorDelegate refusing(false);
    startModel(&refusing);
    // Images opened as files: no thumbnail refresh at step 23.
    EXPECT_EQ(refusing.asked, (std::vector<int>{16, 1, 2, 3, 6, 4, 5, 13, 8, 5, 7}));

    writeLastSlotSize("<SlotSizeSetting><SlotWidth>5000</SlotWidth></SlotSizeSetting>");
    RecordingMediatorDelegate takingOver(true);
    const auto model = startModel(&takingOver);
    // One entry shorter than the list above: hook 4 is answered with true, and the first question
    // to hook 5 is then left out. The second one still comes.
    EXPECT_EQ(takingOver.asked, (std::vector<int>{16, 1, 2, 3, 6, 4, 13, 8, 5, 7}));
    // The file holds a usable width of 5000, but with the delegate taking the steps over it does
    // not reach the model.
    EXPECT_EQ(slotWidthOf(*model), 0);
}

// Same list as for a launch without a host, with 12 added between 5 and 13.
TEST_F(MainMediatorStartup, LaunchedByAHostRefreshesTheThumbnailsAtStepTwentyThree) {
    startApplication(LaunchAppType::RawDevelopmentHost);
    RecordingMediatorDelegate refusing(false);
    startModel(&refusing);
    EXPECT_EQ(refusing.asked, (std::vector<int>{16, 1, 2, 3, 6, 4, 5, 12, 13, 8, 5, 7}));
}

// Starts twice over the same store and printer, changing just the preference, so the difference in
// the favourite comes from that preference alone.
TEST_F(MainMediatorStartup, AHostLaunchUsingTheSlotSizesAppliesThemAndMakesTheFavouriteCustom) {
    registerRollPrinter("SN-A");
    startApplication(LaunchAppType::RawDevelopmentHost);
    for (const bool useSlotSizes : {false, true}) {
        SCOPED_TRACE(useSlotSizes);
        // Must be written before the start, which is when the choice is read.
        common::Preferences::getStandard()->setValue(
            common::preferences_keys::KEY_SLOT_SIZE_SETTING_USE_LAUNCH_APP, useSlotSizes);
        const auto model = startModel();
        // The standard layout either way: the printer default's or the one
        // built for the launch.
        EXPECT_EQ(model->getLayoutCategoryType()->getCurrentLayoutCategoryTypeID(),
                  kCategoryStandard);
        EXPECT_FALSE(model->getLayout()->getCurrentImageSlots().empty());
        // Using the slot sizes departs from the printer's default, so the favourite may no longer
        // count as that default.
        EXPECT_EQ(model->getFavorite()->isCurrentFavoritePrinterDefault(), !useSlotSizes);
        // The last slot size is held only while the launch sizes apply.
        model->getSlotSizeSetting()->setSlotSizeSetting(false, Size100mm(4000, 5000));
        EXPECT_EQ(slotWidthOf(*model), 4000);
    }
}

// The text for a slot can carry the current printer and media after the user's own words, and the
// flag in the last argument turns this on.
TEST_F(MainMediatorStartup, TheTextSettingsReadTheCurrentPrintSettings) {
    registerRollPrinter("SN-A");
    // Chosen before the start so that the model comes up with this printer as the current one; the
    // test needs its name and media further down.
    PrinterInfoManager().setCurrentPrinterIndex(0);
    const auto model = startModel();
    const auto texts = model->getTextSettingManager();
    ASSERT_NE(texts->getDecorationSettings(), nullptr);
    const auto plain = texts->getContentForTextSlot(nullptr, "Footer", false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getText(), "Footer");

    const auto printer = model->getPrinter()->getCurrentPrinterInfo();
    const auto media = model->getPrinter()->getPrintSetting()->currentMediaTypeData();
    ASSERT_TRUE(printer && media);
    // Built from the same name helper and the media's own name, so the test does not depend on how
    // a printer's unique name is composed. It ends after the media name and a space.
    const std::string expectedStart =
        "Footer " +
        PrinterInfo::makePrinterUniqueName(printer->getName(), printer->getPortType(),
                                           printer->getPortName(), printer->getSerialNo()) +
        " " + media->getName() + " ";
    const auto withSettings = texts->getContentForTextSlot(nullptr, "Footer", true);
    ASSERT_NE(withSettings, nullptr);
    // Only the beginning is compared, because further settings may follow the media name.
    EXPECT_EQ(withSettings->getText().substr(0, expectedStart.size()), expectedStart);
    // Without the platform's measurement a line is as high as its font size.
    EXPECT_GT(texts->getTextInputSlotLineHeight(20000, "Footer", true), 0u);
}

// Goes all the way from the layout's footer setters through its text slots to the content, which
// shows that the layout's text settings are connected to a working manager.
TEST_F(MainMediatorStartup, TheLayoutGetsTextSettingsAnsweredByTheMainModelsManager) {
    const auto model = startModel();
    const auto layout = model->getLayout();
    const auto texts = layout->getTextSetting();
    ASSERT_NE(texts, nullptr);
    // What can be printed was computed for the bordered standard layout.
    EXPECT_TRUE(texts->getCanPrintFooterSettings());
    EXPECT_GT(texts->getFooterTextMaxLength(), 0u);

    // Both the text and the print switch are set before the slots are read, as the footer slot is
    // looked up afterwards.
    layout->setFooterText("Exhibition");
    layout->setIsPrintFooterSettings(true);
    const TextSlotInfo* footer = nullptr;
    for (const auto& slot : layout->getTextSlots()) {
        if (slot->getTextSlotType() == kTextSlotFooter) {
            footer = slot.get();
        }
    }
    // Stops here if the layout made no footer slot; the next call is meant to be given a real one.
    ASSERT_NE(footer, nullptr);
    const auto content = texts->getContentForTextSlot(footer);
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->getText(), "Exhibition");
}

// The start-up has to finish in each case. A file that cannot be used leaves the width at 0 and
// raises no error, since startModel also expects that nothing is thrown.
TEST_F(MainMediatorStartup, ReadsTheLastSlotSizeAndLeavesItForAnUnusableFile) {
    struct Case {
        const char* name;
        std::string text;
        int32_t width;
    };
    const std::vector<Case> cases = {
        {"valid", "<SlotSizeSetting><SlotWidth>5000</SlotWidth></SlotSizeSetting>", 5000},
        {"not XML", "5000 by 7000", 0},
        {"over the reader's cap", "", 0},
    };
    startApplication();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty text marks the oversize case. It starts from the same valid content as the
        // first case, which would give 5000 at its normal size.
        writeLastSlotSize(c.text.empty()
                              ? "<SlotSizeSetting><SlotWidth>5000</SlotWidth></SlotSizeSetting>"
                              : c.text);
        if (c.text.empty()) {
            // Growing the file fills it up with zero bytes to one byte over the reader's limit,
            // without the test having to build a string of that size.
            fs::resize_file(lastSlotSizePath(), base::xml::kMaxDocumentBytes + 1);
        }
        // The temporary model lives until the end of the whole statement, long enough for its
        // width to be read.
        EXPECT_EQ(slotWidthOf(*startModel()), c.width);
    }
}

// Covers the way out and back in: the first model writes at its end, and a second one reads the
// file at its start.
TEST_F(MainMediatorStartup, AFirstRunsQuitWritesTheLastSlotSizeIntoANewPreferenceFolder) {
    const auto model = startModel();
    const fs::path folder = fs::path(lastSlotSizePath()).parent_path();
    // Removed after the start-up, so the folder can only come back through endProcessing.
    fs::remove_all(folder);
    model->getSlotSizeSetting()->setSlotSizeSetting(false, Size100mm(8900, 12700));
    model->endProcessing();
    ASSERT_TRUE(fs::exists(lastSlotSizePath()));

    const auto next = startModel();
    // Starts as true, the opposite of the stored value, so that false proves the flag was read.
    // The size starts at 0 for the same reason.
    bool inscribed = true;
    Size100mm size(0, 0);
    next->getSlotSizeSetting()->getSlotSizeSetting(&inscribed, &size);
    EXPECT_FALSE(inscribed);
    EXPECT_EQ(size.width(), 8900);
    EXPECT_EQ(size.height(), 12700);
}

// The printer stays registered but no longer answers. The start-up must get through its printer
// steps without it and still set up the observers.
TEST_F(MainMediatorStartup, RunsToTheEndWithTheRegisteredPrintersEmulatorStopped) {
    registerRollPrinter("SN-A");
    // Has to happen after the registration, which is made while the emulator is running, and
    // before the start-up.
    emulator_.reset();
    const auto model = startModel();
    EXPECT_TRUE(model->getMediator()->modelStatusManager()->getModelObserver(ModelTypeId::Layout) !=
                nullptr);
}

// The delegate is used here as a counter for what happens after the start-up, not during it.
TEST_F(MainMediatorStartup, ATrackedChangeAfterStartUpRunsItsFollowUpsOnce) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    const auto mediator = model->getMediator();
    RecordingMediatorDelegate refusing(false);
    // Set after the start, so the start-up's own questions are not in the list.
    mediator->setDelegate(&refusing);
    // A pattern print size announces a change: its follow-ups (the preview,
    // which comes with its service, and the favourite) ask for the
    // favourite's update once.
    const auto settings = model->getPatternPrintSettings();
    // The change is announced inside a model operation, and the list is read once operateModel has
    // returned, when the follow-ups have run.
    mediator->operateModel([&] {
        settings->notifyParameterSizeChanged(nullptr);
        return MQTResult::Success;
    });
    EXPECT_EQ(refusing.asked, std::vector<int>{9});
}

} // namespace
} // namespace qmk::model::testing

namespace qmk::model::testing {
namespace {

// Compares the preview before and after a layout change made through the mediator, and counts how
// often the render announces itself.
TEST_F(MainMediatorStartup, ALayoutChangeRebuildsThePreviewFromTheCategorysCreator) {
    registerRollPrinter("SN-A");
    const auto model = startModel();
    // The start-up favourite, the printer default here, gave the layout its
    // preset page.
    const auto render = model->getRender();
    EXPECT_EQ(render->getImageDrawContents().size(), 1u);
    PropertyRecorderForRender recorder;
    // Added after the first check, so announcements from the start-up are not counted.
    render->addObserver(&recorder);
    model->getMediator()->operateModel([&] {
        model->getLayout()->initializePresetLayout();
        return MQTResult::Success;
    });
    // The recorder is a local object that goes away before the model does, so it must be taken off
    // the render first.
    render->removeObserver(&recorder);
    // The preset page's one slot, drawn once.
    EXPECT_EQ(render->getImageDrawContents().size(), 1u);
    // Rebuilding the layout may touch many values, but the operation gathers them into one
    // announcement. A higher count would mean that the preview was drawn more than once for a
    // single change.
    EXPECT_EQ(recorder.count, 1);
}

} // namespace
} // namespace qmk::model::testing
