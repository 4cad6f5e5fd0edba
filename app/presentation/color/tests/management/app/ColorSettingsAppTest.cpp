// The colour management area and the correction setting window on the
// started application with the emulator's printer and JPEG files laid out:
// the user's choices reach the main model's colour management once each,
// the HRP setting button opens the correction setting window, and the
// window's HRP and LRP previews show real renderings of the laid-out
// photos, with its result applied to the images through the mediator.
#include "ImageFileFixture.h"

#include "qmk/color/ColorManagement.h"
#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/color/HRPImageSetting.h"
#include "qmk/color/LRPImageSetting.h"
#include "qmk/common/IDisplay.h"
#include "qmk/common/PlatformServices.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/core/favorite/FavoriteAreaOperationService.h"
#include "qmk/core/favorite/FavoriteDoor.h"
#include "qmk/core/image/ImageDoor.h"
#include "qmk/core/image/ImageSlotAddService.h"
#include "qmk/image/ImageProcessorBase.h"
#include "qmk/image/ImageSetting.h"
#include "qmk/image/ImportFileData.h"
#include "qmk/imagemodel/ImageDataCreator.h"
#include "qmk/imagemodel/ImageErrorHandler.h"
#include "qmk/imagemodel/ImageRoot.h"
#include "qmk/layout/Layout.h"
#include "qmk/layout/LayoutSetting.h"
#include "qmk/platform/MainLoop.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/color/ColorModePresentationModel.h"
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModel.h"
#include "qmk/presentation/color/HrpPreviewWindowPresentationModel.h"
#include "qmk/presentation/color/LrpPreviewWindowPresentationModel.h"
#include "qmk/presentation/color/ProfileDataPresentationModel.h"
#include "qmk/presentation/framework/TypeInfoPresentationModel.h"
#include "qmk/presentation/mainwindow/BasicSettingsPanelUserControlPresentationModel.h"
#include "qmk/presentation/printerhistory/FavoriteInfoPresentationModel.h"
#include "qmk/presentationapptest/ApplicationPresentationTest.h"

#include "mqt_test/PrinterProfile.h"

#include <lcms2.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qmk::presentationtest {
namespace {

using view_model::ColorManagementSettingsAreaPresentationModel;
using view_model::ColorModePresentationModel;
using view_model::CorrectionSettingWindowPresentationModel;
using view_model::HrpPreviewWindowPresentationModel;
using view_model::LrpPreviewWindowPresentationModel;

// A display with one screen, so that the previews have a size.
class OneScreenDisplay : public common::IDisplay {
public:
    std::vector<std::uint8_t> mainDisplayProfile() override { return {}; }
    std::optional<ScreenFrames> primaryScreen() override {
        // The second pair, 640 and 400, is the preview size that the correction window test
        // expects from getPreviewImageSize; it is also half of the first pair, so a change to
        // either pair has to be checked against that expectation.
        return ScreenFrames{1280.0, 800.0, 640.0, 400.0};
    }
};

// Counts the colour management's announcements by identifier.
struct ModelAnnouncements : model::Observer {
    // Tests read this with operator[], so an identifier that was never announced counts as 0
    // instead of failing the lookup.
    std::map<model::PropertyId, int> heard;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer*) override {
        ++heard[id];
    }
};

// Starts the application afresh for each test and holds the main window, its colour management
// area and the JPEG files the test imports. Tests make choices through the area, as the user
// would, and read the outcome from colorManagement() or the main model.
class ColorSettingsApp : public ApplicationPresentationTest {
protected:
    // The order matters: the profiles must lie in the folder and the colour module must be loaded
    // before startApplication(), because the started program takes both as given. The window and
    // the area exist only after that.
    void SetUp() override {
        ApplicationPresentationTest::SetUp();
        files = std::make_unique<model::testing::ImageFiles>();
        installEmulatorProfiles();
        // The colour module, as the program loads it before start-up.
        model::ImageProcessorBase::initialize();
        ASSERT_NE(model::ImageProcessorBase::iplHandle(), nullptr) << "colour module not found";
        platform::MainLoop::instance().runPending();
        ASSERT_TRUE(startApplication());
        window = openMainWindow();
        ASSERT_NE(window, nullptr);
        area = window->getBasicSettingsPanelUserControlViewModel()
                   ->getColorManagementSettingsAreaViewModel();
        ASSERT_NE(area, nullptr);
        // Both sides must share one model, or a choice made through the area could not be checked
        // through mainModel().
        ASSERT_EQ(area->getModel(), app->getMainModel());
    }
    // The area and the window are let go first, then running image tasks are cancelled while the
    // model still exists, and only then does the base class take the application down. The
    // imported files outlast all of this, since they go with the fixture object itself.
    void TearDown() override {
        area.reset();
        window.reset();
        // TearDown also runs when SetUp stopped at a failed assertion, so there may be no
        // application and hence no model.
        if (const auto model = mainModel()) {
            model->cancelImageTaskAll();
        }
        ApplicationPresentationTest::TearDown();
    }

    // The emulator printer's ICC profiles in the user's profile folder of
    // the test's home, where the printer's profile list finds them.
    static std::filesystem::path userProfileFolder() {
        // XDG_DATA_HOME wins over HOME. With only HOME set to /tmp/h the result is
        // /tmp/h/.local/share/icc. With neither set the test is marked as failed and the path is
        // the relative "icc".
        const char* data = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        EXPECT_TRUE(data || home);
        return (data   ? std::filesystem::path(data)
                : home ? std::filesystem::path(home) / ".local/share"
                       : std::filesystem::path()) /
               "icc";
    }
    static void installEmulatorProfiles() {
        const char* built = std::getenv("MQT_EMULATOR_ICC_DIR");
        ASSERT_NE(built, nullptr);
        const std::filesystem::path folder = userProfileFolder();
        std::filesystem::create_directories(folder);
        // The source tree is searched at every depth but copied flat, so two profiles with the
        // same file name in different subfolders end as one file, the one copied last.
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::filesystem::path(built))) {
            if (entry.is_regular_file() && entry.path().extension() == ".icc") {
                // SetUp runs this for each test, and a profile left by the test before must not
                // make the copy throw.
                std::filesystem::copy_file(entry.path(), folder / entry.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    }
    // Null until the application exists, which TearDown relies on.
    std::shared_ptr<model::MainModel> mainModel() const {
        return app ? app->getMainModel() : nullptr;
    }
    // Needs a started application: the model is used without a null check.
    std::shared_ptr<model::ColorManagement> colorManagement() const {
        return mainModel()->getColorManagement();
    }
    // Looks at the converted entry for its identifier but returns the area's own entry, since that
    // is what the area's setter takes. An entry that does not convert is passed over.
    std::shared_ptr<ColorModePresentationModel> item(model::ColorModeID id) const {
        for (const auto& entry : area->getColorModes()) {
            if (const auto mode = ColorModePresentationModel::convert(entry);
                mode && mode->getId() == id) {
                return entry;
            }
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and the caller receives null.
        ADD_FAILURE() << "no colour mode " << static_cast<int>(id);
        return nullptr;
    }
    // A gradient JPEG imported and placed once; its image id.
    model::ImageID placeImage(uint32_t width, uint32_t height) {
        // The counter keeps names apart within one test: gradient0.jpg, then gradient1.jpg. It
        // starts at 0 again for the next test, which has a new fixture object.
        const std::string name = "gradient" + std::to_string(nextFile_++) + ".jpg";
        const std::string path =
            files->cjpeg(name, model::testing::patternPicture(width, height, 3, 8), {});
        std::vector<model::ImageID> ids;
        auto model = mainModel();
        // The import changes the model, so it runs inside operateModel, and the lambda's result is
        // what is compared with Success. The new image's id comes back through ids.
        EXPECT_EQ(door::operateModel(*model->getMediator(),
                                     [&] {
                                         return model->getImageRoot()->importFiles(
                                             model::ImportFileData({path}, nullptr), 0, &ids,
                                             nullptr);
                                     }),
                  MQTResult::Success);
        // Checked before front() is called, which is undefined on an empty vector.
        if (ids.size() != 1u) {
            ADD_FAILURE() << "not imported";
            return model::ImageID();
        }
        const auto service = door::imageSlotAddService(*model->getMediator());
        // Importing alone does not lay the image out; a count of 1 puts it on the page once.
        EXPECT_EQ(service->changeThumbnailImageCount(ids.front(), 1), MQTResult::Success);
        return ids.front();
    }
    // The rows the colour management area makes of images with HRP: the
    // laid-out images, each with its 160 × 160 thumbnail and HRP switch.
    model::CorrectionImageDataList rowsOf(const std::vector<model::ImageID>& ids) {
        // The HRP switch is copied from the image root at this moment, so the caller has to set
        // the images' filter state before calling. Rows come out in the order of the ids.
        const auto model = mainModel();
        model::CorrectionImageDataList rows;
        for (const auto& id : ids) {
            auto row = model::CorrectionImageData::create();
            row->setImageID(id.clone());
            row->setIsHRP(model->getImageRoot()->isHRPImage(id));
            row->setImage(model->getImageDataCreator()->createThumbnail(
                model->getImageCacheSystemID(), id, 160, 160));
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // Runs the main loop while waiting, so that results which workers post to it are delivered; a
    // plain sleep would leave them queued. It gives up after 60 seconds, so callers must assert
    // the result.
    static bool serveUntil(const std::function<bool()>& done) {
        return platform::MainLoop::instance().runUntil(done, std::chrono::seconds(60));
    }

    std::unique_ptr<model::testing::ImageFiles> files;
    std::shared_ptr<view_model::MainWindowPresentationModel> window;
    std::shared_ptr<ColorManagementSettingsAreaPresentationModel> area;

private:
    int nextFile_ = 0;
};

// Walks through the mode, the profile, the matching method and black point compensation, checking
// each time that the model took the value and announced it exactly once. A count of 0 would mean a
// silent change, 2 an echo between the area and the model.
TEST_F(ColorSettingsApp, TheUsersChoicesReachTheColourManagementOnceEach) {
    const auto cm = colorManagement();
    ModelAnnouncements model;
    cm->addObserver(&model);

    // Starting from driver matching makes the later step to the profile mode a real change,
    // whatever mode the application started in. The counts are cleared afterwards so that this
    // preparation is not included.
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::DriverMatching));
    area->colorModeSelectionChanged();
    ASSERT_EQ(cm->getCurrentColorMode()->getId(), model::ColorModeID::DriverMatching);
    model.heard.clear();
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::ICCProfile));
    area->colorModeSelectionChanged();
    EXPECT_EQ(cm->getCurrentColorMode()->getId(), model::ColorModeID::ICCProfile);
    EXPECT_EQ(model.heard[model::pid::ColorManagement_CurrentColorMode], 1);
    EXPECT_TRUE(area->getIsProfileEnable());

    // A printer profile other than the automatic entry.
    const auto profiles = area->getProfiles();
    ASSERT_GE(profiles.size(), 2u);
    int32_t chosen = -1;
    for (size_t i = 0; i < profiles.size(); ++i) {
        // The current entry is skipped as well as the automatic one: choosing it again would be no
        // change, and the count of 1 below could not be expected.
        if (!profiles[i]->getIsAuto() &&
            static_cast<int32_t>(i) != area->getCurrentProfileIndex()) {
            chosen = static_cast<int32_t>(i);
            break;
        }
    }
    ASSERT_GE(chosen, 0);
    area->setFromViewModelCurrentProfileIndex(chosen);
    EXPECT_EQ(cm->getCurrentProfileIndex(), chosen);
    // The counts were last cleared before the mode changed, so this also shows that switching to
    // the profile mode did not announce a profile index of its own. The same holds for the two
    // counts that follow.
    EXPECT_EQ(model.heard[model::pid::ColorManagement_CurrentProfileIndex], 1);
    EXPECT_EQ(area->getCurrentProfileName(),
              profiles[static_cast<size_t>(chosen)]->getDescription());
    EXPECT_FALSE(area->getCurrentProfileName().empty());

    // A matching method and black point compensation.
    ASSERT_TRUE(area->getIsMatchingMethodEnable());
    ASSERT_GE(area->getMatchingMethods().size(), 2u);
    // Gives an index that differs from the current one in every case: 0 becomes 1, anything else
    // becomes 0.
    const int32_t method = area->getCurrentMatchingMethodIndex() == 0 ? 1 : 0;
    area->setFromViewModelCurrentMatchingMethodIndex(method);
    EXPECT_EQ(cm->getCurrentMatchingMethodIndex(), method);
    EXPECT_EQ(model.heard[model::pid::ColorManagement_CurrentMatchingMethodIndex], 1);
    const bool compensation = !area->getIsUsingBlackPointCompensation();
    area->setFromViewModelIsUsingBlackPointCompensation(compensation);
    EXPECT_EQ(cm->getIsUsingBlackPointCompensation(), compensation);
    EXPECT_EQ(model.heard[model::pid::ColorManagement_IsUsingBlackPointCompensation], 1);
    // No image needs acquiring again here: nothing was asked.
    EXPECT_TRUE(harness.confirmWindows().empty());
    // The observer is a local registered by its address, so it has to be taken off before it goes
    // out of scope.
    cm->removeObserver(&model);
}

// A profile put into the profile folder while the program runs is offered
// once the list is read again (as the profile pop-up opens), the profile
// chosen before staying chosen; reading folders that hold the same tells
// nobody.
TEST_F(ColorSettingsApp, AProfileAddedWhileRunningIsOfferedWhenTheListIsReadAgain) {
    const auto cm = colorManagement();
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::ICCProfile));
    area->colorModeSelectionChanged();
    const auto before = cm->getProfiles();
    ASSERT_GE(before.size(), 2u);
    int32_t chosen = -1;
    for (size_t i = 0; i < before.size(); ++i) {
        if (!before[i]->getIsAuto() && static_cast<int32_t>(i) != cm->getCurrentProfileIndex()) {
            chosen = static_cast<int32_t>(i);
            break;
        }
    }
    ASSERT_GE(chosen, 0);
    area->setFromViewModelCurrentProfileIndex(chosen);
    // The chosen profile is remembered by its path, because its index may move when the list is
    // read again with one more entry.
    const std::string chosenPath = cm->currentProfileFilePath();
    ASSERT_FALSE(chosenPath.empty());

    ModelAnnouncements model;
    cm->addObserver(&model);
    area->updatePrinterProfiles();
    EXPECT_EQ(model.heard[model::pid::ColorManagement_Profiles], 0) << "nothing was added";

    // A printer profile of the user's own, under a description of its own.
    const std::filesystem::path added = userProfileFolder() / "AddedWhileRunning.icc";
    const std::vector<uint8_t> bytes = mqt_test::printerProfile();
    cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.data(), bytes.size());
    ASSERT_NE(profile, nullptr);
    cmsMLU* description = cmsMLUalloc(nullptr, 1);
    ASSERT_TRUE(cmsMLUsetASCII(description, "en", "US", "Added While Running"));
    // Writing the tag stores a copy in the profile, which is why the description can be freed
    // straight after.
    ASSERT_TRUE(cmsWriteTag(profile, cmsSigProfileDescriptionTag, description));
    cmsMLUfree(description);
    // Saving has to come before the profile is closed, as the handle is gone after that. The file
    // now lies in the folder, but the list does not offer it until it is read again.
    ASSERT_TRUE(cmsSaveProfileToFile(profile, added.c_str()));
    cmsCloseProfile(profile);
    area->updatePrinterProfiles();
    cm->removeObserver(&model);
    const auto after = cm->getProfiles();
    EXPECT_EQ(after.size(), before.size() + 1);
    // The new entry is looked for by its path, as its place in the list is not fixed by this test.
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const auto& profile) {
        return profile->getFilePath() == added.string();
    }));
    EXPECT_EQ(area->getProfiles().size(), after.size());
    EXPECT_EQ(cm->currentProfileFilePath(), chosenPath);
    // The area's index must follow the model's even if the new entry pushed the chosen profile to
    // another position.
    EXPECT_EQ(area->getCurrentProfileIndex(), cm->getCurrentProfileIndex());
}

// The window's handler is registered first, because it runs inside
// showHighlightCorrectionDialog(). Once that call returns, the area must have let go of the
// window.
TEST_F(ColorSettingsApp, TheSettingButtonOpensTheCorrectionWindowOverTheImagesWithHrp) {
    placeImage(320, 240);
    // Files opened directly cannot take HDR print: the window opens empty.
    harness.onWindow("CorrectionSettingWindowPresentationModel", [](WindowRun& run) {
        const auto dialog = run.as<CorrectionSettingWindowPresentationModel>();
        // An image is on the page, so an empty list shows that images without HRP are left out,
        // not merely that there was nothing to list.
        EXPECT_TRUE(dialog->getCorrectionDataList().empty());
        dialog->setCorrectionSetting();
    });
    area->showHighlightCorrectionDialog();
    EXPECT_EQ(area->getCorrectionSettingWindow(), nullptr);
    EXPECT_EQ(analytics.screens.back(), "HRP_Setting");
}

// Since directly opened files give the area an empty list, this test sets the HRP state on the
// image root itself and builds the window's model by hand. The correction window's handler then
// opens both previews from within, so three handlers are registered before the window is shown.
TEST_F(ColorSettingsApp, ThePreviewsShowRealRenderingsAndOkAppliesTheSwitches) {
    // The platform services are shared by the whole process, so the former set is kept and put
    // back at the end; otherwise later tests would see the one-screen display.
    const auto saved = common::platformServices();
    auto services = saved;
    services.display = std::make_shared<OneScreenDisplay>();
    common::installPlatformServices(services);
    // One landscape and one portrait photo, so that the thumbnail check below meets both
    // orientations.
    const model::ImageID first = placeImage(400, 300);
    const model::ImageID second = placeImage(300, 400);
    const auto root = mainModel()->getImageRoot();
    // Must come before rowsOf(), which copies each image's switch into its row.
    root->setImageFilterState(first, model::kImageFilterHRP, true);
    root->setImageFilterState(second, model::kImageFilterHRP, true);

    // The setting stays with the caller while the window is open.
    const auto setting = model::CorrectionImageSetting::create(false, model::LRPSettingID::Middle,
                                                               rowsOf({first, second}));
    const auto model = mainModel();
    const auto dialog = CorrectionSettingWindowPresentationModel::create(
        area.get(), model->getImageCacheSystemID(), setting,
        std::make_shared<model::ImageDataCreator>(
            model->getImageManager().get(), model->createImageAdjustSetting(), root,
            model->getErrorHandler(), model->getImageDataCreatorDelegate()));
    EXPECT_EQ(dialog->getPreviewImageSize(), (model::ImageSize{640, 400}));

    harness.onWindow("HrpPreviewWindowPresentationModel", [&](WindowRun& run) {
        const auto preview = run.as<HrpPreviewWindowPresentationModel>();
        // The rendering is delivered later through the main loop, so the window opens without an
        // image and the test waits for it.
        ASSERT_TRUE(serveUntil([&] { return preview->getIsLoadedImage(); }));
        ASSERT_NE(preview->getHrpImage(), nullptr);
        EXPECT_EQ(preview->getCurrentImage(), preview->getHrpImage());
        harness.answerConfirmWindow({});
        preview->setFromViewModelIsHRP(false);
        // The loaded flag alone would not do, as it may still stand from the HRP rendering; the
        // normal image has to be there too.
        ASSERT_TRUE(serveUntil(
            [&] { return preview->getIsLoadedImage() && preview->getNormalImage() != nullptr; }));
        EXPECT_EQ(preview->getCurrentImage(), preview->getNormalImage());
        // Two renderings, each of its own request.
        EXPECT_NE(preview->getHrpImage(), preview->getNormalImage());
        preview->closingWindow();
    });
    harness.onWindow("LrpPreviewWindowPresentationModel", [&](WindowRun& run) {
        const auto preview = run.as<LrpPreviewWindowPresentationModel>();
        // One flag covers all the renderings, so once it is set the normal, middle and high images
        // must all be present.
        ASSERT_TRUE(serveUntil([&] { return preview->getIsLoadedImage(); }));
        EXPECT_NE(preview->getNormalImage(), nullptr);
        EXPECT_NE(preview->getMiddleImage(), nullptr);
        EXPECT_NE(preview->getHighImage(), nullptr);
        preview->closingWindow();
    });
    harness.onWindow("CorrectionSettingWindowPresentationModel", [&](WindowRun& run) {
        const auto shown = run.as<CorrectionSettingWindowPresentationModel>();
        const auto rows = shown->getCorrectionDataList();
        ASSERT_EQ(rows.size(), 2u);
        for (const auto& row : rows) {
            ASSERT_NE(row->getImage(), nullptr);
            const auto size = row->getImage()->imageSize();
            // The shorter side must be 160. A 400 × 300 photo merely fitted inside a 160 × 160 box
            // would be 160 × 120 and fail here.
            EXPECT_EQ(std::min(size.width, size.height), 160u);
        }
        // A monitor-profile change makes the thumbnails again.
        harness.clearCalls();
        shown->systemDidChangeMonitorProfile();
        ASSERT_EQ(shown->getCorrectionDataList().size(), 2u);
        for (const auto& row : shown->getCorrectionDataList()) {
            const auto calls = harness.callsOf(*row);
            // Each row has to announce its new thumbnail, or a view would go on showing the old
            // one. More than one announcement is accepted.
            EXPECT_NE(std::find(calls.begin(), calls.end(), "ImageChanged"), calls.end());
            EXPECT_NE(row->getImage(), nullptr);
        }

        harness.answerConfirmWindow({});
        shown->showPreview();
        // showPreview() returns only after the preview's handler has run, and the window no longer
        // holds the preview then.
        EXPECT_EQ(shown->getHrpPreviewWindow(), nullptr);

        // The same showPreview() call opens the LRP preview while this switch is on, and the HRP
        // preview while it is off.
        shown->setFromViewModelIsLRP(true);
        harness.answerConfirmWindow({});
        shown->showPreview();
        EXPECT_EQ(shown->getLrpPreviewWindow(), nullptr);
        // Both previews are closed by now, so asking again must find no task left running.
        shown->checkTaskState();
        EXPECT_FALSE(shown->getTaskState());

        // HRP off for the second image, LRP off again, then OK.
        shown->setFromViewModelIsLRP(false);
        rows[1]->setFromViewModelIsHRP(false);
        harness.answerConfirmWindow({});
        shown->setCorrectionSetting();
    });
    // Setting the window shows it and runs the handler above before returning. The test keeps its
    // own pointer, so the result can still be read after the area has dropped the window.
    area->setCorrectionSettingWindow(dialog);
    EXPECT_EQ(area->getCorrectionSettingWindow(), nullptr);
    EXPECT_TRUE(dialog->getIsSuccess());
    EXPECT_TRUE(root->isHRPImage(first));
    EXPECT_FALSE(root->isHRPImage(second));
    EXPECT_NE(std::find(analytics.screens.begin(), analytics.screens.end(), "LRP_Compare"),
              analytics.screens.end());
    common::installPlatformServices(saved);
}

// Closes both previews in the middle of their rendering and then lets the main loop deliver
// whatever was queued. No image may turn up in the windows or in the HRP setting afterwards.
TEST_F(ColorSettingsApp, PreviewsClosedWhileRenderingAreNeverCalledBack) {
    const auto saved = common::platformServices();
    auto services = saved;
    services.display = std::make_shared<OneScreenDisplay>();
    common::installPlatformServices(services);
    const model::ImageID photo = placeImage(400, 300);
    const auto model = mainModel();
    // Both previews share this one creator, so a single isBusy() answers for the work of both.
    const auto creator = std::make_shared<model::ImageDataCreator>(
        model->getImageManager().get(), model->createImageAdjustSetting(), model->getImageRoot(),
        model->getErrorHandler(), model->getImageDataCreatorDelegate());
    const model::ImageSize size{640, 400};
    std::shared_ptr<model::HRPImageSetting> hrpSetting;
    std::shared_ptr<HrpPreviewWindowPresentationModel> hrp;
    std::shared_ptr<LrpPreviewWindowPresentationModel> lrp;
    // Both windows open while the HRP preview is still rendering: a worker
    // that finished before the second window opened (a descheduled test on
    // a loaded machine) closes that pair and opens another.
    for (int attempt = 0; attempt < 5 && (!hrp || hrp->getIsLoadedImage()); ++attempt) {
        if (hrp) {
            hrp->closingWindow();
            lrp->closingWindow();
            platform::MainLoop::instance().runPending();
        }
        harness.answerConfirmWindow({});
        hrpSetting = model::HRPImageSetting::create(photo, creator, size);
        hrp = HrpPreviewWindowPresentationModel::create(area.get(), true, hrpSetting);
        ASSERT_NE(hrp, nullptr);
        harness.answerConfirmWindow({});
        const auto lrpSetting = model::LRPImageSetting::create(photo, creator, size);
        lrp = LrpPreviewWindowPresentationModel::create(area.get(), lrpSetting);
        ASSERT_NE(lrp, nullptr);
    }
    ASSERT_FALSE(hrp->getIsLoadedImage());
    hrp->closingWindow();
    lrp->closingWindow();
    // Asked before the main loop runs again, so closing the windows must itself have ended the
    // work.
    EXPECT_FALSE(creator->isBusy());
    platform::MainLoop::instance().runPending();
    // The setting is still held here, so a late result would have had a place to go; it must not
    // have been stored.
    EXPECT_EQ(hrpSetting->getHrpImage(), nullptr);
    EXPECT_EQ(hrp->getCurrentImage(), nullptr);
    EXPECT_EQ(lrp->getNormalImage(), nullptr);
    EXPECT_EQ(lrp->getHighImage(), nullptr);
    common::installPlatformServices(saved);
}

// A favourite of the profile mode saved with a printer profile of the user's
// own, chosen after that profile's file went, over the Page Layout category:
// it cannot be applied, and No keeps it. The category it had taken stays,
// and the pages follow it; the print then names the profile that went.
TEST_F(ColorSettingsApp, AFavoriteWhoseOwnProfileWentLeavesTheLayoutOfItsCategoryAndNamesIt) {
    const auto model = mainModel();
    const std::filesystem::path own = userProfileFolder() / "OwnLifted.icc";
    const std::vector<uint8_t> bytes = mqt_test::printerProfile();
    {
        cmsHPROFILE profile = cmsOpenProfileFromMem(bytes.data(), bytes.size());
        ASSERT_NE(profile, nullptr);
        cmsMLU* description = cmsMLUalloc(nullptr, 1);
        cmsMLUsetASCII(description, "en", "US", "Own Lifted");
        ASSERT_TRUE(cmsWriteTag(profile, cmsSigProfileDescriptionTag, description));
        cmsMLUfree(description);
        ASSERT_TRUE(cmsSaveProfileToFile(profile, own.c_str()));
        cmsCloseProfile(profile);
    }
    placeImage(64, 48);
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::ICCProfile));
    area->colorModeSelectionChanged();
    // The profile was written after the application started, so the list has to be read again to
    // offer it.
    area->updatePrinterProfiles();
    // The pop-up lists the model's profiles in the model's order.
    const auto profiles = colorManagement()->getProfiles();
    ASSERT_EQ(area->getProfiles().size(), profiles.size());
    int32_t chosen = -1;
    for (size_t i = 0; i < profiles.size(); ++i) {
        if (!profiles[i]->getIsAuto() &&
            std::filesystem::path(profiles[i]->getFilePath()).filename() == own.filename()) {
            chosen = static_cast<int32_t>(i);
        }
    }
    ASSERT_GE(chosen, 0) << "the own profile is not offered";
    area->setFromViewModelCurrentProfileIndex(chosen);
    ASSERT_EQ(colorManagement()->currentProfileFilePath(), own.string());
    const auto operations = door::favoriteAreaOperationService(*window->getMediator());
    ASSERT_NE(operations, nullptr);
    // Saved while the layout is still in the standard category, which is therefore the category
    // this favourite brings back later.
    ASSERT_EQ(operations->registerCurrentSettingInFavorite("Own"), MQTResult::Success);

    // Moving to another category first makes the favourite's own category a visible change when it
    // is chosen.
    for (const auto& type : window->getTypes()) {
        if (type->getTypeID() == model::kCategoryArrange) {
            window->setFromViewModelCurrentType(type);
        }
    }
    ASSERT_TRUE(serveUntil([&] { return !model->isBusy(); }));
    ASSERT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryArrange);
    ASSERT_EQ(model->getLayout()->getSetting()->getLayoutCategoryType(), model::kCategoryArrange);

    // The file goes only after the favourite was saved, and the list is not read again here, so
    // the loss is met when the favourite is chosen.
    ASSERT_TRUE(std::filesystem::remove(own));
    std::shared_ptr<view_model::FavoriteInfoPresentationModel> favorite;
    for (const auto& entry : window->getFavorites()) {
        if (entry->getName() == "Own") {
            favorite = entry;
        }
    }
    ASSERT_NE(favorite, nullptr);
    // The text is set by the test so that the box can be recognised, and the answer is laid ready
    // before the choice that opens it.
    harness.setString("IDS_MESSAGE_WARNING_TEMPLATE_NOT_SETTING", "cannot apply");
    harness.answerMessageBox(common::MessageBoxResult::No);
    window->setFromViewModelCurrentFavorite(favorite);
    window->favoriteSelectChanged();
    ASSERT_TRUE(serveUntil([&] { return !model->isBusy(); }));
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes().back().text, "cannot apply");

    // The pop-up and the pages show one category: the favourite's.
    ASSERT_TRUE(window->getCurrentType());
    EXPECT_EQ(window->getCurrentType()->getTypeID(), model::kCategoryStandard);
    EXPECT_EQ(model->getLayout()->getSetting()->getLayoutCategoryType(), model::kCategoryStandard);
    // No profile is chosen: the one the favourite named is gone.
    EXPECT_EQ(colorManagement()->currentProfileData(), nullptr);

    // Without this the print would first ask for confirmation in a window of its own, which this
    // test does not answer.
    common::Preferences::getStandard()->setValue(
        common::preferences_keys::KEY_SHOW_CONFIRM_PRINTING_WINDOW, false);
    // The placeholder takes the missing profile's file name without its folder, so the message
    // becomes "OwnLifted.icc went".
    harness.setString("IDS_MESSAGE_ERR_PRINT_PRINTER_PROFILE_UNREADABLE", "%1$@ went");
    harness.answerMessageBox(common::MessageBoxResult::OK);
    window->startPrint();
    ASSERT_TRUE(serveUntil([&] { return !model->isBusy(); }));
    // The boxes are counted from the start of the test: one from the favourite and one from the
    // print.
    ASSERT_EQ(harness.messageBoxes().size(), 2u);
    EXPECT_EQ(harness.messageBoxes().back().text, "OwnLifted.icc went");
    // The print stopped at the message, so no progress window may be left.
    EXPECT_EQ(window->getPrintProgressWindow(), nullptr);
}

} // namespace
} // namespace qmk::presentationtest
