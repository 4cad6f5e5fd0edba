/*
 * Checks where PatternPrintSettings takes its values from (creation, registered defaults, stored
 * preferences and setters) and what it writes back. The fixture empties the process-wide
 * preference registry and registers a fresh store there; the settings find that store without
 * being handed it, while the tests reach it through store_. A test that needs stored values writes
 * them first, then creates the settings, loads and compares. One test at the end does without the
 * fixture to cover an empty registry.
 */
#include "qmk/layoutgen/PatternPrintSettings.h"

#include "qmk/common/Preferences.h"
#include "qmk/layoutgen/LayoutGenPropertyIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace qmk::model {
namespace {

using common::Preferences;

class PatternPrintPreferences : public ::testing::Test {
protected:
    // The registry is reset before initialize so that nothing registered by an earlier test is
    // left, and the folder carries the test's name so that the tests of this fixture do not share
    // stored files.
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::string(std::getenv("HOME")) + "/layoutgen-prefs-" + info->name();
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Preferences::resetRegistryForTesting();
        Preferences::initialize(folder_, "Standard");
        store_ = Preferences::registerAndLoadStandard(PatternPrintSettings::preferenceDefaults());
        ASSERT_NE(store_, nullptr);
    }
    // The registry drops its stores first, and only then is the folder they were set up with
    // deleted.
    void TearDown() override {
        Preferences::resetRegistryForTesting();
        std::filesystem::remove_all(folder_);
    }
    std::string folder_;
    // Never deleted here; SetUp fetches it anew for each test after resetting the registry.
    Preferences* store_ = nullptr;
};

// Keeps the ids in the order they were announced, so a test can check both which property changed
// and how often.
class Recorder : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

TEST_F(PatternPrintPreferences, CreationBuildsTheListsAndTakesTheDefaults) {
    auto s = PatternPrintSettings::create();
    ASSERT_EQ(s->getColorBalanceTypes().size(), 7u);
    EXPECT_EQ(s->getColorBalanceTypes()[0]->getName(), "IDS_PATTERNPRINT_COLOR_ALLDIRECTIONS");
    ASSERT_EQ(s->getPatternSizes().size(), 3u);
    EXPECT_EQ(s->getPatternSizes()[0]->getId(), PatternPrintPatternLarge);
    EXPECT_EQ(s->getParameterSizes()[2]->getId(), PatternPrintParameterSmall);
    // Creation alone starts with brightness and contrast. The registered default is colour
    // balance, which shows only after a load or a full reset.
    EXPECT_EQ(s->getCorrectionType(), PatternPrintCorrectionBrightnessContrast);
    EXPECT_EQ(s->getColorBalanceType()->getId(), PatternPrintColorBalanceAll);
    EXPECT_EQ(s->getPatternSize()->getId(), PatternPrintPatternSmall);
    EXPECT_EQ(s->getParameterSize()->getId(), PatternPrintParameterMedium);
}

TEST_F(PatternPrintPreferences, StoredValuesOutOfRangeFallBackToTheDefaults) {
    struct Case {
        const char* correction;
        const char* balance;
        const char* pattern;
        const char* parameter;
        PatternPrintCorrectionTypeID expectedCorrection;
        PatternPrintColorBalanceTypeID expectedBalance;
        PatternPrintPatternSizeID expectedPattern;
        PatternPrintParameterSizeID expectedParameter;
    };
    // The first row is in range throughout: balance 3 is yellow, pattern 2 large, parameter 0
    // small. The second goes past the upper ends (5, 3 and 9) and below the lowest balance, since
    // balances run from 1 to 7. The third takes -1 and 8. Each value falls back by itself, without
    // touching the other settings.
    const Case cases[] = {
        {"1", "3", "2", "0", PatternPrintCorrectionBrightnessContrast,
         PatternPrintColorBalanceYellow, PatternPrintPatternLarge, PatternPrintParameterSmall},
        {"5", "0", "3", "9", PatternPrintCorrectionColorBalance, PatternPrintColorBalanceAll,
         PatternPrintPatternSmall, PatternPrintParameterMedium},
        {"-1", "8", "-1", "x", PatternPrintCorrectionColorBalance, PatternPrintColorBalanceAll,
         PatternPrintPatternSmall, PatternPrintParameterSmall},
    };
    for (const Case& c : cases) {
        store_->setValue("PatternPrintCorrectionType", std::string(c.correction));
        store_->setValue("PatternPrintColorBalanceType", std::string(c.balance));
        store_->setValue("PatternPrintPatternSize", std::string(c.pattern));
        store_->setValue("PatternPrintParameterSize", std::string(c.parameter));
        store_->setValue("PatternPrintPaperSizeID", std::string("iso_a3_297x420mm"));
        // New settings for each case, so a value left from the case before cannot pass for a
        // fallback.
        auto s = PatternPrintSettings::create();
        s->loadFromPreferences();
        SCOPED_TRACE(c.balance);
        EXPECT_EQ(s->getCorrectionType(), c.expectedCorrection);
        EXPECT_EQ(s->getColorBalanceType()->getId(), c.expectedBalance);
        EXPECT_EQ(s->getPatternSize()->getId(), c.expectedPattern);
        // A value that is not a number reads as 0, which is in range.
        EXPECT_EQ(s->getParameterSize()->getId(), c.expectedParameter);
        EXPECT_EQ(s->getSavedPaperSizeId(), "iso_a3_297x420mm");
    }
}

TEST_F(PatternPrintPreferences, ResetTakesTheRegisteredDefaults) {
    store_->setValue("PatternPrintCorrectionType", 1);
    store_->setValue("PatternPrintColorBalanceType", 5);
    store_->setValue("PatternPrintPatternSize", 2);
    store_->setValue("PatternPrintParameterSize", 2);
    store_->setValue("PatternPrintPaperSizeID", std::string("iso_a3_297x420mm"));
    auto s = PatternPrintSettings::create();
    s->loadFromPreferences();
    // With false the correction type loaded from the stored 1 stays; only true puts it back to the
    // registered default as well.
    s->reset(false);
    EXPECT_EQ(s->getCorrectionType(), PatternPrintCorrectionBrightnessContrast);
    s->reset(true);
    EXPECT_EQ(s->getCorrectionType(), PatternPrintCorrectionColorBalance);
    EXPECT_EQ(s->getColorBalanceType()->getId(), PatternPrintColorBalanceAll);
    EXPECT_EQ(s->getPatternSize()->getId(), PatternPrintPatternSmall);
    EXPECT_EQ(s->getParameterSize()->getId(), PatternPrintParameterMedium);
    EXPECT_EQ(s->getSavedPaperSizeId(), "");
}

TEST_F(PatternPrintPreferences, SavingWritesTheFiveKeys) {
    auto s = PatternPrintSettings::create();
    s->setCorrectionType(PatternPrintCorrectionColorBalance);
    s->setColorBalanceTypeID(PatternPrintColorBalanceMagenta);
    s->setPatternSizeID(PatternPrintPatternLarge);
    s->setParameterSizeID(PatternPrintParameterSmall);
    s->setSavedPaperSizeId("na_letter_8.5x11in");
    s->saveToPreferences();
    // The ids are stored as their plain numbers, so renumbering an enumerator would change the
    // meaning of preferences already saved.
    EXPECT_EQ(store_->getIntValue("PatternPrintCorrectionType"), 0);
    EXPECT_EQ(store_->getIntValue("PatternPrintColorBalanceType"), 7);
    EXPECT_EQ(store_->getIntValue("PatternPrintPatternSize"), 2);
    EXPECT_EQ(store_->getIntValue("PatternPrintParameterSize"), 0);
    EXPECT_EQ(store_->getStringValue("PatternPrintPaperSizeID"), "na_letter_8.5x11in");
    // A second object reads the store back, which shows that loading understands what saving
    // wrote.
    auto loaded = PatternPrintSettings::create();
    loaded->loadFromPreferences();
    EXPECT_EQ(loaded->getColorBalanceType()->getId(), PatternPrintColorBalanceMagenta);
}

TEST_F(PatternPrintPreferences, UnknownIdClearsTheItemAndThePaperIdIsNeverAnnounced) {
    auto s = PatternPrintSettings::create();
    Recorder recorder;
    s->addObserver(&recorder);
    // No pattern size has the id 9, so the current item becomes null instead of keeping the old
    // one, and this is still announced once. Readers of getPatternSize have to expect null.
    s->setPatternSizeID(static_cast<PatternPrintPatternSizeID>(9));
    EXPECT_FALSE(s->getPatternSize());
    ASSERT_EQ(recorder.ids.size(), 1u);
    EXPECT_EQ(recorder.ids[0], pid::PatternPrintSettings_PatternSize);
    // Pins the number of the id, so that adding or moving property ids cannot shift it unnoticed.
    EXPECT_EQ(static_cast<int>(recorder.ids[0]), 558);
    s->setSavedPaperSizeId("iso_a4_210x297mm");
    EXPECT_EQ(recorder.ids.size(), 1u);
    // The recorder is registered by address and is destroyed before the settings, so it has to be
    // taken off first.
    s->removeObserver(&recorder);
}

TEST_F(PatternPrintPreferences, CloneSharesTheItemObjects) {
    auto s = PatternPrintSettings::create();
    s->setParameterSizeID(PatternPrintParameterLarge);
    auto copy = s->clone();
    // These compare pointers, not contents: the clone refers to the same item objects, so a change
    // to an item would show in both.
    EXPECT_EQ(copy->getParameterSize(), s->getParameterSize());
    EXPECT_EQ(copy->getColorBalanceTypes(), s->getColorBalanceTypes());
    EXPECT_EQ(copy->getPatternSize(), s->getPatternSize());
    EXPECT_TRUE(copy->isContrast());
}

} // namespace
} // namespace qmk::model

namespace qmk::model {
namespace {

// Not a TEST_F, because the fixture would register a store. With an empty registry, loading still
// moves the correction type from its value at creation to the colour balance default, and saving
// has to return quietly.
TEST(PatternPrintSettingsWithoutPreferences, TakesTheDefaultsAndSavesNothing) {
    common::Preferences::resetRegistryForTesting();
    auto s = PatternPrintSettings::create();
    s->loadFromPreferences();
    EXPECT_EQ(s->getCorrectionType(), PatternPrintCorrectionColorBalance);
    EXPECT_EQ(s->getColorBalanceType()->getId(), PatternPrintColorBalanceAll);
    EXPECT_EQ(s->getParameterSize()->getId(), PatternPrintParameterMedium);
    EXPECT_NO_THROW(s->saveToPreferences());
}

} // namespace
} // namespace qmk::model
