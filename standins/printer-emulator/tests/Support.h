// Test helpers: the network communication plug-in loaded through the
// factory contract, one channel of it, and command documents.
#pragma once

#include "dp/NetworkChannelPlugIn.h"
#include "dp/RavoNamespace.h"
#include "printeremu/PrinterEmulator.h"

#include "PlugInLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace printeremu::test {

inline std::string buildDir() {
    const char* dir = std::getenv("MQT_BUILD_DIR");
    return dir ? dir : ".";
}

// The plug-in, loaded once per process as a loader of the job manager would;
// the interface is released when the process ends.
inline const DpNetworkChannelInterface* plugIn() {
    static LoadedPlugIn<DpNetworkChannelInterface> loaded(
        buildDir() + "/standins/qzmpu2/" DP_NETWORK_CHANNEL_PLUGIN_FILE,
        DP_NETWORK_CHANNEL_FACTORY_ID, DP_NETWORK_CHANNEL_TYPE_ID, DP_NETWORK_CHANNEL_INTERFACE_ID);
    return loaded.table;
}

// One channel: opened, typed, addressed and routed; closed at the end.
class TestChannel {
public:
    TestChannel(const std::string& address, const char* path, int32_t kind = 1,
                uint32_t timeoutMs = 5000)
        : api_(plugIn()) {
        handle_ = api_->open();
        EXPECT_NE(handle_, nullptr);
        EXPECT_EQ(api_->setInterfaceType(handle_, kind), 0);
        EXPECT_EQ(api_->setIPAddress(handle_, address.c_str()), 0);
        EXPECT_EQ(api_->setChannelPath(handle_, path), 0);
        EXPECT_EQ(api_->setTimeout(handle_, 1, timeoutMs), 0);
        EXPECT_EQ(api_->setTimeout(handle_, 2, timeoutMs), 0);
    }
    ~TestChannel() { api_->close(handle_); }

    int32_t write(const std::string& bytes, int32_t more = 0) {
        return api_->write(handle_, bytes.data(), bytes.size(), more);
    }
    int32_t send(const std::string& bytes, uint64_t* sent) {
        return api_->send(handle_, bytes.data(), bytes.size(), sent);
    }
    int32_t read(std::vector<uint8_t>* out, uint64_t bufferSize, int32_t* more) {
        std::vector<uint8_t> buffer(bufferSize);
        uint64_t length = bufferSize;
        const int32_t r = api_->read(handle_, buffer.data(), &length, more);
        if (r == 0)
            out->insert(out->end(), buffer.begin(),
                        buffer.begin() + static_cast<ptrdiff_t>(length));
        lastLength_ = length;
        return r;
    }
    // Reads one whole answer; false when a read fails.
    bool readAnswer(std::string* answer, uint64_t bufferSize = 512) {
        std::vector<uint8_t> bytes;
        int32_t more = 1;
        for (int reads = 0; more == 1 && reads < 100000; ++reads)
            if (read(&bytes, bufferSize, &more) != 0)
                return false;
        answer->assign(bytes.begin(), bytes.end());
        return more == 0;
    }
    uint64_t lastLength() const { return lastLength_; }
    void* handle() const { return handle_; }

private:
    const DpNetworkChannelInterface* api_;
    void* handle_ = nullptr;
    uint64_t lastLength_ = 0;
};

// A command document as the command library writes them.
inline std::string command(const std::string& operation, const std::string& service,
                           const std::string& params = {}) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"") +
           dp::kRavoCommonNamespace + "\"><ravo:contents><ravo:operation>" + operation +
           "</ravo:operation><ravo:param_set servicetype=\"" + service + "\">" + params +
           "</ravo:param_set></ravo:contents></cmd>";
}

// Starts an emulator of the profile and points the plug-in at its port.
inline std::unique_ptr<PrinterEmulator> startEmulator(const std::string& profileName,
                                                      const std::string& address = "127.0.0.1") {
    std::string error;
    auto profile = Profile::load(profileName, &error);
    EXPECT_TRUE(profile) << error;
    if (!profile)
        return nullptr;
    auto emulator = std::make_unique<PrinterEmulator>(std::move(*profile), address);
    if (!emulator->start(&error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    setenv("MQT_PRINTER_PORT", std::to_string(emulator->port()).c_str(), 1);
    return emulator;
}

} // namespace printeremu::test
