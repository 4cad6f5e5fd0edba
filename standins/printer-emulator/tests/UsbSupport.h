// Test helpers for the USB face: a fresh private virtual bus folder, the
// USB communication plug-in loaded through the factory contract, and
// emulators attached to the bus.
#pragma once

#include "dp/UsbChannelPlugIn.h"
#include "dp/usb/LocationId.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/common/PathUtil.h"

#include "PlugInLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace printeremu::test {

// A runtime folder of the test's own, short and fresh, with the bus folder
// "usb" in its private marquetta folder; MQT_VIRTUAL_USB names it. Removed
// at the end (emulators must be stopped before), when the caller's runtime
// folder comes back, so that the next bus of the same process starts there.
class UsbBusFolder {
public:
    UsbBusFolder() {
        const char* run = std::getenv("XDG_RUNTIME_DIR");
        EXPECT_NE(run, nullptr);
        if (run != nullptr)
            saved_ = run;
        std::string pattern = std::string(run != nullptr ? run : ".") + "/u-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp " << pattern;
            return;
        }
        fresh_ = pattern;
        ::setenv("XDG_RUNTIME_DIR", fresh_.c_str(), 1);
        const std::string runtime = qmk::model::PathUtil::getRuntimeDirectory();
        EXPECT_EQ(runtime, fresh_ + "/marquetta");
        folder_ = runtime + "/usb";
        EXPECT_EQ(::mkdir(folder_.c_str(), 0700), 0);
        ::setenv("MQT_VIRTUAL_USB", folder_.c_str(), 1);
    }
    ~UsbBusFolder() {
        ::unsetenv("MQT_VIRTUAL_USB");
        if (saved_)
            ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
        std::error_code ignored;
        if (!fresh_.empty())
            std::filesystem::remove_all(fresh_, ignored);
    }
    UsbBusFolder(const UsbBusFolder&) = delete;
    UsbBusFolder& operator=(const UsbBusFolder&) = delete;

    const std::string& folder() const { return folder_; }

private:
    std::optional<std::string> saved_;
    std::string fresh_;
    std::string folder_;
};

inline uint32_t location(unsigned bus, std::vector<uint8_t> ports) {
    const auto id = dp::usb::composeLocationId(bus, ports);
    EXPECT_TRUE(id.has_value());
    return id.value_or(0);
}

// An emulator of the profile attached to the bus at the location id, with no
// network face.
inline std::unique_ptr<PrinterEmulator>
attachEmulator(const std::string& profileName, const UsbBusFolder& bus, uint32_t locationId) {
    std::string error;
    auto profile = Profile::load(profileName, &error);
    EXPECT_TRUE(profile) << error;
    if (!profile)
        return nullptr;
    auto emulator = std::make_unique<PrinterEmulator>(std::move(*profile), "127.0.0.1");
    if (!emulator->attachUsb(bus.folder(), locationId, &error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    return emulator;
}

// The USB plug-in, loaded once per process; its interface is released when
// the process ends.
inline const DpUsbChannelInterface* usbPlugIn() {
    const char* build = std::getenv("MQT_BUILD_DIR");
    static LoadedPlugIn<DpUsbChannelInterface> loaded(
        std::string(build != nullptr ? build : ".") + "/standins/qzmpu/" DP_USB_CHANNEL_PLUGIN_FILE,
        DP_USB_CHANNEL_FACTORY_ID, DP_USB_CHANNEL_TYPE_ID, DP_USB_CHANNEL_INTERFACE_ID);
    return loaded.table;
}

} // namespace printeremu::test
