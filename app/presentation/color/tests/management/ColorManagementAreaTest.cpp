// The colour management area on a plain main model with HRP-capable host
// images: its binding and change reception, the derived HRP controls and
// profile name, the questions and refusals before a colour mode or HRP
// change, the choices without a mediator, a printer profile whose file cannot
// be read, and the correction setting window it opens and reads back.
#include "ColorAreaFixture.h"

#include "qmk/color/CorrectionImageSetting.h"
#include "qmk/gallerywrap/GalleryWrap.h"
#include "qmk/image/ImageSetting.h"
#include "qmk/presentation/color/ColorManagementSettingsAreaPresentationModel.h"
#include "qmk/presentation/color/CorrectionSettingWindowPresentationModel.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace qmk::view_model::colortest {
namespace {

using presentationtest::ConfirmAnswer;
using presentationtest::WindowRun;

// The colour management values the area mirrors for the user interface.
const char* const kMirrorCallbacks[] = {
    "ColorModesChanged",
    "IsProfileEnableChanged",
    "CurrentColorModeChanged",
    "ProfilesChanged",
    "CurrentProfileIndexChanged",
    "MatchingMethodsChanged",
    "CurrentMatchingMethodIndexChanged",
    "IsMatchingMethodEnableChanged",
    "IsUsingBlackPointCompensationChanged",
    "IsUsingBlackPointCompensationEnableChanged",
    "UsingHRPStateIDChanged",
};

// Counts what the colour management announces, with the originator.
struct Announcements : model::Observer {
    std::vector<std::pair<model::PropertyId, model::Observer*>> heard;
    void recievePropertyChanged(model::PropertyId id, model::Observable*,
                                model::Observer* originator) override {
        heard.emplace_back(id, originator);
    }
    size_t of(model::PropertyId id) const {
        size_t count = 0;
        for (const auto& each : heard) {
            count += each.first == id;
        }
        return count;
    }
};

TEST_F(ColorAreaTest, AnOwnerWithoutModelLeavesEveryMirrorEmptyAndTellsEachOnce) {
    harness.clearCalls();
    const auto lonely = BasicSettingsPanelUserControlPresentationModel::create(nullptr);
    const auto empty = lonely->getColorManagementSettingsAreaViewModel();
    EXPECT_EQ(empty->getOwner(), lonely);
    EXPECT_TRUE(empty->getColorModes().empty());
    EXPECT_EQ(empty->getCurrentColorMode(), nullptr);
    EXPECT_TRUE(empty->getProfiles().empty());
    EXPECT_EQ(empty->getCurrentProfileIndex(), 0);
    EXPECT_TRUE(empty->getMatchingMethods().empty());
    EXPECT_FALSE(empty->getIsProfileEnable());
    EXPECT_FALSE(empty->getIsMatchingMethodEnable());
    EXPECT_FALSE(empty->getIsUsingBlackPointCompensation());
    EXPECT_EQ(empty->getUsingHRPStateID(), model::SelectionStateID::Off);
    const auto calls = harness.callsOf(*empty);
    for (const char* callback : kMirrorCallbacks) {
        SCOPED_TRACE(callback);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), callback), 1);
    }
}

TEST_F(ColorAreaTest, BindingMirrorsTheColourManagementAndShowsTheSettingButtonAfterThePreview) {
    EXPECT_EQ(area->getOwner(), panel);
    EXPECT_EQ(area->getModel(), mainModel);
    ASSERT_EQ(area->getColorModes().size(), 4u);
    EXPECT_EQ(area->getCurrentColorMode(), item(model::ColorModeID::ICCProfile));
    EXPECT_TRUE(area->getIsProfileEnable());
    // HRP available and the ICC-profile mode current: shown and usable.
    EXPECT_TRUE(area->getIsHRPVisibility());
    EXPECT_TRUE(area->getIsHRPEnable());

    // Bound again while the gallery wrap shows its other preview: the
    // layout-category hook runs last and shows the button.
    mainModel->getGalleryWrap()->setCurrentPreviewType(1);
    EXPECT_FALSE(area->getIsHRPSettingVisibility());
    const auto second = BasicSettingsPanelUserControlPresentationModel::create(nullptr);
    second->setModel(mainModel);
    EXPECT_TRUE(second->getColorManagementSettingsAreaViewModel()->getIsHRPSettingVisibility());

    // Another mode from the model: the profile pop-up follows its item.
    colorManagement->setCurrentColorMode(mode(model::ColorModeID::DriverMatching));
    EXPECT_EQ(area->getCurrentColorMode(), item(model::ColorModeID::DriverMatching));
    EXPECT_FALSE(area->getIsProfileEnable());
    EXPECT_TRUE(area->getIsHRPVisibility());
    EXPECT_FALSE(area->getIsHRPEnable());
    // The current item moves the area, the previous one no longer does.
    mode(model::ColorModeID::DriverMatching)->setIsUsingProfile(true);
    EXPECT_TRUE(area->getIsProfileEnable());
    mode(model::ColorModeID::ICCProfile)->setIsUsingProfile(false);
    EXPECT_TRUE(area->getIsProfileEnable());
}

TEST_F(ColorAreaTest, AValueTheAreaWritesReachesTheModelOnceAndItsEchoIsIgnored) {
    switchImportQuestionOff();
    Announcements model;
    colorManagement->addObserver(&model);
    harness.clearCalls();
    area->setFromViewModelUsingHRPStateID(model::SelectionStateID::Mixed);
    EXPECT_EQ(colorManagement->getUsingHRPStateID(), model::SelectionStateID::Mixed);
    EXPECT_EQ(model.of(model::pid::ColorManagement_UsingHRPStateID), 1u);
    EXPECT_EQ(model.heard.front().second, static_cast<model::Observer*>(area.get()));
    EXPECT_EQ(heard("UsingHRPStateIDChanged"), 0u);
    EXPECT_TRUE(area->getIsHRPSettingEnable());
    colorManagement->removeObserver(&model);
}

TEST_F(ColorAreaTest, TheProfileNameIsTheDescriptionAtTheIndexOrEmpty) {
    colorManagement->setProfiles({model::ProfileData::create("a.icc", "/p/a.icc", "Gloss", false),
                                  model::ProfileData::create("b.icc", "/p/b.icc", "Matte", false)});
    ASSERT_EQ(area->getProfiles().size(), 2u);
    const std::pair<int32_t, const char*> cases[] = {{1, "Matte"}, {-1, ""}, {0, "Gloss"}, {2, ""}};
    for (const auto& [index, name] : cases) {
        SCOPED_TRACE(index);
        colorManagement->setCurrentProfileIndex(index);
        EXPECT_EQ(area->getCurrentProfileIndex(), index);
        EXPECT_EQ(area->getCurrentProfileName(), name);
    }
}

TEST_F(ColorAreaTest, AModeThatNeedsImagesAgainOnTheOtherGalleryWrapPreviewIsRefused) {
    // HRP on for the second image and LRP on, driver matching current: the
    // ICC-profile mode would need the images again, with LRP, and the first
    // image (the gallery wrap's) has HRP off.
    root->setImageFilterState(*root->mainImages().at(1)->getId(), model::kImageFilterHRP, true);
    colorManagement->setCurrentColorMode(mode(model::ColorModeID::DriverMatching));
    colorManagement->updateLRPSetting(true, model::LRPSettingID::High);
    ASSERT_EQ(colorManagement->getUsingHRPStateID(), model::SelectionStateID::Mixed);
    showOtherGalleryWrapPreview();
    ASSERT_TRUE(area->needChangeGWPreviewType(model::ColorModeID::ICCProfile));

    harness.answerMessageBox(common::MessageBoxResult::OK);
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::ICCProfile));
    EXPECT_EQ(area->getCurrentColorMode(), item(model::ColorModeID::DriverMatching));
    harness.clearCalls();
    area->colorModeSelectionChanged();
    ASSERT_EQ(harness.messageBoxes().size(), 1u);
    EXPECT_EQ(harness.messageBoxes().back().text,
              "IDS_MESSAGE_WARNING_GALLERYWRAP_CHANGE_PREVIEW_HDR");
    EXPECT_EQ(colorManagement->getCurrentColorMode(), mode(model::ColorModeID::DriverMatching));
    EXPECT_EQ(area->getCurrentColorMode(), item(model::ColorModeID::DriverMatching));
    EXPECT_EQ(heard("CurrentColorModeChanged"), 1u);
    EXPECT_TRUE(harness.confirmWindows().empty());

    // HRP switched on there is refused with its own message; the next
    // command shows the check box unchanged.
    root->setImageFilterState(*root->mainImages().at(1)->getId(), model::kImageFilterHRP, false);
    colorManagement->updateUsingHRPStateID();
    ASSERT_EQ(area->getUsingHRPStateID(), model::SelectionStateID::Off);
    harness.answerMessageBox(common::MessageBoxResult::OK);
    area->setFromViewModelUsingHRPStateID(model::SelectionStateID::On);
    harness.clearCalls();
    area->changedCheck();
    EXPECT_EQ(harness.messageBoxes().back().text,
              "IDS_MESSAGE_WARNING_GALLERYWRAP_PREVIEW_PREVENT_HDR");
    EXPECT_EQ(area->getUsingHRPStateID(), model::SelectionStateID::Off);
    EXPECT_EQ(colorManagement->getUsingHRPStateID(), model::SelectionStateID::Off);
    EXPECT_EQ(heard("UsingHRPStateIDChanged"), 1u);
    EXPECT_FALSE(root->isHRPImage(*root->mainImages().at(0)->getId()));
}

TEST_F(ColorAreaTest, TheImportQuestionDecidesUnlessSwitchedOff) {
    const auto first = *root->mainImages().at(0)->getId();
    root->updateAllImageIsHRP(true);
    colorManagement->updateUsingHRPStateID();
    ASSERT_EQ(area->getUsingHRPStateID(), model::SelectionStateID::On);

    // Cancel: the mode stays, and so does the pop-up.
    harness.answerConfirmWindow({ConfirmAnswer::Press::SecondButton, false, std::nullopt});
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::DriverMatching));
    area->colorModeSelectionChanged();
    EXPECT_EQ(colorManagement->getCurrentColorMode(), mode(model::ColorModeID::ICCProfile));
    EXPECT_EQ(area->getCurrentColorMode(), item(model::ColorModeID::ICCProfile));

    // Switched off: every choice that would ask is applied.
    switchImportQuestionOff();
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::DriverMatching));
    area->colorModeSelectionChanged();
    EXPECT_EQ(colorManagement->getCurrentColorMode(), mode(model::ColorModeID::DriverMatching));
    colorManagement->setCurrentColorMode(mode(model::ColorModeID::ICCProfile));
    area->setFromViewModelUsingHRPStateID(model::SelectionStateID::On);
    area->changedCheck();
    EXPECT_TRUE(root->isHRPImage(first));
    EXPECT_EQ(harness.confirmWindows().size(), 1u);

    // The mixed state applies nothing.
    area->setFromViewModelUsingHRPStateID(model::SelectionStateID::Off);
    area->changedCheck();
    EXPECT_FALSE(root->isHRPImage(first));
    root->setImageFilterState(first, model::kImageFilterHRP, true);
    area->setFromViewModelUsingHRPStateID(model::SelectionStateID::Mixed);
    area->changedCheck();
    EXPECT_TRUE(root->isHRPImage(first));
    EXPECT_FALSE(root->isHRPImage(*root->mainImages().at(1)->getId()));
}

TEST_F(ColorAreaTest, AChosenColourModeReachesTheModelOnlyThroughTheSelectionCommand) {
    switchImportQuestionOff();
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::DriverMatching));
    EXPECT_EQ(area->getCurrentColorMode(), item(model::ColorModeID::DriverMatching));
    EXPECT_EQ(colorManagement->getCurrentColorMode(), mode(model::ColorModeID::ICCProfile));
    area->colorModeSelectionChanged();
    EXPECT_EQ(colorManagement->getCurrentColorMode(), mode(model::ColorModeID::DriverMatching));
    EXPECT_EQ(area->getCurrentColorMode(), item(model::ColorModeID::DriverMatching));
}

TEST_F(ColorAreaTest, WithoutAMediatorChoicesAreDroppedAndTheControlKeepsTheUsersValue) {
    colorManagement->setProfiles({model::ProfileData::create("a.icc", "/p/a.icc", "Gloss", false),
                                  model::ProfileData::create("b.icc", "/p/b.icc", "Matte", false)});
    colorManagement->setCurrentProfileIndex(0);
    mainModel->setMediator(nullptr);
    EXPECT_EQ(area->getMediator(), nullptr);
    area->setFromViewModelCurrentProfileIndex(1);
    area->setFromViewModelIsUsingBlackPointCompensation(true);
    area->setFromViewModelCurrentColorMode(item(model::ColorModeID::NoColorMode));
    area->colorModeSelectionChanged();
    EXPECT_EQ(colorManagement->getCurrentProfileIndex(), 0);
    EXPECT_FALSE(colorManagement->getIsUsingBlackPointCompensation());
    EXPECT_EQ(area->getCurrentProfileIndex(), 1);
    EXPECT_EQ(area->getCurrentProfileName(), "Matte");
    EXPECT_TRUE(area->getIsUsingBlackPointCompensation());
    // Until the model says otherwise.
    colorManagement->setFromObserverCurrentProfileIndex(0, nullptr);
    EXPECT_EQ(area->getCurrentProfileIndex(), 0);
}

// The bytes of the smallest whole RGB profile: its header, declaring its
// size, and an empty tag table.
std::vector<char> smallestRgbProfile() {
    std::vector<char> bytes(132, 0);
    bytes[3] = static_cast<char>(bytes.size());
    for (const auto& [at, text] : {std::pair<size_t, const char*>{16, "RGB "}, {36, "acsp"}}) {
        std::copy(text, text + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return bytes;
}

// A printer profile picked whose file cannot be read is refused with a
// message naming it: the model, the area, its name and the pop-up keep the
// profile chosen before. A readable one is applied.
TEST_F(ColorAreaTest, APickedProfileWhoseFileCannotBeReadIsRefusedAndTheChoiceKept) {
    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "unreadable-printer-profiles";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::vector<char> whole = smallestRgbProfile();
    const auto write = [&](const char* name, size_t size) {
        std::ofstream(folder / name, std::ios::binary).write(whole.data(), size);
        return (folder / name).string();
    };
    const std::string gloss = write("gloss.icc", whole.size());
    const std::string cut = write("cut.icc", whole.size() - 1);
    const std::string text = (folder / "text.icc").string();
    std::ofstream(text) << "not a profile\n";
    const std::string folderPath = folder.string();
    harness.setString("IDS_MESSAGE_ERR_PRINTER_PROFILE_UNREADABLE", "%1$@ cannot be read.");
    colorManagement->setProfiles(
        {model::ProfileData::create("gloss.icc", gloss, "Gloss", false),
         model::ProfileData::create("cut.icc", cut, "Cut", false),
         model::ProfileData::create("text.icc", text, "Text", false),
         model::ProfileData::create("gone.icc", (folder / "gone.icc").string(), "Gone", false),
         model::ProfileData::create("folder.icc", folderPath, "Folder", false)});
    colorManagement->setCurrentProfileIndex(0);
    ASSERT_EQ(area->getCurrentProfileName(), "Gloss");
    const struct {
        int32_t index;
        const char* message;
    } refused[] = {
        {1, "cut.icc cannot be read."},
        {2, "text.icc cannot be read."},
        {3, "gone.icc cannot be read."},
        {4, "unreadable-printer-profiles cannot be read."},
    };
    for (const auto& pick : refused) {
        SCOPED_TRACE(pick.message);
        const size_t shown = harness.messageBoxes().size();
        const size_t told = heard("CurrentProfileIndexChanged");
        harness.answerMessageBox(MessageBox::Result::OK);
        area->setFromViewModelCurrentProfileIndex(pick.index);
        ASSERT_EQ(harness.messageBoxes().size(), shown + 1);
        EXPECT_EQ(harness.messageBoxes().back().text, pick.message);
        // A refused choice with the old one kept: the plain alert, not the
        // critical one.
        EXPECT_EQ(harness.messageBoxes().back().image, MessageBox::Image::None);
        EXPECT_EQ(colorManagement->getCurrentProfileIndex(), 0);
        EXPECT_EQ(area->getCurrentProfileIndex(), 0);
        EXPECT_EQ(area->getCurrentProfileName(), "Gloss");
        // The pop-up is told to show the kept profile again.
        EXPECT_GT(heard("CurrentProfileIndexChanged"), told);
    }
    // A readable profile goes through: the file of the entry is read, not
    // its name.
    std::filesystem::copy_file(gloss, cut, std::filesystem::copy_options::overwrite_existing);
    const size_t shown = harness.messageBoxes().size();
    area->setFromViewModelCurrentProfileIndex(1);
    EXPECT_EQ(harness.messageBoxes().size(), shown);
    EXPECT_EQ(colorManagement->getCurrentProfileIndex(), 1);
    EXPECT_EQ(area->getCurrentProfileName(), "Cut");
    std::filesystem::remove_all(folder);
}

TEST_F(ColorAreaTest,
       TheCorrectionWindowOpensWithoutRowsForImagesWithoutThumbnailAndChangesNothing) {
    ScreenRecorder usage;
    const auto first = *root->mainImages().at(0)->getId();
    harness.onWindow("CorrectionSettingWindowPresentationModel", [&](WindowRun& run) {
        const auto window = run.as<CorrectionSettingWindowPresentationModel>();
        // The plain model makes no thumbnails: no image gets a row.
        EXPECT_TRUE(window->getCorrectionDataList().empty());
        EXPECT_EQ(area->getCorrectionSettingWindow(), window);
        // Another window of which the area is the delegate is not closed.
        const auto other = CorrectionSettingWindowPresentationModel::create(
            area.get(), model::ImageCacheSystemID{}, model::CorrectionImageSetting::create(),
            nullptr);
        other->setWindowPresentationModelDelegate(area.get());
        other->close();
        EXPECT_EQ(area->getCorrectionSettingWindow(), window);
        window->cancelCorrectionSetting();
    });
    area->openCorrectionSettingWindow();
    EXPECT_EQ(area->getCorrectionSettingWindow(), nullptr);
    EXPECT_EQ(usage.screens, std::vector<std::string>{"HRP_Setting"});
    EXPECT_FALSE(root->isHRPImage(first));
}

} // namespace
} // namespace qmk::view_model::colortest
