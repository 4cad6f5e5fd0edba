// The printer-information plug-in loaded by file name, its exports called by
// name against the emulator on the network: raw documents, decoded status
// and capability records, paper sizes, jobs and firmware.
#include "dp/plugin/print/PrintPlugIn.h"
#include "printeremu/PrinterEmulator.h"

#include "Support.h"
#include "UsbSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <dlfcn.h>
#include <memory>

namespace dpplugin::test {
namespace {

using printeremu::PrinterEmulator;

// The plug-in, loaded once for the program.
void* plugIn() {
    static void* module = [] {
        const char* build = std::getenv("MQT_BUILD_DIR");
        const std::string path = std::string(build != nullptr ? build : ".") +
                                 "/lib/marquetta/plugins/" DP_PRINT_PLUGIN_FILE;
        return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }();
    return module;
}

template <typename F> F exported(const char* name) {
    void* module = plugIn();
    EXPECT_NE(module, nullptr) << dlerror();
    return module != nullptr ? reinterpret_cast<F>(dlsym(module, name)) : nullptr;
}

class PrintPlugIn : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        printer_ = std::make_unique<PrinterEmulator>(std::move(*profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
        config_.portType = PD_PORT_TYPE_IPV4;
        std::strcpy(config_.portName, "127.0.0.1");
        retry_ = {5, 50}; // no retry, five seconds a command
        config_.optionalRetryCount = 1;
        config_.optionalRetries = &retry_;
    }

    std::unique_ptr<PrinterEmulator> printer_;
    _tagPipsConfig config_{};
    _tagPipsOptionalRetry retry_{};
};

TEST_F(PrintPlugIn, RawDocumentsGoIntoNewFilesOnly) {
    auto statusRaw = exported<PPGetRawFunction>("PPGetStatusRaw");
    auto capabilityRaw = exported<PPGetRawFunction>("PPGetCapabilityRaw");
    ASSERT_NE(statusRaw, nullptr);
    ASSERT_NE(capabilityRaw, nullptr);
    const auto folder = freshFolder();
    ASSERT_EQ(statusRaw(&config_, (folder / "status.xml").c_str()), 0u);
    EXPECT_NE(readFile(folder / "status.xml").find("<ravo:status>idle</ravo:status>"),
              std::string::npos);
    ASSERT_EQ(capabilityRaw(&config_, (folder / "capability.xml").c_str()), 0u);
    EXPECT_NE(readFile(folder / "capability.xml").find("GetCapabilityResponse"), std::string::npos);

    writeFile(folder / "kept.xml", "mine");
    EXPECT_EQ(statusRaw(&config_, (folder / "kept.xml").c_str()), 33u);
    EXPECT_EQ(readFile(folder / "kept.xml"), "mine");
    const size_t before = printer_->record().commands.size();
    EXPECT_EQ(statusRaw(&config_, (folder / "missing/status.xml").c_str()), 31u);
    EXPECT_EQ(printer_->record().commands.size(), before + 1); // after the exchange
    EXPECT_EQ(statusRaw(nullptr, "x"), 6u);
}

TEST_F(PrintPlugIn, StatusAndCapabilityRecords) {
    auto getStatus = exported<PPGetStatusInfoFunction>("PPGetStatusInfo");
    auto releaseStatus = exported<PPReleaseStatusInfoFunction>("PPReleaseStatusInfo");
    _tagPPStatusInfo* status = nullptr;
    uint32_t flags = 0x3F;
    ASSERT_EQ(getStatus(&config_, &status, &flags), 0u);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(flags, 0x3Fu);
    EXPECT_STREQ(status->status, "idle");
    EXPECT_EQ(status->markerCount, 4u);
    EXPECT_EQ(status->inputbinStatusCount, 3u);
    EXPECT_EQ(status->currentCustomPaperTypeCount, 2u);
    ASSERT_EQ(status->detailCount, 1u);
    EXPECT_EQ(status->detailList[0].errorCode, 0x1000u);
    EXPECT_EQ(releaseStatus(status), 0u);

    auto getCapability = exported<PPGetCapabilityInfoFunction>("PPGetCapabilityInfo");
    auto releaseCapability = exported<PPReleaseCapabilityInfoFunction>("PPReleaseCapabilityInfo");
    _tagPPCapabilityInfo* capability = nullptr;
    flags = PP_GET_CAPABILITY_BINCAP_INPUTBIN | PP_GET_CAPABILITY_BINCAP_INPUTBINID |
            PP_GET_CAPABILITY_BINCAP_INPUTBIN_LOGICALNAME |
            PP_GET_CAPABILITY_MEDIACAP_SUPPORTROLLMEDIA |
            PP_GET_CAPABILITY_MEDIACAP_SUPPORTPAPERSIZE;
    ASSERT_EQ(getCapability(&config_, &capability, &flags), 0u);
    // The profile names no logical bin names: that bit stays clear.
    EXPECT_EQ(flags, PP_GET_CAPABILITY_BINCAP_INPUTBIN | PP_GET_CAPABILITY_BINCAP_INPUTBINID |
                         PP_GET_CAPABILITY_MEDIACAP_SUPPORTROLLMEDIA |
                         PP_GET_CAPABILITY_MEDIACAP_SUPPORTPAPERSIZE);
    EXPECT_EQ(capability->inputbin.count, 4u);
    EXPECT_EQ(capability->inputbinIdCount, 4u);
    EXPECT_EQ(capability->rollMediaWidth.count, 4u);
    EXPECT_EQ(capability->papersize.count, 7u);
    EXPECT_EQ(releaseCapability(capability), 0u);

    auto getStatuses = exported<PPGetStringsFunction>("PPGetStatuses");
    auto getCapabilities = exported<PPGetStringsFunction>("PPGetCapabilities");
    auto release = exported<PPReleaseIStringFunction>("PPReleaseIString");
    uint64_t wanted = 0x1 | 0x40;
    _tagPipsIString* list = nullptr;
    uint32_t count = 0;
    ASSERT_EQ(getStatuses(&config_, &wanted, &list, &count), 0u);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(wanted, 0x1u);
    EXPECT_STREQ(list[0].value, "idle");
    release(list, count);
    wanted = 0x800000000ull | 0x400000000ull;
    ASSERT_EQ(getCapabilities(&config_, &wanted, &list, &count), 0u);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(wanted, 0x800000000ull);
    EXPECT_STREQ(list[0].value, "auto,none,30sec,1min,3min,5min");
    release(list, count);
    wanted = 0x40;
    EXPECT_EQ(getStatuses(&config_, &wanted, &list, &count), 10u);
    EXPECT_EQ(list, nullptr);
}

TEST_F(PrintPlugIn, PaperSizes) {
    auto cap = exported<PPGetPapersizeCapFunction>("PPGetPapersizeCap");
    _tagPP_PAPERSIZE_CAP paper;
    ASSERT_EQ(cap(&config_, "iso_a4_210x297mm", &paper), 0u);
    EXPECT_EQ(paper.size.width, 21000u);
    EXPECT_EQ(paper.size.height, 29700u);
    EXPECT_STREQ(paper.availableInputbin, "inputbin_p1,inputbin_p2,inputbin_p3");
    std::memset(&paper, 0x5A, sizeof paper);
    EXPECT_EQ(cap(&config_, "iso_a0", &paper), 10u);
    const _tagPP_PAPERSIZE_CAP zero{};
    EXPECT_EQ(std::memcmp(&paper, &zero, sizeof paper), 0);
    EXPECT_EQ(cap(&config_, "", &paper), 6u);

    auto range = exported<PPGetCustomPapersizeRangeFunction>("PPGetCustomPapersizeRange");
    tagpipsSize minimum{}, maximum{};
    ASSERT_EQ(range(&config_, "inputbin_p2", &minimum, &maximum), 0u);
    EXPECT_EQ(minimum.width, 20300u);
    EXPECT_EQ(maximum.width, 60960u);
    EXPECT_EQ(minimum.height, 8900u);
    EXPECT_EQ(maximum.height, 1800000u);
    EXPECT_EQ(range(&config_, "roll_auto", &minimum, &maximum), 10u);

    auto current = exported<PPGetCurrentPapersizeInfoFunction>("PPGetCurrentPapersizeInfo");
    _tagPP_PAPERSIZE_INFO info{};
    ASSERT_EQ(current(&config_, "inputbin_p3", &info), 0u);
    EXPECT_STREQ(info.name, "custom_tenzo_17in");
    EXPECT_EQ(info.width, 43180u);
    EXPECT_EQ(info.height, 0u);
    EXPECT_EQ(current(&config_, "inputbin_p1", &info), 10u);
}

TEST_F(PrintPlugIn, FirmwareStreamsInTenMebibytePortionsAndItsJobsAreDetailed) {
    auto update = exported<PPUpdateFirmwareFunction>("PPUpdateFirmware");
    const auto folder = freshFolder();
    std::string firmware(10485760 + 1000, '\0');
    for (size_t i = 0; i < firmware.size(); i += 4096)
        firmware[i] = static_cast<char>(i / 4096);
    writeFile(folder / "fw.bin", firmware);
    int portions = 0;
    tagPIPS_PROGRESS_CALLBACK_INFO progress{[](const char*, uint32_t, void* user) -> uint32_t {
                                                ++*static_cast<int*>(user);
                                                return 0;
                                            },
                                            &portions, 0};
    retry_ = {30, 50};
    ASSERT_EQ(update(&config_, (folder / "fw.bin").c_str(), &progress, nullptr, 0), 0u);
    EXPECT_EQ(portions, 2);
    {
        const auto record = printer_->record();
        ASSERT_EQ(record.jobs.size(), 1u);
        EXPECT_EQ(record.jobs[0].name, "Firmware");
        EXPECT_EQ(record.jobs[0].formats, (std::vector<std::string>{"system_binary"}));
        const auto sends = record.commandsNamed("SendData");
        ASSERT_EQ(sends.size(), 1u);
        EXPECT_EQ(sends[0]->appData, std::vector<uint8_t>(firmware.begin(), firmware.end()));
        EXPECT_EQ(sends[0]->value("ravo:continue"), "OFF");
    }
    EXPECT_EQ(update(&config_, (folder / "none.bin").c_str(), nullptr, nullptr, 0), 31u);
    writeFile(folder / "empty.bin", "");
    EXPECT_EQ(update(&config_, (folder / "empty.bin").c_str(), nullptr, nullptr, 0), 10u);

    // A second job stays held; the first has completed.
    printer_->setWithholdCompletion(true);
    writeFile(folder / "small.bin", "small");
    ASSERT_EQ(update(&config_, (folder / "small.bin").c_str(), nullptr, "Second", 1000), 0u);
    const auto record = printer_->record();
    ASSERT_EQ(record.jobs.size(), 2u);
    const std::string completed = record.jobs[0].jobId;
    const std::string held = record.jobs[1].jobId;

    auto detail = exported<PPGetJobDetailFunction>("PPGetJobDetail");
    PPJobId ids[3] = {};
    std::strcpy(ids[0], completed.c_str());
    std::strcpy(ids[1], held.c_str());
    std::strcpy(ids[2], "99999999");
    tagPPJOB_DETAIL out[3];
    uint32_t count = 3;
    ASSERT_EQ(detail(&config_, &count, ids, out, PP_JOB_DETAIL_QUEUED | PP_JOB_DETAIL_COMPLETED),
              0u);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(out[0].jobID, completed); // in the order asked, not the order found
    EXPECT_STREQ(out[0].jobprogress, "success");
    EXPECT_EQ(out[1].jobID, held);
    EXPECT_STREQ(out[1].jobname, "Second");

    auto queued = exported<PPGetQueuedJobIdFunction>("PPGetQueuedJobId");
    PPJobId slots[4];
    count = 4;
    ASSERT_EQ(queued(&config_, slots, &count), 0u);
    ASSERT_EQ(count, 1u);
    EXPECT_EQ(slots[0], held);
}

TEST(PrintPlugInOverUsb, ABusyPrintersJobIdsComeFromItsStatus) {
    printeremu::test::UsbBusFolder bus;
    auto printer = printeremu::test::attachEmulator("lx-q4", bus, 0x14130000);
    ASSERT_NE(printer, nullptr);
    _tagPipsConfig config{};
    config.portType = PD_PORT_TYPE_USB;
    std::strcpy(config.portName, "USB001");
    config.locationId = 0x14130000;
    _tagPipsOptionalRetry retry{5, 50};
    config.optionalRetryCount = 1;
    config.optionalRetries = &retry;

    auto queued = exported<PPGetQueuedJobIdFunction>("PPGetQueuedJobId");
    PPJobId slots[2];
    uint32_t count = 2;
    printer->setState("printing");
    // The pre-check finds the printer busy; the status document answers instead.
    ASSERT_EQ(queued(&config, slots, &count), 0u);
    EXPECT_EQ(count, 0u);
    const auto record = printer->record();
    EXPECT_TRUE(record.commandsNamed("GetJobIDList").empty());
    EXPECT_EQ(record.commandsNamed("GetStatus").size(), 2u);

    auto capabilityRaw = exported<PPGetRawFunction>("PPGetCapabilityRaw");
    const auto folder = freshFolder();
    EXPECT_EQ(capabilityRaw(&config, (folder / "capability.xml").c_str()), 2u);
    printer->setState("idle");
    EXPECT_EQ(capabilityRaw(&config, (folder / "capability.xml").c_str()), 0u);
    printer->stop();
}

} // namespace
} // namespace dpplugin::test
