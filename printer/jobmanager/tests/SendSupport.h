// What the sending tests share: the manual send clock, a private folder per
// test with its job folders and send job list entries, the job streams the
// printer emulator takes, and emulators on loopback.
#pragma once

#include "dp/jobfile/PrintJobFileManager.h"
#include "dp/jobmanager/SendClock.h"
#include "dp/jobmanager/SendJobList.h"
#include "printeremu/PrinterEmulator.h"
#include "qmk/platform/MainLoop.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dp::test {

inline std::vector<std::uint8_t> bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

inline std::string ravoCommand(const std::string& operation, const std::string& params) {
    return std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?><cmd xmlns:ravo=\"urn:x\">"
                       "<ravo:contents><ravo:operation>") +
           operation + "</ravo:operation><ravo:param_set servicetype=\"print\">" + params +
           "</ravo:param_set></ravo:contents></cmd>";
}

// The data files of one print job under the description: StartJob, then one
// SendData packet per file, the end file closing with EndJob.
inline std::vector<std::vector<std::uint8_t>> jobFiles(const std::string& description,
                                                       std::size_t count,
                                                       std::size_t packetBytes = 300,
                                                       const std::string& jobId = "00000001") {
    const std::string id = "<ravo:jobID>" + jobId + "</ravo:jobID>";
    std::vector<std::vector<std::uint8_t>> files;
    for (std::size_t i = 0; i < count; ++i) {
        std::string file;
        if (i == 0) {
            file += ravoCommand("StartJob", id +
                                                "<ravo:bidi>0</ravo:bidi><ravo:jobname>J"
                                                "</ravo:jobname><ravo:job_description>" +
                                                description + "</ravo:job_description>");
        }
        const bool last = i + 1 == count;
        file += ravoCommand("SendData", id + "<ravo:format>SGRaster</ravo:format><ravo:datasize>" +
                                            std::to_string(packetBytes) +
                                            "</ravo:datasize><ravo:continue>" +
                                            (last ? "OFF" : "ON") + "</ravo:continue>");
        for (std::size_t b = 0; b < packetBytes; ++b) {
            file.push_back(static_cast<char>('a' + (i * 7 + b) % 26));
        }
        if (last) {
            file += ravoCommand("EndJob", id + "<ravo:impression_num>1</ravo:impression_num>");
        }
        files.push_back(bytes(file));
    }
    return files;
}

inline std::vector<std::uint8_t> joined(const std::vector<std::vector<std::uint8_t>>& files,
                                        std::size_t from = 0,
                                        std::size_t to = static_cast<std::size_t>(-1)) {
    std::vector<std::uint8_t> all;
    for (std::size_t i = from; i < files.size() && i < to; ++i) {
        all.insert(all.end(), files[i].begin(), files[i].end());
    }
    return all;
}

inline std::unique_ptr<printeremu::PrinterEmulator> startEmulator(const char* profileName) {
    std::string error;
    auto profile = printeremu::Profile::load(profileName, &error);
    EXPECT_TRUE(profile) << error;
    if (!profile) {
        return nullptr;
    }
    auto emulator = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
    if (!emulator->start(&error)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    ::setenv("MQT_PRINTER_PORT", std::to_string(emulator->port()).c_str(), 1);
    return emulator;
}

// A manual send clock for the test (the test thread takes part), a private
// cache folder of its own and the send job list.
class SendFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<ManualSendClock>();
        SendClock::setInstance(clock_);
        const char* cache = std::getenv("XDG_CACHE_HOME");
        ASSERT_NE(cache, nullptr);
        savedCache_ = cache;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = std::filesystem::path(cache) / "dp-send-tests" /
                (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        std::filesystem::permissions(home_, std::filesystem::perms::owner_all);
        ::setenv("XDG_CACHE_HOME", home_.c_str(), 1);
        list_ = SendJobList::getInstance();
    }
    void TearDown() override {
        list_.reset();
        SendJobList::deleteInstance();
        qmk::platform::MainLoop::instance().runPending();
        SendClock::setInstance(nullptr);
        ::setenv("XDG_CACHE_HOME", savedCache_.c_str(), 1);
        std::filesystem::remove_all(home_);
    }

    // Lets the clock run until done holds (done is asked again on every
    // notify of the clock and whenever its time moves).
    void runUntil(const std::function<bool()>& done) {
        clock_->waitUntil(SendClock::TimePoint::max(), done);
    }
    double elapsedSeconds() const {
        return std::chrono::duration<double>(clock_->elapsed()).count();
    }

    std::shared_ptr<ManualSendClock> clock_;
    std::shared_ptr<SendJobList> list_;
    std::string savedCache_;
    std::filesystem::path home_;
};

} // namespace dp::test
