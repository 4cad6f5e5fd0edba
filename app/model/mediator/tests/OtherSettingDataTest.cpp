// The other settings and their model over a fresh standard store: the
// defaults and stored choices by type, a save read back by the next run,
// copies that leave the live settings alone, and the commit of a copy.
#include "qmk/mediator/OtherSettingData.h"
#include "qmk/color/DisplayColorMatchingInfo.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/OtherSettingWindowManager.h"

#include "StandardStoreTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace qmk::model {
namespace {

using namespace common::preferences_keys;

// Follows the other settings from the store into OtherSettings and OtherSettingData and back
// again. The recorder notes the announced property ids, which shows both what changed and what
// stayed silent. The start helpers create an object and load it from the current store, so values
// put in the store beforehand act like those of an earlier run. Later tests clone the live data,
// change the clone and commit its parts, comparing pointers to tell a copied object from a shared
// one.
class IdRecorder : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

using OtherSettingsStore = StandardStoreTest;

// create alone does not read the store; initializeAtStartup does, so a test must write its stored
// values before calling this.
std::shared_ptr<OtherSettings> startedSettings() {
    auto settings = OtherSettings::create();
    settings->initializeAtStartup();
    return settings;
}

TEST_F(OtherSettingsStore, AnEmptyStoreGivesTheRawHostAutomaticAndTheOtherHostsTheSystemSetting) {
    const auto settings = startedSettings();
    // The list position is not the stored type number: the default for this host is stored as "4"
    // but is found at index 0.
    EXPECT_EQ(settings->getCurrentMatchingTypeIndexRWL(), 0);
    EXPECT_EQ(settings->getCurrentMatchingTypeRWL(), DisplayColorMatchingType::Auto);
    for (int32_t index :
         {settings->getCurrentMatchingTypeIndexPS(), settings->getCurrentMatchingTypeIndexPSE(),
          settings->getCurrentMatchingTypeIndexPSLR(),
          settings->getCurrentMatchingTypeIndexMQT()}) {
        EXPECT_EQ(index, 2);
    }
    EXPECT_TRUE(settings->getIsReflectColorAdjustInPreview());
    EXPECT_TRUE(settings->getIsTargetOfCurrentImage());
    EXPECT_TRUE(settings->getUseOnlyApplyPreview());
    EXPECT_EQ(settings->getLanguages().size(), 10u);
    EXPECT_EQ(settings->getCurrentLanguageType(), LanguageType::English);
    EXPECT_EQ(settings->getPSColorMatchings().front()->getName(), "IDS_OTHERSETTINGS_SRGB");
}

// Stored numbers are looked up as types in each host's own list. Type 3 is at index 3 for PS but
// at index 4 for RWL, whose list is ordered differently. A type missing from the list leaves the
// host at its default, index 2 for MQT.
TEST_F(OtherSettingsStore, AStoredTypeSelectsByTypeAndAnUnknownOneKeepsTheDefault) {
    store().setValue(KEY_PS_MATCHING_TYPE, "3");
    store().setValue(KEY_RWL_MATCHING_TYPE, "3");
    store().setValue(KEY_MQT_MATCHING_TYPE, "4"); // not in the program's own list
    store().setValue(KEY_LANGUAGE, "11");         // no such language
    const auto settings = startedSettings();
    EXPECT_EQ(settings->getCurrentMatchingTypeIndexPS(), 3);
    EXPECT_EQ(settings->getCurrentMatchingTypeIndexRWL(), 4);
    EXPECT_EQ(settings->getCurrentMatchingTypeIndexMQT(), 2);
    EXPECT_EQ(settings->getCurrentLanguageType(), LanguageType::English);
}

TEST_F(OtherSettingsStore, ASaveIsWhatTheNextRunReads) {
    auto settings = startedSettings();
    settings->setIsShowPrintableArea(true);
    settings->setIsReflectColorAdjustInPreview(false);
    settings->setCurrentLanguageType(LanguageType::German);
    settings->setCurrentMatchingTypeRWL(DisplayColorMatchingType::AdobeRGB);
    settings->setCurrentMatchingTypePSLR(DisplayColorMatchingType::MonitorProfile);
    settings->setSelectedPSLRMonitorProfilePath("/profiles/display.icc");
    settings->setUseSlotSizeSettingsLaunchOtherApp(true);
    EXPECT_EQ(settings->save(), MQTResult::Success);
    // Comes after the save, so the settings made next can only know these values from what was
    // stored.
    restart();

    const auto next = startedSettings();
    EXPECT_TRUE(next->getIsShowPrintableArea());
    EXPECT_FALSE(next->getIsReflectColorAdjustInPreview());
    EXPECT_EQ(next->getCurrentLanguageType(), LanguageType::German);
    EXPECT_EQ(next->getCurrentMatchingTypeRWL(), DisplayColorMatchingType::AdobeRGB);
    EXPECT_EQ(next->getCurrentMatchingTypePSLR(), DisplayColorMatchingType::MonitorProfile);
    EXPECT_EQ(next->getSelectedPSLRMonitorProfilePath(), "/profiles/display.icc");
    EXPECT_TRUE(next->getUseSlotSizeSettingsLaunchOtherApp());

    // Brings the loaded object back to the registered defaults, not to the values it read at its
    // start.
    next->toDefault();
    EXPECT_FALSE(next->getIsShowPrintableArea());
    EXPECT_EQ(next->getCurrentMatchingTypeRWL(), DisplayColorMatchingType::Auto);
    EXPECT_EQ(next->getSelectedPSLRMonitorProfilePath(), "");
}

TEST_F(OtherSettingsStore, AnIdenticalCopyAnnouncesOnlyTheSixLists) {
    const auto live = startedSettings();
    // The first assignment makes the two equal before anyone listens, so the recorder sees only
    // the second, which changes no value.
    auto copy = OtherSettings::create();
    *copy = *live;
    IdRecorder recorder;
    copy->addObserver(&recorder);
    *copy = *live;
    copy->removeObserver(&recorder);
    // Sorted because the order of the announcements is not part of the rule. The expected ids must
    // therefore be in ascending order as well.
    std::sort(recorder.ids.begin(), recorder.ids.end());
    EXPECT_EQ(recorder.ids,
              (std::vector<PropertyId>{
                  pid::OtherSettings_RWLcolorMatchings, pid::OtherSettings_Languages,
                  pid::OtherSettings_MQTColorMatchings, pid::OtherSettings_PSColorMatchings,
                  pid::OtherSettings_PSEColorMatchings, pid::OtherSettings_PSLRColorMatchings}));
}

TEST_F(OtherSettingsStore, TypedGettersRefuseAnIndexOutsideTheList) {
    const auto settings = startedSettings();
    // The index setter accepts any number, here 7 and then -1. The range is checked only when the
    // typed getter turns the index into an entry.
    settings->setCurrentMatchingTypeIndexPS(7);
    EXPECT_THROW(settings->getCurrentMatchingTypePS(), std::out_of_range);
    settings->setCurrentLanguageIndex(-1);
    EXPECT_THROW(settings->getCurrentLanguageType(), std::out_of_range);
}

std::shared_ptr<OtherSettingData> startedData() {
    auto data = OtherSettingData::create();
    data->initializeAtStartup(nullptr);
    return data;
}

// The number 5 is cast to a host type that none of the known cases match. The matching type then
// falls back to SRGB and the profile path to the PS one, while Marquetta reads its own values. The
// values set beforehand differ from both fallbacks, so a mix-up would show.
TEST_F(OtherSettingsStore, AHostOutsideTheKnownOnesReadsSRGBAndThePhotoshopProfile) {
    const auto data = startedData();
    auto settings = data->getOtherSettings();
    settings->setCurrentMatchingTypeMQT(DisplayColorMatchingType::AdobeRGB);
    settings->setSelectedPSMonitorProfilePath("/ps.icc");
    settings->setSelectedMQTMonitorProfilePath("/mqt.icc");
    EXPECT_EQ(data->currentMatchingType(static_cast<PluginAppType>(5)),
              DisplayColorMatchingType::SRGB);
    EXPECT_EQ(data->selectMonitorProfilePath(static_cast<PluginAppType>(5)), "/ps.icc");
    EXPECT_EQ(data->currentMatchingType(PluginAppType::Marquetta),
              DisplayColorMatchingType::AdobeRGB);
    EXPECT_EQ(data->selectMonitorProfilePath(PluginAppType::Marquetta), "/mqt.icc");
    EXPECT_EQ(data->getMarginOfSlots_100mm(), 1000);
}

TEST_F(OtherSettingsStore, ChangesToACopyLeaveTheLiveDataAlone) {
    const auto live = startedData();
    const auto copy = live->cloneOtherSettingData();
    // Both parts must be separate objects. If the clone shared one, the changes below would reach
    // the live data at once.
    ASSERT_NE(copy->getOtherSettings(), live->getOtherSettings());
    ASSERT_NE(copy->getConfiguration(), live->getConfiguration());
    copy->getOtherSettings()->setIsShowPrintableArea(true);
    copy->getOtherSettings()->setCurrentMatchingTypePS(DisplayColorMatchingType::SRGB);
    copy->getConfiguration()->setIsPrintTopQuality(true);
    EXPECT_FALSE(live->getIsShowPrintableArea());
    // The copy was set to SRGB, so the default still found here shows that the live settings kept
    // their own value.
    EXPECT_EQ(live->currentMatchingTypePS(), DisplayColorMatchingType::OSSettings);
    EXPECT_FALSE(live->useFinestQuality());
    EXPECT_TRUE(copy->getIsShowPrintableArea());
}

TEST_F(OtherSettingsStore, CommittingACopysPartsSavesThemAndTakesTheObjectsThemselves) {
    const auto live = startedData();
    const auto copy = live->cloneOtherSettingData();
    IdRecorder recorder;
    live->addObserver(&recorder);
    // An equal copy is still taken and announced.
    EXPECT_EQ(live->updateOtherSettings(copy->getOtherSettings()), MQTResult::Success);
    // Taking over the settings gives exactly one announcement, for the part as a whole and not for
    // values inside it.
    EXPECT_EQ(recorder.ids, (std::vector<PropertyId>{pid::OtherSettingData_OtherSettings}));
    // The live data now holds the very object of the copy, so from here on a change made through
    // either one is seen by both.
    EXPECT_EQ(live->getOtherSettings(), copy->getOtherSettings());

    copy->getConfiguration()->setIsPrintTopQuality(true);
    EXPECT_EQ(live->updateConfiguration(copy->getConfiguration()), MQTResult::Success);
    EXPECT_EQ(live->getConfiguration(), copy->getConfiguration());
    // The commit has also written to the store; no separate save is called here.
    EXPECT_TRUE(store().getBoolValue(KEY_PRINT_TOP_QUALITY));

    // Emptied so that only announcements from the two refused calls could appear. A null part is
    // answered with InvalidParameter, announces nothing and leaves the current part in place.
    recorder.ids.clear();
    EXPECT_EQ(live->updateConfiguration(nullptr), MQTResult::InvalidParameter);
    EXPECT_EQ(live->updateOtherSettings(nullptr), MQTResult::InvalidParameter);
    EXPECT_TRUE(recorder.ids.empty());
    EXPECT_NE(live->getConfiguration(), nullptr);
    // The recorder was declared after the live data and is destroyed first, so it must not stay
    // registered.
    live->removeObserver(&recorder);
}

TEST(OtherSettingWindowManager, OffersTheOutputMethodOnceMade) {
    EXPECT_TRUE(OtherSettingWindowManager::create()->getCanOutputMethod());
}

} // namespace
} // namespace qmk::model
