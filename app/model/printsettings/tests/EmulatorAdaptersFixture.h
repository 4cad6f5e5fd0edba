// The emulator's roll printer "lx-q4" on loopback, registered with the
// process-wide printer manager through the printer library and its real
// plug-ins, beside a print settings model on the recording manager. A case
// that needs a variant of the printer copies a profile into its own folder,
// edits the copy and starts the emulator from it before registering.
#pragma once

#include "PrintSettingFixture.h"

#include "dp/LanguageSetting.h"
#include "dp/print/PrinterManager.h"
#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"
#include "printeremu/PrinterEmulator.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace qmk::model::testing {

// The printer library's store, one folder for the whole test program: the
// process-wide store keeps the folder it was first made in.
inline const std::string& adapterStoreFolder() {
    static const std::string folder = [] {
        const char* cache = std::getenv("XDG_CACHE_HOME");
        return (std::filesystem::path(cache ? cache : ".") /
                ("printsettings-store-" + std::to_string(::getpid())))
            .string();
    }();
    return folder;
}

// Replaces every occurrence of from in the file; how many there were.
inline int replaceInFile(const std::filesystem::path& file, const std::string& from,
                         const std::string& to) {
    std::stringstream read;
    read << std::ifstream(file).rdbuf();
    std::string text = read.str();
    int count = 0;
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
        ++count;
    }
    std::ofstream(file, std::ios::trunc) << text;
    return count;
}

class EmulatorAdapters : public TestFolder {
protected:
    void SetUp() override {
        adapterStoreFolder();
        TestFolder::SetUp();
        ::setenv("XDG_DATA_HOME", adapterStoreFolder().c_str(), 1);
        ASSERT_TRUE(dp::LanguageSetting::initialize());
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1), 0);
        fixture_ = std::make_unique<PrintSettingFixture>();
    }
    void TearDown() override {
        fixture_.reset();
        while (manager().numOfPrinters() > 0) {
            manager().removePrinter(0);
        }
        printer_.reset();
        TestFolder::TearDown();
    }
    static dp::print::PrinterManager& manager() { return dp::print::PrinterManager::instance(); }
    void registerPrinter() {
        const auto info = manager().createAdditionalPrinterInfo(
            emulatortest::emulatorRollPrinter(), emulatortest::quickOption(),
            dp::discovery::PrinterAddProgress([](unsigned char, unsigned char) {}));
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(manager().addPrinter(info), 0u);
        ASSERT_EQ(manager().setCurrentPrinterIndex(0), 0u);
        ASSERT_NE(manager().currentPrinter(), nullptr);
    }

    // A copy of the emulator's profile in the test's folder, to edit.
    std::filesystem::path copyProfile(const std::string& name) const {
        const auto copy = folder_ / "profiles" / name;
        std::filesystem::remove_all(copy);
        std::filesystem::create_directories(copy.parent_path());
        std::filesystem::copy(printeremu::Profile::profilesFolder() / name, copy,
                              std::filesystem::copy_options::recursive);
        return copy;
    }
    // The emulator answers from the profile in the folder instead (its ICC
    // profiles are those made for the profile of the same name).
    void startEmulatorFrom(const std::filesystem::path& profileFolder) {
        std::string error;
        auto profile = printeremu::Profile::loadFrom(
            profileFolder, printeremu::Profile::iccFolder(profileFolder.filename().string()),
            &error);
        ASSERT_TRUE(profile) << error;
        printer_.reset();
        printer_ = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ASSERT_EQ(::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1), 0);
    }

    std::unique_ptr<PrintSettingFixture> fixture_;
    std::unique_ptr<printeremu::PrinterEmulator> printer_;
};

} // namespace qmk::model::testing
