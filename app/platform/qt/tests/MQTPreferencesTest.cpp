// The window controllers' preference functions over the standard store of a
// fresh folder per test, on the Linux services.
#include "qmk/platform/qt/MQTPreferences.h"

#include "qmk/common/PlatformServices.h"
#include "qmk/common/Preferences.h"
#include "qmk/platform/LinuxPlatformServices.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using qmk::common::Preferences;

// Drives the preference functions by key and checks the results in three places: through the
// matching getters, in the standard store itself and in the XML file on disk. The fixture installs
// the Linux services, then clears the registry and loads a store from a new folder, so no value
// passes from one test to the next. Setters change only the store in memory; the file appears once
// the save function is called.
class MQTPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        qmk::platform::installLinuxPlatformServices();
        folder_ = qmk::testing::makeTestFolder();
        Preferences::resetRegistryForTesting();
        Preferences::initialize((folder_ / "prefs").string(), "Preferences");
        Preferences::registerAndLoadStandard({{"MainWindowFrame", ""},
                                              {"MainWindowRightAreaWidth", ""},
                                              {"Flag", ""},
                                              {"Count", ""},
                                              {"Big", ""}});
    }
    // Undone in the reverse order: the registry is cleared while the services are still installed,
    // and the folder goes last.
    void TearDown() override {
        Preferences::resetRegistryForTesting();
        qmk::common::installPlatformServices({});
        fs::remove_all(folder_);
    }

    // A missing file gives an empty string rather than an error, so a failed save shows up as text
    // not found.
    std::string savedFile() const {
        std::ifstream in(folder_ / "prefs" / "Preferences.xml");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
};

TEST_F(MQTPreferencesTest, UnwrittenKeysReadFalseZeroAndEmpty) {
    // One key is registered but unwritten, the other unknown to the store; callers get the same
    // answers for both and cannot tell them apart.
    for (const char* key : {"MainWindowFrame", "NeverRegistered"}) {
        EXPECT_FALSE(MQTPreferencesGetBoolValue(key)) << key;
        EXPECT_EQ(MQTPreferencesGetInt8Value(key), 0) << key;
        EXPECT_EQ(MQTPreferencesGetUint8Value(key), 0u) << key;
        EXPECT_EQ(MQTPreferencesGetInt16Value(key), 0) << key;
        EXPECT_EQ(MQTPreferencesGetUint16Value(key), 0u) << key;
        EXPECT_EQ(MQTPreferencesGetInt32Value(key), 0) << key;
        EXPECT_EQ(MQTPreferencesGetUint32Value(key), 0u) << key;
        EXPECT_EQ(MQTPreferencesGetInt64Value(key), 0) << key;
        EXPECT_EQ(MQTPreferencesGetUint64Value(key), 0u) << key;
        EXPECT_EQ(MQTPreferencesGetDoubleValue(key), 0.0) << key;
        EXPECT_EQ(MQTPreferencesGetStringValue(key), QString()) << key;
    }
}

TEST_F(MQTPreferencesTest, ValuesAreStoredAsTheStoreWritesThemButSavedOnlyOnRequest) {
    // Any non-zero number counts as true: the 2 is stored as the word "true", not as a digit.
    MQTPreferencesSetBoolValue("Flag", 2);
    EXPECT_EQ(Preferences::getStandard()->getStringValue("Flag"), "true");
    EXPECT_TRUE(MQTPreferencesGetBoolValue("Flag"));
    // 312.25 is exact in binary and needs only two decimals, so the six the store writes lose
    // nothing and the values can be compared for equality.
    MQTPreferencesSetDoubleValue("MainWindowRightAreaWidth", 312.25);
    EXPECT_EQ(MQTPreferencesGetDoubleValue("MainWindowRightAreaWidth"), 312.25);
    MQTPreferencesSetStringValue("MainWindowFrame", QString::fromUtf8("{{0, 0}, {1200, 800}} é"));
    EXPECT_EQ(MQTPreferencesGetStringValue("MainWindowFrame"),
              QString::fromUtf8("{{0, 0}, {1200, 800}} é"));
    MQTPreferencesSetInt32Value("Count", -7);
    EXPECT_EQ(MQTPreferencesGetInt32Value("Count"), -7);
    // The stored value is not tied to the width it was written with: -7 written as 32 bits also
    // reads as 8 bits.
    EXPECT_EQ(MQTPreferencesGetInt8Value("Count"), -7);
    // The largest unsigned 64-bit value fits neither a signed 64-bit integer nor, exactly, a
    // double, so a detour through either would show.
    MQTPreferencesSetUint64Value("Big", 18446744073709551615ull);
    EXPECT_EQ(MQTPreferencesGetUint64Value("Big"), 18446744073709551615ull);
    MQTPreferencesSetInt64Value("Big", -9000000000);
    EXPECT_EQ(MQTPreferencesGetInt64Value("Big"), -9000000000);
    // 4000000000 lies above the signed 32-bit limit of 2147483647, and it replaces the -7 under
    // the same key.
    MQTPreferencesSetUint32Value("Count", 4000000000u);
    EXPECT_EQ(MQTPreferencesGetUint32Value("Count"), 4000000000u);
    // Checked before the save, as the file would exist afterwards in any case.
    EXPECT_FALSE(fs::exists(folder_ / "prefs" / "Preferences.xml"));

    MQTPreferencesSave();
    const std::string saved = savedFile();
    EXPECT_NE(saved.find("<Flag>true</Flag>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<MainWindowRightAreaWidth>312.250000</MainWindowRightAreaWidth>"),
              std::string::npos)
        << saved;
}

} // namespace
