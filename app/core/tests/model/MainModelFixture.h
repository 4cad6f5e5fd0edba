// Real main models over the application's start-up in per-test user folders,
// with the printer emulator on loopback for the printer library (the printer
// model's fixture: the store folder, the emulator, registering its printer).
#pragma once

#include "PrinterModelFixture.h"
#include "qmk/apptest/StartedApplication.h"
#include "qmk/base/PrivateFolders.h"
#include "qmk/color/ColorManagement.h"
#include "qmk/core/document/MainMediator.h"
#include "qmk/core/document/MainModel.h"
#include "qmk/image/ImageManager.h"
#include "qmk/userdata/UserDataPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace qmk::model::testing {

class MainModelTest : public PrinterModelTest {
protected:
    void SetUp() override {
        PrinterModelTest::SetUp();
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
        qmk::base::makeFolders((folder_ / "run").string(), 0700);
        ::setenv("XDG_CONFIG_HOME", (folder_ / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (folder_ / "run").c_str(), 1);
        UserDataPath::resetForTesting();
    }
    void TearDown() override {
        models_.clear();
        app_.reset();
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name, value->c_str(), 1);
            } else {
                ::unsetenv(name);
            }
        }
        UserDataPath::resetForTesting();
        PrinterModelTest::TearDown();
    }

    // The application's start, once per test.
    void startApplication(LaunchAppType launch = LaunchAppType::Files) {
        app_ = std::make_unique<apptest::StartedApplication>(LanguageType::English, launch);
    }
    // A main model over the test's image manager and the application's environment.
    // The emulator's printer offers no colour profile, so a record of the
    // profile mode would not apply: the printer driver's colour mode lets a
    // registered favourite apply unchanged.
    static void useDriverColorMode(MainModel& model) {
        const auto colorManagement = model.getColorManagement();
        for (const auto& mode : colorManagement->getColorModes()) {
            if (mode && mode->getId() != ColorModeID::ICCProfile) {
                model.getMediator()->changeCurrentColorMode(mode);
                return;
            }
        }
        ADD_FAILURE() << "no colour mode without a profile";
    }
    std::shared_ptr<MainModel> createModel(ImageCacheSystemID id = ImageCacheSystemID::Main) {
        if (!app_) {
            startApplication();
        }
        auto model = MainModel::create(id, nullptr, nullptr, PrintMode::Normal, imageManager_,
                                       app_->environment());
        models_.push_back(model);
        return model;
    }

    std::shared_ptr<ImageManager> imageManager_ = std::make_shared<ImageManager>();
    std::unique_ptr<apptest::StartedApplication> app_;
    std::vector<std::shared_ptr<MainModel>> models_;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

} // namespace qmk::model::testing
