// The colour management over a printer double offering real lcms2 profile
// files (colord's sRGB and Adobe RGB (1998), copied into a private folder)
// and the shared print-setting double: start-up, matching methods, the
// profile list, the HRP state, copies and the favourite record.
#include "qmk/color/ColorManagement.h"
#include "qmk/common/Environment.h"
#include "qmk/common/Rect.h"
#include "qmk/image/IImageCorrectionSettingAccessor.h"
#include "qmk/modeltest/FakePrintSetting.h"
#include "qmk/printsettings/IPrinterAccessor.h"
#include "qmk/userdata/FavoriteInfoData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

// Drives ColorManagement through its public calls while doubles stand in for the printer, the
// print settings and the images. The fixture copies two real profiles into a private folder and
// hands the doubles to initializeAtStartup, which comes before anything that needs the printer. A
// test then edits a double's fields and calls an update or favourite method, which reads the new
// values. Results are checked on the object, in a favourite record or through a counting observer.
const fs::path kColordFolder = "/usr/share/color/icc/colord";

// The printer's offer: its profiles in order, the media's profile first as
// the automatic entry when it names one of them.
struct PrinterDouble : IPrinterAccessor {
    // Set to 0 by a test to stand for a system without a registered printer.
    uint32_t printers = 1;
    std::vector<std::string> paths;
    std::string mediaProfile;
    // Counts the calls of printerProfiles; mutable because that method is const.
    mutable int asked = 0;

    bool isNestingSupported() const override { return true; }
    uint32_t getNumOfRegisteredPrinters() const override { return printers; }
    std::shared_ptr<PrinterInfo> getCurrentPrinterInfo() const override { return nullptr; }
    bool isRollPaperSupported() const override { return false; }
    // Builds the offer anew from paths on each call, so a test changes what is offered by editing
    // the fields. The list and media name are cleared first, and media stays empty when no path
    // has the media profile's file name.
    bool printerProfiles(std::vector<std::shared_ptr<ProfileData>>& profiles,
                         std::string& media) const override {
        ++asked;
        profiles.clear();
        media.clear();
        for (const auto& path : paths) {
            const std::string name = fs::path(path).filename().string();
            auto entry = ProfileData::create(name, path, name + " description", false);
            // The media's profile appears twice: an automatic copy at the front and the ordinary
            // entry in its own place. Paths {adobe, srgb} with sRGB as media profile give srgb
            // (automatic), adobe, srgb.
            if (name == mediaProfile) {
                profiles.insert(profiles.begin(), ProfileData::create(*entry, true));
                media = name;
            }
            profiles.push_back(entry);
        }
        // An empty list is still a successful answer, which lets a test tell an empty offer from
        // no question asked.
        return true;
    }
};

// Only available and using_ are meant to be varied by a test; the other answers are fixed.
struct HRPImagesDouble : IImageCorrectionSettingAccessor {
    bool available = true;
    SelectionStateID using_ = SelectionStateID::On;
    bool isHRPImage(const ImageID&) const override { return false; }
    bool hasHRPAvailableImage() const override { return available; }
    int32_t hrpSettingImageCount() const override { return 1; }
    int32_t hrpAvailableImageCount() const override { return 1; }
    std::vector<std::shared_ptr<CorrectionImageData>> getHRPImageSettings() const override {
        return {};
    }
    SelectionStateID getUseHRPStateID() const override { return using_; }
};

// Counts notifications per property, so a test can ask about one property or, through total,
// require complete silence.
struct NotificationCounter : Observer {
    std::map<PropertyId, int> seen;
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override { ++seen[id]; }
    int total() const {
        int n = 0;
        for (const auto& [id, count] : seen) {
            n += count;
        }
        return n;
    }
};

// Gives each test a fresh ColorManagement, already started with two profiles offered and sRGB as
// the media's profile.
class ColorManagementTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running; TearDown still runs.
        if (!fs::exists(kColordFolder / "sRGB.icc") ||
            !fs::exists(kColordFolder / "AdobeRGB1998.icc")) {
            GTEST_SKIP() << "colord's profiles are not installed";
        }
        // The variable has to be set; without it the test fails here, before any folder is made.
        const char* cache = std::getenv("XDG_CACHE_HOME");
        ASSERT_NE(cache, nullptr);
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        folder_ =
            fs::path(cache) / ("colour-management-" + std::to_string(::getpid()) + "-" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // create_directories returns false for a folder that already exists, so one left by an
        // earlier run with the same process id has to go first.
        fs::remove_all(folder_);
        ASSERT_TRUE(fs::create_directories(folder_));
        srgb = copyProfile("sRGB.icc");
        adobe = copyProfile("AdobeRGB1998.icc");
        // With the media profile below, the offered indices become 0 for the automatic sRGB, 1 for
        // Adobe RGB and 2 for the ordinary sRGB. Many tests rely on these numbers.
        printer.paths = {adobe, srgb};
        printer.mediaProfile = "sRGB.icc";
        // No image accessor is given, so HRP stays hidden unless a test starts the object again
        // with one.
        cm->initializeAtStartup(nullptr, &printer, &settings);
    }
    void TearDown() override {
        std::error_code ignored;
        // Also reached after a skip, when folder_ is still empty. The error_code form reports a
        // failure without throwing out of TearDown.
        fs::remove_all(folder_, ignored);
        // The launch type that a test may store is process-wide and would otherwise reach the
        // tests that follow.
        Environment::resetProcessValuesForTesting();
    }
    std::string copyProfile(const std::string& name) {
        const fs::path to = folder_ / name;
        // copy_file throws when the target exists, so a name can be copied only once per folder.
        fs::copy_file(kColordFolder / name, to);
        return to.string();
    }
    // Returns the object's own mode instance, or null when no mode has the id.
    std::shared_ptr<ColorMode> mode(ColorModeID id) const {
        for (const auto& m : cm->getColorModes()) {
            if (m->getId() == id) {
                return m;
            }
        }
        return nullptr;
    }
    std::vector<std::string> offeredPaths() const {
        std::vector<std::string> paths;
        for (const auto& p : cm->getProfiles()) {
            paths.push_back(p->getFilePath());
        }
        return paths;
    }

    fs::path folder_;
    std::string srgb;
    std::string adobe;
    PrinterDouble printer;
    fakes::FakePrintSetting settings;
    // Declared last and so destroyed first, while the printer and settings doubles it was given
    // pointers to still exist.
    std::shared_ptr<ColorManagement> cm = ColorManagement::create();
};

TEST_F(ColorManagementTest, BeforeAnyFavouriteTheModesAreBuiltAndNoneIsCurrent) {
    // With no current mode the object counts as colour.
    EXPECT_TRUE(cm->isColor());
    EXPECT_FALSE(cm->isMonochrome());
    EXPECT_EQ(cm->currentColorMode(), nullptr);
    EXPECT_EQ(cm->currentProfileData(), nullptr);
    EXPECT_FALSE(cm->isLRP());
    EXPECT_EQ(cm->hRPStateID(), StateID::Hidden);
    const auto modes = cm->getColorModes();
    ASSERT_EQ(modes.size(), 4u);
    const std::vector<std::pair<ColorModeID, std::string>> expected{
        {ColorModeID::ICCProfile, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_ICCPROFILE"},
        {ColorModeID::DriverMatching, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_DRIVERMATCHING"},
        {ColorModeID::NoColorMode, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_NOCOLORMODE"},
        {ColorModeID::Grayscale, "IDS_MAIN_COLORMANAGEMENT_COLORMODE_GRAYSCALE"}};
    // The order is part of the check, because other tests use a mode's id as its position in this
    // list.
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(modes[i]->getId(), expected[i].first);
        // Without string tables a key stands for its text.
        EXPECT_EQ(modes[i]->getName(), expected[i].second);
        EXPECT_EQ(modes[i]->getIsMonochrome(), expected[i].first == ColorModeID::Grayscale);
        EXPECT_EQ(modes[i]->getIsUsingProfile(), expected[i].first == ColorModeID::ICCProfile);
    }
    EXPECT_EQ(cm->getColorModeName(ColorModeID::Grayscale),
              "IDS_MAIN_COLORMANAGEMENT_COLORMODE_GRAYSCALE");
    cm->setCurrentColorMode(mode(ColorModeID::Grayscale));
    EXPECT_TRUE(cm->isMonochrome());
}

TEST_F(ColorManagementTest, DriverMatchingOffersTheMethodsOfThePrintersTwoIntents) {
    struct Case {
        ColorModeID mode;
        bool poster;
        bool pro;
        std::vector<RenderingIntent> methods;
        bool enabled;
    };
    // Driver matching needs both intents at once: poster alone still gives the plain pair,
    // disabled. Grayscale lists the plain pair too but never enables it, whatever the printer
    // supports.
    const std::vector<Case> cases{
        {ColorModeID::DriverMatching,
         false,
         false,
         {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric},
         false},
        {ColorModeID::DriverMatching,
         true,
         false,
         {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric},
         false},
        {ColorModeID::DriverMatching,
         true,
         true,
         {RenderingIntent::PerceptualPhotograph, RenderingIntent::Saturation},
         true},
        {ColorModeID::ICCProfile,
         true,
         true,
         {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric},
         true},
        {ColorModeID::Grayscale,
         true,
         true,
         {RenderingIntent::Perceptual, RenderingIntent::RelativeColorimetric},
         false},
    };
    for (const Case& c : cases) {
        // A new object for each row, so the kind of matching remembered from one row cannot put
        // the next row's mode back. The settings double is shared, which is why both flags are set
        // every time.
        auto fresh = ColorManagement::create();
        fresh->initializeAtStartup(nullptr, &printer, &settings);
        settings.posterIntent = c.poster;
        settings.proIntent = c.pro;
        // From the default state (ICC profile), so no move between the two
        // kinds of driver matching puts the mode back.
        fresh->deserializeToDefault();
        // Uses the id as an index, which works because the list is in id order.
        fresh->setCurrentColorMode(fresh->getColorModes()[size_t(c.mode)]);
        fresh->updateMatchingMethods();
        EXPECT_EQ(fresh->getMatchingMethods(), c.methods) << int(c.mode) << c.poster << c.pro;
        EXPECT_EQ(fresh->getCurrentMatchingMethodIndex(), 0);
        EXPECT_EQ(fresh->isMatchingMethodEnable(), c.enabled);
        // The name is empty exactly when the choice is disabled, although the index stays 0 and
        // the list is filled.
        EXPECT_EQ(fresh->currentMatchingMethodName().empty(), !c.enabled);
    }
}

TEST_F(ColorManagementTest, APrinterChangeBetweenTheTwoDriverMatchingsPutsTheModeBackToIcc) {
    cm->setCurrentColorMode(mode(ColorModeID::DriverMatching));
    cm->updateMatchingMethods(); // 1, from 0 at creation: back to ICC profile
    EXPECT_TRUE(cm->isCurrentColorModeIccProfile());
    cm->setCurrentColorMode(mode(ColorModeID::DriverMatching));
    settings.posterIntent = settings.proIntent = false;
    cm->updateMatchingMethods();
    EXPECT_TRUE(cm->isCurrentColorModeDriverMatching()); // 2 to 1 stays
    // Index 1 is not the default, so the check after the next update shows that an update with the
    // same kind of matching does not reset it.
    cm->updateCurrentMatchingMethodIndex(1);
    cm->updateMatchingMethods();
    EXPECT_EQ(cm->getCurrentMatchingMethodIndex(), 1); // unchanged value keeps the choice
    // This makes driver matching move from the plain intents to the poster and pro ones. The mode
    // leaves driver matching, so the list below is the plain pair of the ICC mode and not the
    // photograph and saturation pair.
    settings.posterIntent = settings.proIntent = true;
    cm->updateMatchingMethods(); // 1 to 0
    EXPECT_TRUE(cm->isCurrentColorModeIccProfile());
    EXPECT_EQ(cm->getMatchingMethods(),
              (std::vector<RenderingIntent>{RenderingIntent::Perceptual,
                                            RenderingIntent::RelativeColorimetric}));
}

TEST_F(ColorManagementTest, TheProfileChoiceFollowsThePrintersOffer) {
    cm->updatePrinterProfiles();
    // Three entries for two files: sRGB is listed as the automatic entry and again as an ordinary
    // one.
    EXPECT_EQ(offeredPaths(), (std::vector<std::string>{srgb, adobe, srgb}));
    EXPECT_EQ(cm->getMediaProfileFileName(), "sRGB.icc");
    // No choice before: the automatic entry.
    EXPECT_EQ(cm->getCurrentProfileIndex(), 0);
    EXPECT_TRUE(cm->currentProfileData()->getIsAuto());

    // The same paths and media profile change nothing and tell no one.
    NotificationCounter counter;
    // Added only after the first update, so the notifications of the initial fill are not counted.
    cm->addObserver(&counter);
    cm->updatePrinterProfiles();
    EXPECT_EQ(counter.total(), 0);

    // The automatic choice with no automatic entry offered: -1.
    printer.mediaProfile.clear();
    cm->updatePrinterProfiles();
    EXPECT_EQ(offeredPaths(), (std::vector<std::string>{adobe, srgb}));
    EXPECT_EQ(cm->getCurrentProfileIndex(), -1);
    // The index went from 0 to -1, which observers must hear about.
    EXPECT_GE(counter.seen[pid::ColorManagement_CurrentProfileIndex], 1);

    // A chosen path that is no longer offered: 0.
    ASSERT_TRUE(cm->changeCurrentProfileIndex(1));
    printer.paths = {adobe};
    cm->updatePrinterProfiles();
    EXPECT_EQ(cm->getCurrentProfileIndex(), 0);

    // A chosen path that the media now names is found as the automatic entry.
    printer.paths = {adobe, srgb};
    // The choice is Adobe RGB at index 0. The new offer is adobe (automatic), adobe, srgb, and the
    // search by path stops at the first of them, so the choice turns automatic.
    printer.mediaProfile = "AdobeRGB1998.icc";
    cm->updatePrinterProfiles();
    EXPECT_EQ(cm->getCurrentProfileIndex(), 0);
    EXPECT_TRUE(cm->currentProfileData()->getIsAuto());

    // An empty offer empties the list and keeps the number.
    ASSERT_TRUE(cm->changeCurrentProfileIndex(2));
    printer.paths.clear();
    cm->updatePrinterProfiles();
    EXPECT_TRUE(cm->getProfiles().empty());
    EXPECT_EQ(cm->getCurrentProfileIndex(), 2);
    EXPECT_EQ(cm->currentProfileData(), nullptr);
    EXPECT_EQ(cm->currentProfileFilePath(), "");
    // The counter is local to this test while cm belongs to the fixture and lives longer, so it
    // has to be taken off before it goes out of scope.
    cm->removeObserver(&counter);

    // Without a registered printer nothing is asked.
    printer.printers = 0;
    // Compared with the count before the update, because the earlier updates have already asked
    // the printer.
    const int asked = printer.asked;
    cm->updatePrinterProfiles();
    EXPECT_EQ(printer.asked, asked);
    // The list is still empty from the step above, so 0 is as much out of range as -1.
    EXPECT_FALSE(cm->changeCurrentProfileIndex(0));
    EXPECT_FALSE(cm->changeCurrentProfileIndex(-1));
}

TEST_F(ColorManagementTest, ThePrintersOwnProfileForTheMediaBecomesTheAutomaticEntry) {
    // Names a folder of printer profiles. Unlike the colord files, a missing variable or file here
    // fails the test and does not skip it.
    const char* emulator = std::getenv("MQT_EMULATOR_ICC_DIR");
    ASSERT_NE(emulator, nullptr);
    const fs::path glossy = fs::path(emulator) / "lx-q4" / "LXQ4_PhotoGloss_Photo.icc";
    ASSERT_TRUE(fs::exists(glossy));
    const fs::path copied = folder_ / glossy.filename();
    fs::copy_file(glossy, copied);
    // The glossy profile sits in the middle of the paths, so finding it as the current one shows
    // that the automatic copy at the front was chosen and not just the first path.
    printer.paths = {adobe, copied.string(), srgb};
    printer.mediaProfile = glossy.filename().string();
    // Going to the default asks the printer again and takes the automatic entry, so no separate
    // profile update is needed.
    cm->deserializeToDefault();
    EXPECT_EQ(cm->currentProfileFilePath(), copied.string());
    EXPECT_TRUE(cm->currentProfileData()->getIsAuto());
    EXPECT_EQ(cm->getMediaProfileFileName(), "LXQ4_PhotoGloss_Photo.icc");
    // Three files and the automatic copy of one of them.
    EXPECT_EQ(cm->getProfiles().size(), 4u);
    // Another media naming none of them: no automatic entry, no choice.
    printer.mediaProfile = "LXQ4_Matte_Photo.icc";
    cm->updatePrinterProfiles();
    EXPECT_EQ(cm->getProfiles().size(), 3u);
    EXPECT_EQ(cm->getCurrentProfileIndex(), -1);
}

TEST_F(ColorManagementTest, TheHRPControlAndTheProfileSwitchesFollowTheMode) {
    // Process-wide; TearDown takes it back.
    Environment::storeProcessLaunchAppType(LaunchAppType::RawDevelopmentHost);
    HRPImagesDouble images;
    // A second start replaces the missing image accessor from SetUp with one that reports
    // available images in use.
    cm->initializeAtStartup(&images, &printer, &settings);
    cm->setCurrentColorMode(mode(ColorModeID::ICCProfile));
    EXPECT_EQ(cm->hRPStateID(), StateID::Enabled);
    EXPECT_EQ(cm->getUsingHRPStateID(), SelectionStateID::On);
    EXPECT_TRUE(cm->getIsUsingBlackPointCompensationEnable());
    EXPECT_TRUE(cm->getIsEnableSoftProofing());
    cm->updateIsUsingBlackPointCompensation(true);
    EXPECT_TRUE(cm->useBlackCompensation());
    cm->updateLRPSetting(true, LRPSettingID::High);
    EXPECT_TRUE(cm->isLRP());
    // Leaving the ICC mode while HRP is in use needs the images again; staying in it does not. The
    // later check from driver matching covers the way back in.
    EXPECT_TRUE(cm->isNecessaryToAcquireImages(ColorModeID::DriverMatching));
    EXPECT_FALSE(cm->isNecessaryToAcquireImages(ColorModeID::ICCProfile));

    cm->setCurrentColorMode(mode(ColorModeID::DriverMatching));
    EXPECT_EQ(cm->hRPStateID(), StateID::Disabled);
    // The effective value depends on the mode while the stored choice does not, so returning to
    // the ICC mode can bring the user's setting back.
    EXPECT_FALSE(cm->useBlackCompensation());
    EXPECT_TRUE(cm->getIsUsingBlackPointCompensation()); // the user's choice stays
    EXPECT_FALSE(cm->isLRP());
    EXPECT_TRUE(cm->isNecessaryToAcquireImages(ColorModeID::ICCProfile));

    // Switching HRP on for all images turns LRP off and replaces the High chosen above with
    // Middle.
    cm->updateLRPSettingWithHRPAll(true);
    EXPECT_FALSE(cm->getCurrentIsLRP());
    EXPECT_EQ(cm->currentLRPSettingID(), LRPSettingID::Middle);

    // While a favourite is applied the mode cannot change from elsewhere.
    cm->preDeserializeFavorite();
    EXPECT_FALSE(cm->changeCurrentColorMode(mode(ColorModeID::ICCProfile)));
    EXPECT_FALSE(cm->isNecessaryToAcquireImages(ColorModeID::ICCProfile));
    cm->postDeserializeFavorite();
    EXPECT_TRUE(cm->changeCurrentColorMode(mode(ColorModeID::ICCProfile)));

    // No image able to take HDR print: hidden, and nothing to acquire again.
    auto plain = ColorManagement::create();
    plain->initializeAtStartup(nullptr, &printer, &settings);
    // The first mode is the ICC profile mode, so the control is hidden for want of images and not
    // because of the mode.
    plain->setCurrentColorMode(plain->getColorModes().front());
    EXPECT_EQ(plain->hRPStateID(), StateID::Hidden);
    EXPECT_FALSE(plain->isNecessaryToAcquireImages(ColorModeID::Grayscale));
}

TEST_F(ColorManagementTest, CopiesShareTheModesAndADeepCopyMakesTheAutomaticEntryOrdinary) {
    cm->setCurrentColorMode(mode(ColorModeID::ICCProfile));
    cm->updatePrinterProfiles();
    ASSERT_TRUE(cm->currentProfileData()->getIsAuto());
    // A deep copy makes new profile entries but points to the same mode object, so modes can be
    // compared by pointer across copies.
    const auto deep = ColorManagement::create(*cm);
    EXPECT_EQ(deep->getCurrentColorMode(), cm->getCurrentColorMode());
    ASSERT_EQ(deep->getProfiles().size(), 3u);
    EXPECT_NE(deep->getProfiles()[0], cm->getProfiles()[0]);
    // Only the flag is dropped: the entry stays at index 0 and is still the current one, as its
    // path shows.
    EXPECT_FALSE(deep->getProfiles()[0]->getIsAuto());
    EXPECT_EQ(deep->currentProfileFilePath(), srgb);
    const auto shallow = cm->clone();
    // clone shares the profile entries themselves, so the automatic flag stays.
    EXPECT_EQ(shallow->getProfiles(), cm->getProfiles());
    EXPECT_TRUE(shallow->currentProfileData()->getIsAuto());
    // The copies follow the same printer.
    printer.mediaProfile.clear();
    // Asking through the copy shows that it kept the printer: without a media profile the offer
    // shrinks from three entries to two.
    deep->updatePrinterProfiles();
    EXPECT_EQ(deep->getProfiles().size(), 2u);
}

// Builds a valid record for the ICC mode with black point compensation and soft proofing switched
// on. Tests then alter single fields. The intent is a plain number so that one the list does not
// hold can be passed as well.
favorite::FavoriteInfoData iccFavorite(const std::string& path, bool isAuto, int32_t intent) {
    favorite::FavoriteInfoData data;
    auto& c = data.colorManagement;
    c.currentColorMode.id = 0;
    c.currentColorMode.name = "ICC";
    c.currentProfile.isAuto = isAuto;
    c.currentProfile.filePath = path;
    c.currentProfile.fileName = fs::path(path).filename().string();
    c.currentMatchingMethod.id = intent;
    c.currentMatchingMethod.name = "intent";
    c.isUsingBlackPointCompensation = true;
    c.isSoftProofing = true;
    return data;
}

TEST_F(ColorManagementTest, AFavouriteWritesTheChoicesAndRestoresThem) {
    // Brings the object to the ICC mode with the printer's profiles loaded, so index 1 below is
    // the ordinary Adobe RGB entry.
    cm->deserializeToDefault();
    ASSERT_TRUE(cm->isCurrentColorModeIccProfile());
    ASSERT_TRUE(cm->changeCurrentProfileIndex(1));
    cm->updateCurrentMatchingMethodIndex(1);
    cm->updateIsUsingBlackPointCompensation(true);
    cm->changeIsSoftProofing(true);
    favorite::FavoriteInfoData saved;
    ASSERT_EQ(cm->serializeFavorite(saved, nullptr), MQTResult::Success);
    const auto& c = saved.colorManagement;
    EXPECT_EQ(c.currentColorMode.id, 0);
    EXPECT_EQ(c.currentProfile.filePath, adobe);
    EXPECT_FALSE(c.currentProfile.isAuto);
    // The record holds the intent's own id, not its position in the list; in this mode both are 1.
    EXPECT_EQ(c.currentMatchingMethod.id, 1);
    EXPECT_EQ(c.currentMatchingMethod.name, "IDS_MAIN_COLORMANAGEMENT_RELATIVECOLORMETRIC");
    EXPECT_TRUE(c.canUsingBlackPointCompensation && c.isUsingBlackPointCompensation);
    EXPECT_TRUE(c.canSoftProofing && c.isSoftProofing);
    // No image accessor was given in SetUp, so HRP can be neither allowed nor on.
    EXPECT_FALSE(c.canHRP || c.isHRP || c.isLRP);
    // The setting is written even though LRP itself is off.
    EXPECT_EQ(c.lrpSettingID, 2);

    // A second object with the default state, so that matching values can only come from the
    // record.
    auto restored = ColorManagement::create();
    restored->initializeAtStartup(nullptr, &printer, &settings);
    ASSERT_TRUE(restored->canDeserializeFavorite(saved));
    // The full sequence for applying a favourite: pre, deserialize, post. Without the last call
    // the mode would stay locked against changes.
    restored->preDeserializeFavorite();
    EXPECT_EQ(restored->deserializeFavorite(saved, nullptr), MQTResult::Success);
    restored->postDeserializeFavorite();
    EXPECT_EQ(restored->currentProfileFilePath(), adobe);
    EXPECT_EQ(restored->currentMatchingMethod(), RenderingIntent::RelativeColorimetric);
    EXPECT_TRUE(restored->useBlackCompensation());
    EXPECT_TRUE(restored->getIsSoftProofing());
}

TEST_F(ColorManagementTest, AFavouriteWhoseProfileFileWasDeletedFailsInIccAndFallsBackInDriver) {
    // The printer double still lists this path, so the failure below comes from the missing file
    // and not from the offer.
    ASSERT_TRUE(fs::remove(adobe));
    auto icc = iccFavorite(adobe, false, 0);
    EXPECT_EQ(cm->deserializeFavorite(icc, nullptr), MQTResult::FavoriteNotApplied);
    EXPECT_EQ(cm->getCurrentProfileIndex(), -1);
    EXPECT_EQ(cm->currentProfileData(), nullptr);
    // The profile the favourite named stays known for the print's message,
    // until a profile is chosen.
    EXPECT_EQ(cm->goneFavoriteProfilePath(), adobe);
    // Applied again to bring the remembered path back. This test tries three ways of clearing it:
    // choosing a profile, going to the default and applying a favourite in driver matching.
    ASSERT_EQ(cm->deserializeFavorite(icc, nullptr), MQTResult::FavoriteNotApplied);
    ASSERT_TRUE(cm->changeCurrentProfileIndex(0));
    EXPECT_EQ(cm->goneFavoriteProfilePath(), "");
    ASSERT_EQ(cm->deserializeFavorite(icc, nullptr), MQTResult::FavoriteNotApplied);
    cm->deserializeToDefault();
    EXPECT_EQ(cm->goneFavoriteProfilePath(), "");
    ASSERT_EQ(cm->deserializeFavorite(icc, nullptr), MQTResult::FavoriteNotApplied);

    auto driver = iccFavorite(adobe, false, 0);
    // Driver matching can do without the named profile, so the missing file leads to index 0 and
    // does not reject the favourite.
    driver.colorManagement.currentColorMode.id = 1;
    EXPECT_EQ(cm->deserializeFavorite(driver, nullptr),
              MQTResult::FavoriteSubstituted); // compensation not allowed there
    EXPECT_EQ(cm->getCurrentProfileIndex(), 0);
    EXPECT_FALSE(cm->getIsUsingBlackPointCompensation());
    EXPECT_FALSE(cm->getIsSoftProofing());
    EXPECT_EQ(cm->goneFavoriteProfilePath(), "");
    // Soft proofing is still set in the record, yet the result is now a plain success: of the two
    // switches only compensation counted as a substitution.
    driver.colorManagement.isUsingBlackPointCompensation = false;
    EXPECT_EQ(cm->deserializeFavorite(driver, nullptr), MQTResult::Success);

    // The automatic entry is restored without looking at the disk.
    EXPECT_EQ(cm->deserializeFavorite(iccFavorite("", true, 1), nullptr), MQTResult::Success);
    EXPECT_TRUE(cm->currentProfileData()->getIsAuto());
}

TEST_F(ColorManagementTest, FavouritesThatCannotBeAppliedAsSavedAnswerTenOrEleven) {
    // A record left as constructed is not valid and is refused as a whole.
    favorite::FavoriteInfoData invalid;
    EXPECT_FALSE(cm->canDeserializeFavorite(invalid));
    EXPECT_EQ(cm->deserializeFavorite(invalid, nullptr), MQTResult::FavoriteNotApplied);
    // The record is good here; the object refuses because it was never started with a printer.
    EXPECT_FALSE(ColorManagement::create()->canDeserializeFavorite(iccFavorite(srgb, false, 0)));

    // A mode that does not exist: the first mode, 11.
    auto unknownMode = iccFavorite(srgb, false, 0);
    unknownMode.colorManagement.currentColorMode.id = 7;
    EXPECT_EQ(cm->deserializeFavorite(unknownMode, nullptr), MQTResult::FavoriteSubstituted);
    EXPECT_TRUE(cm->isCurrentColorModeIccProfile());

    // An intent the list does not hold: index 0, 11.
    EXPECT_EQ(cm->deserializeFavorite(iccFavorite(srgb, false, 3), nullptr),
              MQTResult::FavoriteSubstituted);
    EXPECT_EQ(cm->getCurrentMatchingMethodIndex(), 0);

    // No profiles offered: 11, and the rest still restored.
    printer.paths.clear();
    EXPECT_EQ(cm->deserializeFavorite(iccFavorite(srgb, false, 1), nullptr),
              MQTResult::FavoriteSubstituted);
    EXPECT_EQ(cm->currentMatchingMethod(), RenderingIntent::RelativeColorimetric);
}

TEST_F(ColorManagementTest, ACollaboratingFavouriteReadsThePlainIntentsForPosterAndPro) {
    // With both intents on, driver matching lists photograph and saturation, whose ids are 2 and
    // 3, so the ids 0 and 1 stored below are not in the list as they stand.
    settings.posterIntent = settings.proIntent = true;
    auto collab = iccFavorite(srgb, false, 1);
    // The kind turns the translation on: plain intent 1 becomes saturation and 0 becomes
    // photograph, each the entry at the same position. The result is a success, not a
    // substitution.
    collab.kind = favorite::FavoriteInfoData::TypeCollabRelation;
    collab.colorManagement.currentColorMode.id = 1;
    EXPECT_TRUE(cm->canDeserializeFavorite(collab));
    EXPECT_EQ(cm->deserializeFavorite(collab, nullptr), MQTResult::Success);
    EXPECT_TRUE(cm->isCurrentColorModeDriverMatching());
    EXPECT_EQ(cm->currentMatchingMethod(), RenderingIntent::Saturation);
    collab.colorManagement.currentMatchingMethod.id = 0;
    EXPECT_EQ(cm->deserializeFavorite(collab, nullptr), MQTResult::Success);
    EXPECT_EQ(cm->currentMatchingMethod(), RenderingIntent::PerceptualPhotograph);
}

} // namespace
} // namespace qmk::model
