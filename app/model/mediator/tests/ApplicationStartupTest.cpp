// The application's start and quit in fresh user folders per test: the lock
// taken first and held for the run, a start refused before any store is read
// or written while another run holds the lock or without a private runtime
// folder, and what quitting leaves behind.
#include "qmk/mediator/ApplicationStartup.h"

#include "qmk/base/InstanceLock.h"
#include "qmk/common/Preferences.h"
#include "qmk/common/PreferencesKeys.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/userdata/UserDataPath.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qmk::model {
namespace {

namespace fs = std::filesystem;

class ApplicationStartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = qmk::testing::makeTestFolder();
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const char* value = std::getenv(name);
            saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
        }
        fs::create_directories(folder_ / "run");
        fs::permissions(folder_ / "run", fs::perms::owner_all);
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder_ / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (folder_ / "cache").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
        resetStores();
    }
    void TearDown() override {
        resetStores();
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
        fs::remove_all(folder_);
    }
    static void resetStores() {
        common::Preferences::resetRegistryForTesting();
        PreferencesEntry::resetForTesting();
        UserDataPath::resetForTesting();
    }

    fs::path lockFile() const { return folder_ / "run" / "marquetta" / "Marquetta.lock"; }
    fs::path storeFile() const { return folder_ / "config" / "marquetta" / "Preferences.xml"; }
    fs::path marker() const { return folder_ / "data" / "marquetta" / ".alive"; }

    // Nothing of the user's stores has been read or made.
    void expectNoStoreTouched() const {
        EXPECT_FALSE(common::Preferences::isInitialized());
        EXPECT_FALSE(fs::exists(folder_ / "config"));
        EXPECT_FALSE(fs::exists(marker()));
    }

    fs::path folder_;
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(ApplicationStartupTest, HoldsTheLockForTheRunAndSavesTheStoresBeforeLettingGo) {
    ApplicationStartup startup;
    startup.start(LanguageType::English);
    EXPECT_EQ(startup.lock().path(), lockFile().string());
    EXPECT_TRUE(base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_TRUE(common::Preferences::getStandard()->isFirstBoot());
    EXPECT_TRUE(fs::exists(marker()));
    EXPECT_THROW(startup.start(LanguageType::English), std::logic_error);

    startup.quit();
    EXPECT_FALSE(base::InstanceLock::isHeld(lockFile().string()));
    EXPECT_FALSE(fs::exists(marker()));
    const std::string saved = qmk::testing::readFile(storeFile().string());
    EXPECT_NE(saved.find("<PreferencesVersion>1.6.0</PreferencesVersion>"), std::string::npos);
    EXPECT_NO_THROW(startup.quit());
}

// A store that cannot be saved at quit (here a folder stands where its file
// goes, as a full disk also refuses it) is told with its reason, stays in
// memory while the user is asked, and is saved by the retry once the way is
// clear; a quit whose handler gives up says which stores were not saved.
TEST_F(ApplicationStartupTest, AStoreThatCannotBeSavedAtQuitIsToldAndSavedByARetry) {
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry);
        resetStores();
        fs::remove_all(folder_ / "config");
        ApplicationStartup startup;
        startup.start(LanguageType::English);
        common::Preferences::getStandard()->setValue(
            common::preferences_keys::KEY_PRIVACY_POLICY_CONFIRMED_VERSION, "9.9.9");
        fs::create_directories(storeFile() / "in-the-way");
        std::vector<std::vector<common::PreferencesSaveFailure>> told;
        startup.setSaveFailureHandler([&](const auto& failures) {
            told.push_back(failures);
            fs::remove_all(storeFile());
            return retry;
        });
        const auto left = startup.quit();
        ASSERT_EQ(told.size(), 1u);
        ASSERT_EQ(told[0].size(), 1u);
        EXPECT_EQ(told[0][0].name, "Preferences");
        EXPECT_EQ(told[0][0].path, storeFile().string());
        EXPECT_NE(told[0][0].reason.find(storeFile().string()), std::string::npos)
            << told[0][0].reason;
        EXPECT_NE(told[0][0].reason.find("("), std::string::npos) << told[0][0].reason;
        EXPECT_FALSE(base::InstanceLock::isHeld(lockFile().string()));
        if (retry) {
            EXPECT_TRUE(left.empty());
            EXPECT_NE(qmk::testing::readFile(storeFile().string()).find("9.9.9"),
                      std::string::npos);
        } else {
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left[0].name, "Preferences");
            EXPECT_FALSE(fs::exists(storeFile()));
            EXPECT_TRUE(common::Preferences::getStandard()->isModified());
        }
    }
}

TEST_F(ApplicationStartupTest, AStartWhileAnotherRunHoldsTheLockIsRefusedBeforeAnyStore) {
    fs::create_directories(lockFile().parent_path());
    fs::permissions(lockFile().parent_path(), fs::perms::owner_all);
    base::InstanceLock otherRun;
    ASSERT_EQ(otherRun.take(lockFile().string()), base::InstanceLock::Result::Taken);

    ApplicationStartup startup;
    try {
        startup.start(LanguageType::English);
        ADD_FAILURE() << "a second run started";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("already running"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(startup.isStarted());
    expectNoStoreTouched();

    // Once the other run has ended, the start goes through.
    otherRun.release();
    startup.start(LanguageType::English);
    EXPECT_TRUE(startup.isStarted());
}

TEST_F(ApplicationStartupTest, AStartWithoutAPrivateRuntimeFolderIsRefusedBeforeAnyStore) {
    // No runtime root, and the fallback in the cache folder is someone's link.
    ::unsetenv("XDG_RUNTIME_DIR");
    fs::create_directories(folder_ / "cache");
    fs::create_directories(folder_ / "elsewhere");
    fs::create_directory_symlink(folder_ / "elsewhere", folder_ / "cache" / "marquetta");

    ApplicationStartup startup;
    try {
        startup.start(LanguageType::English);
        ADD_FAILURE() << "started without a runtime folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("no private runtime folder"), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(startup.isStarted());
    expectNoStoreTouched();
    EXPECT_TRUE(fs::is_empty(folder_ / "elsewhere"));
}

} // namespace
} // namespace qmk::model
