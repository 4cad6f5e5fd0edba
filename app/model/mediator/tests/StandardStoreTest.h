// A fresh standard preference store per test, in the test's own
// configuration folder, registered the way the application's start-up does.
#pragma once

#include "qmk/common/Preferences.h"
#include "qmk/mediator/PreferencesEntry.h"
#include "qmk/mediator/PreferencesSetup.h"
#include "qmk/userdata/UserDataPath.h"

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace qmk::model {

class StandardStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = qmk::testing::makeTestFolder();
        const char* config = std::getenv("XDG_CONFIG_HOME");
        savedConfig_ = config ? config : "";
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        reset();
        PreferencesSetup::setUp(LanguageType::English);
    }
    void TearDown() override {
        reset();
        ::setenv("XDG_CONFIG_HOME", savedConfig_.c_str(), 1);
        std::filesystem::remove_all(folder_);
    }
    static void reset() {
        common::Preferences::resetRegistryForTesting();
        PreferencesEntry::resetForTesting();
        UserDataPath::resetForTesting();
    }
    // As the next run finds the store: written to its file and read again.
    static void restart() {
        common::Preferences::saveAll();
        reset();
        PreferencesSetup::setUp(LanguageType::English);
    }
    static common::Preferences& store() { return *common::Preferences::getStandard(); }

    std::filesystem::path folder_;
    std::string savedConfig_;
};

} // namespace qmk::model
