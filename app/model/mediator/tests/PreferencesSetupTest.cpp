// The standard store in a fresh configuration folder per test: the first run,
// the version and first-boot rules over stored files, the computed defaults,
// the confirm-dialog flags and the two bridges over a print setting double.
#include "qmk/mediator/PreferencesSetup.h"

#include "qmk/base/XmlRead.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/IPreferencesModel.h"
#include "qmk/mediator/IPrintSettingPreferences.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/userdata/UserDataPath.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;
using common::Preferences;
using namespace common::preferences_keys;

// Records every call with its value, in order.
class RecordingPrintSetting : public IPrintSettingPreferences {
public:
    // Read by the code under test and flipped between passes of a test. Reading it leaves no trace
    // in calls.
    bool rollPaper = false;
    // Name and value as text. Booleans arrive through record's int parameter, so true is kept as
    // "1" and false as "0", while the data name is kept as given.
    std::vector<std::pair<std::string, std::string>> calls;

    bool hasRollPaper() const override { return rollPaper; }
    void changeMarginBorderlessLevel(int level) override { record("level", level); }
    void changeUseFinestPrintQuality(bool v) override { record("finest", v); }
    void changePrintHeadWay(bool v) override { record("oneWay", v); }
    void setIsUseEasyPrintSettings(bool v) override { record("easy", v); }
    void setSaveInJobBox(bool v) override { record("jobBox", v); }
    void setBoxNumber(int32_t v) override { record("box", v); }
    void setSavedDataName(std::string v) override { calls.emplace_back("name", v); }
    void setPrintAfterCompleteReception(bool v) override { record("reception", v); }
    void setPrintAfterCreatingDataByPage(bool v) override { record("byPage", v); }
    void setCollate(bool v) override { record("collate", v); }

private:
    void record(const char* what, int value) { calls.emplace_back(what, std::to_string(value)); }
};

// Holds the print setting without owning it, so the setting must outlive the model. A null pointer
// is allowed and stands for a model that has no print setting.
class ModelWithPrintSetting : public IPreferencesModel {
public:
    explicit ModelWithPrintSetting(IPrintSettingPreferences* setting)
        : setting_(setting) {}
    IPrintSettingPreferences* printSettingPreferences() const override { return setting_; }

private:
    IPrintSettingPreferences* setting_;
};

class PreferencesSetupTest : public ::testing::Test {
protected:
    // The environment is switched before the reset and before a test calls setUp, so the store is
    // looked for under the new folder and not in the user's own configuration.
    void SetUp() override {
        folder_ = qmk::testing::makeTestFolder();
        // The text is copied because a later setenv can invalidate the pointer getenv returned. An
        // unset variable is kept as empty text, since a string must not be built from a null
        // pointer.
        savedConfig_ = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        reset();
    }
    // The model state is dropped before the folder goes away. LC_ALL gets a fixed value here
    // because the locale test changes it, and a leftover locale would alter the unit default in
    // later tests.
    void TearDown() override {
        reset();
        ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        fs::remove_all(folder_);
    }
    // Clears the process-wide state behind the store, the bridges and the data path. Tests that
    // loop over cases call it before each setUp, since a second setUp without it throws.
    static void reset() {
        Preferences::resetRegistryForTesting();
        PreferencesEntry::resetForTesting();
        UserDataPath::resetForTesting();
    }

    // Spells out where the store is expected, so the tests also pin its location. The last test
    // compares it with the path the store itself reports.
    fs::path storeFile() const { return folder_ / "config" / "marquetta" / "Preferences.xml"; }

    // Keys and values go into the XML unescaped: a key must be a valid element name, and a value
    // must not contain a less-than sign or an ampersand.
    void writeStore(const std::vector<std::pair<std::string, std::string>>& values) const {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preferences>";
        for (const auto& [key, value] : values) {
            xml += "<" + key + ">" + value + "</" + key + ">";
        }
        writeRaw(xml + "</Preferences>\n");
    }
    // Takes any bytes, so damaged files can be written too. The folder has to be made first, as
    // nothing has created it in a fresh test.
    void writeRaw(const std::string& content) const {
        fs::create_directories(storeFile().parent_path());
        qmk::testing::writeFile(storeFile().string(), content);
    }

    // Looks the store up on every call, so it follows a reset followed by a new setUp. Call it
    // only after setUp, as the result is dereferenced unchecked.
    static Preferences& store() { return *Preferences::getStandard(); }

    fs::path folder_;
    std::string savedConfig_;
};

TEST_F(PreferencesSetupTest, AFirstRunHasTheDefaultsInOrderTheCurrentVersionAndTheFirstBootMark) {
    PreferencesSetup::setUp(LanguageType::German);

    EXPECT_EQ(store().getStringValue(KEY_PREFERENCES_VERSION), "1.6.0");
    EXPECT_TRUE(store().isFirstBoot());
    const auto values = store().makeValues();
    // Asserts instead of expecting, because front and back on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(values.size(), 72u);
    EXPECT_EQ(values.front().first, "PreferencesVersion");
    EXPECT_EQ(values.back(),
              std::make_pair(std::string("RegisteredLayoutAddNewPages"), std::string("false")));
    // Every other key must hold exactly its default. The version is left out and checked by its
    // literal value above.
    for (const auto& [key, value] : values) {
        if (key != KEY_PREFERENCES_VERSION) {
            EXPECT_EQ(value, store().getStringValue(key, true)) << key;
        }
    }
    EXPECT_EQ(store().getStringValue(KEY_MAIN_WINDOW_LAYOUT), "3");
    EXPECT_EQ(store().getStringValue(KEY_SLOT_ARRANGEMENT_MARGIN), "1270");
    EXPECT_EQ(store().getStringValue(KEY_PRIVACY_POLICY_CONFIRMED_VERSION), "Initial");
    EXPECT_EQ(store().getStringValue(KEY_LANGUAGE), "4");

    // Nothing is written until the application saves its stores.
    EXPECT_FALSE(fs::exists(storeFile()));
    Preferences::saveAll();
    const std::string saved = qmk::testing::readFile(storeFile().string());
    EXPECT_NE(saved.find("<PreferencesVersion>1.6.0</PreferencesVersion>"), std::string::npos);
}

// Stored values survive for version 1.6.0 and the older 1.5.0, and are dropped for newer versions
// and for text without three numeric parts, such as 1.6. A kept store still counts as a first boot
// when its version is older, or when the policy is unconfirmed while the survey is not disabled.
TEST_F(PreferencesSetupTest, TheStoredVersionDecidesWhatIsKeptAndWhetherThisIsAFirstBoot) {
    struct Case {
        const char* version;
        const char* confirmed;
        const char* surveyDisabled;
        bool kept;
        bool firstBoot;
    };
    // The second and third rows differ only in the survey flag: with "Initial" confirmed, "false"
    // gives a first boot and "true" does not. The fourth shows that an old version is a first boot
    // although its values are kept.
    const Case cases[] = {
        {"1.6.0", "1.6.0", "false", true, false},  {"1.6.0", "Initial", "false", true, true},
        {"1.6.0", "Initial", "true", true, false}, {"1.5.0", "1.6.0", "false", true, true},
        {"1.6.1", "1.6.0", "false", false, true},  {"2.0.0", "1.6.0", "false", false, true},
        {"1.6", "1.6.0", "false", false, true},    {"new", "1.6.0", "false", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version + std::string(" ") + c.confirmed + " " + c.surveyDisabled);
        reset();
        writeStore({{KEY_PREFERENCES_VERSION, c.version},
                    {KEY_PRIVACY_POLICY_CONFIRMED_VERSION, c.confirmed},
                    {KEY_DISABLE_USAGE_SURVEY, c.surveyDisabled},
                    {KEY_BOX_NUMBER, "7"}});
        PreferencesSetup::setUp(LanguageType::English);

        EXPECT_EQ(store().getStringValue(KEY_PREFERENCES_VERSION), "1.6.0");
        // 7 differs from the default of 1, so the box number tells a kept store from a discarded
        // one.
        EXPECT_EQ(store().getStringValue(KEY_BOX_NUMBER), c.kept ? "7" : "1");
        EXPECT_EQ(store().getStringValue(KEY_PRIVACY_POLICY_CONFIRMED_VERSION),
                  c.kept ? c.confirmed : "Initial");
        EXPECT_EQ(store().isFirstBoot(), c.firstBoot);
    }
}

TEST_F(PreferencesSetupTest, ADamagedOrOversizedStoreGivesTheDefaultsAndAFirstRun) {
    // The text breaks off inside a closing tag, after a complete BoxNumber of 7. Finding 1
    // afterwards shows that values read before the break are not used either.
    const std::string truncated =
        "<?xml version=\"1.0\"?>\n<Preferences><PreferencesVersion>1.6.0</PreferencesVersion>"
        "<BoxNumber>7</BoxNumber><PrivacyPolicyConfirmedVersion>1.6.0</Priva";
    std::string oversized = "<?xml version=\"1.0\"?>\n<Preferences><BoxNumber>7</BoxNumber><X>";
    // The filler alone is as long as the limit, so with the tags around it the document exceeds it
    // whatever the limit is. The XML is otherwise well formed, leaving size as the only reason to
    // refuse it.
    oversized.append(qmk::base::xml::kMaxDocumentBytes, 'x');
    oversized += "</X></Preferences>";
    const std::string* contents[] = {&truncated, &oversized};
    for (const std::string* content : contents) {
        reset();
        writeRaw(*content);
        EXPECT_NO_THROW(PreferencesSetup::setUp(LanguageType::English));
        EXPECT_EQ(store().getStringValue(KEY_BOX_NUMBER), "1");
        EXPECT_EQ(store().getStringValue(KEY_PREFERENCES_VERSION), "1.6.0");
        EXPECT_TRUE(store().isFirstBoot());
    }
}

// The language stays at 10 for Brazilian Portuguese while the locale changes, which shows the two
// defaults are independent. LC_ALL must be set before setUp, because the defaults are computed
// there.
TEST_F(PreferencesSetupTest, TheUnitDefaultFollowsTheLocaleAndTheLanguageDefaultTheGivenType) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "1"}, {"ja_JP.UTF-8", "1"}, {"en_US.UTF-8", "2"}};
    for (const auto& [locale, unit] : cases) {
        SCOPED_TRACE(locale);
        reset();
        ::setenv("LC_ALL", locale, 1);
        PreferencesSetup::setUp(LanguageType::PortugueseBrazil);
        EXPECT_EQ(store().getStringValue(KEY_UNIT_TYPE), unit);
        EXPECT_EQ(store().getStringValue(KEY_LANGUAGE), "10");
    }
}

TEST_F(PreferencesSetupTest, OneConfirmFlagOffHidesTheChoiceUntilTheFlagsAreReset) {
    PreferencesSetup::setUp(LanguageType::English);
    EXPECT_TRUE(PreferencesSetup::showsAllConfirmDialogs());
    // Each pass turns off a single flag, so each one is shown to be enough by itself. The reset at
    // the end of a pass also restores the all-on state the next pass starts from.
    for (const char* flag :
         {KEY_SHOW_CONFIRM_FIRSTSTEP_WINDOW, KEY_SHOW_CONFIRM_NOT_CHECK_PRINT_IMAGE_WINDOW,
          KEY_SHOW_CONFIRM_REGISTERED_LAYOUT_APPLY}) {
        SCOPED_TRACE(flag);
        store().setValue(flag, false);
        EXPECT_FALSE(PreferencesSetup::showsAllConfirmDialogs());
        PreferencesSetup::resetAllShowConfirmDialogFlags();
        EXPECT_TRUE(PreferencesSetup::showsAllConfirmDialogs());
        EXPECT_EQ(store().getStringValue(flag), "true");
    }
}

TEST_F(PreferencesSetupTest, ThePreviewTypeGoesBackToZeroOnlyWithoutRollPaper) {
    PreferencesSetup::setUp(LanguageType::English);
    RecordingPrintSetting setting;
    ModelWithPrintSetting model(&setting);
    for (bool rollPaper : {true, false}) {
        SCOPED_TRACE(rollPaper);
        setting.rollPaper = rollPaper;
        // Set again in each pass so that both start from 1: with roll paper it stays 1, without it
        // becomes 0.
        store().setValue(KEY_PREVIEW_TYPE, 1);
        PreferencesEntry::resolvePreferencesFrom(model);
        EXPECT_EQ(store().getIntValue(KEY_PREVIEW_TYPE), rollPaper ? 1 : 0);
    }
    // Resolving changes the store only; no setter of the print setting may be called in either
    // pass.
    EXPECT_TRUE(setting.calls.empty());
}

TEST_F(PreferencesSetupTest, TheStoredPrintPreferencesReachThePrintSettingInOrder) {
    RecordingPrintSetting setting;
    ModelWithPrintSetting model(&setting);
    PreferencesEntry::applyPreferencesTo(model);
    EXPECT_TRUE(setting.calls.empty()) << "nothing is applied before the store is set up";

    PreferencesSetup::setUp(LanguageType::English);
    // Text that is not a number: the level is expected to arrive as 0, not to throw or to be
    // skipped.
    store().setValue(KEY_MARGIN_BORDERLESS_LEVEL, "two");
    store().setValue(KEY_PRINT_ONEWAY, true);
    store().setValue(KEY_BOX_NUMBER, 12);
    store().setValue(KEY_SAVED_DATA_NAME, "Proofs");
    store().setValue(KEY_PRINT_COLLATE, false);
    PreferencesEntry::applyPreferencesTo(model);
    // Five of the zeros (finest, easy, jobBox, reception and byPage) are the store's defaults, as
    // the test never sets those keys. The comparison covers order and count, so a moved, missing
    // or repeated call fails.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"level", "0"}, {"finest", "0"},    {"oneWay", "1"},    {"easy", "0"},   {"jobBox", "0"},
        {"box", "12"},  {"name", "Proofs"}, {"reception", "0"}, {"byPage", "0"}, {"collate", "0"}};
    EXPECT_EQ(setting.calls, expected);

    // Without a print setting, both bridges must return quietly even though the store is set up by
    // now.
    ModelWithPrintSetting withoutSetting(nullptr);
    EXPECT_NO_THROW(PreferencesEntry::applyPreferencesTo(withoutSetting));
    EXPECT_NO_THROW(PreferencesEntry::resolvePreferencesFrom(withoutSetting));
}

// The second call uses another folder and another language, so any trace of it would show: the
// store object, the box number 5, the language 2 for English and the file path must all stay those
// of the first call.
TEST_F(PreferencesSetupTest, ASecondSetUpThrowsAndChangesNothing) {
    PreferencesSetup::setUp(LanguageType::English);
    store().setValue(KEY_BOX_NUMBER, 5);
    Preferences* first = Preferences::getStandard();
    ::setenv("XDG_CONFIG_HOME", (folder_ / "elsewhere").c_str(), 1);
    EXPECT_THROW(PreferencesSetup::setUp(LanguageType::Japanese), std::invalid_argument);
    EXPECT_EQ(Preferences::getStandard(), first);
    EXPECT_EQ(store().getStringValue(KEY_BOX_NUMBER), "5");
    EXPECT_EQ(store().getStringValue(KEY_LANGUAGE), "2");
    EXPECT_EQ(store().getFilePath(), storeFile().string());
}

} // namespace
} // namespace qmk::model
