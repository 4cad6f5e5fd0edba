// The print and device services and the raw command channel against the
// printer emulator on loopback, through the real plug-ins (qzwbclPrint,
// qzwbclDevice, qzmpu2) in the library's plug-ins folder.
#include "dp/DataNetworkCommunicator.h"
#include "dp/discovery/DeviceServiceAccessor.h"
#include "dp/discovery/PrintServiceAccessor.h"
#include "dp/utility/Path.h"
#include "printeremu/PrinterEmulator.h"

#include "dp/testsupport/EmulatorPrinter.h"
#include "dp/testsupport/TestFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using namespace dp;
using namespace dp::discovery;
using emulatortest::emulatorRollPrinter;
using emulatortest::quickOption;
using printeremu::PrinterEmulator;

// Cuts the first span from open to close, both included: "a<b>x</b>c" with "<b>" and "</b>" gives
// from 1 and to 5, erases 8 characters and leaves "ac". If either mark is missing, the text comes
// back unchanged and no error is raised.
std::string without(std::string text, const std::string& open, const std::string& close) {
    const size_t from = text.find(open);
    const size_t to = text.find(close, from);
    if (from != std::string::npos && to != std::string::npos) {
        text.erase(from, to + close.size() - from);
    }
    return text;
}

// A file that can't be opened gives an empty string, so a missing file shows up as a failed search
// in the text.
std::string readFileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

class PrinterServices : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        std::string error;
        auto profile = printeremu::Profile::load("lx-q4", &error);
        ASSERT_TRUE(profile) << error;
        profile_ = *profile;
        start(profile_);
    }

    // Also serves as a restart: a test calls it again with a changed profile, and the port
    // variable is rewritten to match the new emulator.
    void start(printeremu::Profile profile) {
        std::string error;
        // Ends the running emulator before the next one is built; the assignment alone would
        // construct the new one while the old still ran.
        printer_.reset();
        printer_ = std::make_unique<PrinterEmulator>(std::move(profile), "127.0.0.1");
        ASSERT_TRUE(printer_->start(&error)) << error;
        ::setenv("MQT_PRINTER_PORT", std::to_string(printer_->port()).c_str(), 1);
    }

    // The profile as loaded. Tests change copies of it, so it stays the reference for expected
    // values.
    printeremu::Profile profile_;
    std::unique_ptr<PrinterEmulator> printer_;
};

// ---------------------------------------------------------------- print service

TEST_F(PrinterServices, InputBinStatesMapToPhysicalBinIds) {
    PrintServiceAccessor service(emulatorRollPrinter());
    std::vector<InputBinStatus> bins;
    PrintStatusInfo status;
    ASSERT_EQ(service.receiveInputbinStatus(quickOption(), &bins, &status, ""), 0u);
    ASSERT_FALSE(bins.empty());
    EXPECT_TRUE(status.inputBinStatuses.exists);
    EXPECT_EQ(bins.size(), status.inputBinStatuses.values.size());

    // A status without the element: 10, and neither the list nor the status is replaced.
    printer_->setDocument("status", without(profile_.documents.at("status"),
                                            "<ravo:inputbin_status>", "</ravo:inputbin_status>"));
    // The list is still filled from the first call, which is what lets the next check tell "left
    // alone" from "cleared".
    const auto before = bins.size();
    EXPECT_EQ(service.receiveInputbinStatus(quickOption(), &bins, nullptr, ""), 10u);
    EXPECT_EQ(bins.size(), before);
    // The list is required and gives 6 when null, while a null status, as in the call before, is
    // allowed.
    EXPECT_EQ(service.receiveInputbinStatus(quickOption(), nullptr, nullptr, ""), 6u);
}

TEST_F(PrinterServices, AKeepPathHoldsTheRawStatusAndTheWorkFolderGoes) {
    PrintServiceAccessor service(emulatorRollPrinter());
    PrintStatusInfo status;
    const std::string keep = path("stored-status.xml");
    {
        // The inner scope closes the stream before fetchStatus has to replace the file.
        std::ofstream old(keep);
        old << "old";
    }
    ASSERT_EQ(service.fetchStatus(quickOption(), &status, keep), 0u);
    // The old content holds no such text, so finding it proves that the file was replaced.
    EXPECT_NE(readFileText(keep).find("GetStatusResponse"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(utility::Path::GetPrintStatusDirectory()));
    // A keep path in a missing folder: the status parsed, the move failed.
    EXPECT_EQ(service.fetchStatus(quickOption(), &status, path("missing/status.xml")), 3003u);
    EXPECT_FALSE(std::filesystem::exists(utility::Path::GetPrintStatusDirectory()));
}

TEST_F(PrinterServices, StatusListsOfTheRollPrinter) {
    PrintServiceAccessor service(emulatorRollPrinter());
    std::vector<CurrentPaperInfo> papers;
    ASSERT_EQ(service.receiveCurrentPaperInfo(quickOption(), &papers, nullptr, ""), 0u);
    // Only the two roll bins report a width.
    ASSERT_EQ(papers.size(), 2u);
    // Widths are in hundredths of a millimetre: 24 inches are 609.6 mm, so 60960.
    EXPECT_EQ(papers[0].rollPaperWidth(), 60960u);
    EXPECT_EQ(papers[0].paperType(),
              "custom-media-type-tenzo-00000000-0000-0000-0000-000000000101");
    EXPECT_FALSE(papers[0].inputBinName().empty());
    // 60960 is a standard roll width, so it maps to its own id and not to Custom.
    EXPECT_NE(papers[0].rollPaperID(), RollMediaWidth::Custom);

    std::vector<CurrentCustomPaperTypeInfo> types;
    ASSERT_EQ(service.receiveCurrentCustomPapertype(quickOption(), &types, nullptr, ""), 0u);
    EXPECT_EQ(types.size(), 2u);
    std::vector<InkStatus> inks;
    ASSERT_EQ(service.receiveInkStatus(quickOption(), &inks, nullptr, ""), 0u);
    EXPECT_FALSE(inks.empty());
    bool sgRaster = false;
    EXPECT_EQ(service.receiveSupportSGRasterFormat(quickOption(), &sgRaster), 0u);
    EXPECT_TRUE(sgRaster);
}

TEST_F(PrinterServices, ACadPrinterIsOneWithoutCalibration) {
    PrintServiceAccessor service(emulatorRollPrinter());
    // Starts as the opposite of the expected answer, so the check fails if the call leaves the
    // flag alone.
    bool cad = true;
    ASSERT_EQ(service.receiveIsCADPrinter(quickOption(), &cad), 0u);
    EXPECT_FALSE(cad); // the capability names "ravo:calibration"

    std::string capability = profile_.documents.at("capability");
    // The opening tag is searched without its closing bracket, so attributes don't matter. The two
    // asserts stop the test if the element is absent; otherwise the unchanged capability would be
    // sent again.
    const size_t at = capability.find("<ravo:calibration");
    ASSERT_NE(at, std::string::npos);
    const size_t end = capability.find("</ravo:calibration>", at);
    ASSERT_NE(end, std::string::npos);
    capability.erase(at, end + std::string("</ravo:calibration>").size() - at);
    printer_->setDocument("capability", capability);
    EXPECT_EQ(service.receiveIsCADPrinter(quickOption(), &cad), 0u);
    EXPECT_TRUE(cad);

    printer_->stop();
    // Set to true again because a failed query must clear this flag. The calibration adjustment
    // query of the device service behaves differently and leaves its flag as it was.
    cad = true;
    EXPECT_NE(service.receiveIsCADPrinter(quickOption(), &cad), 0u);
    EXPECT_FALSE(cad);
    // The work folder has to be gone after the failed query too, not just after the successful
    // ones.
    EXPECT_FALSE(std::filesystem::exists(
        utility::Path::GetTemporarilySavedDirectory("PrintServiceAccessor")));
}

// ---------------------------------------------------------------- device service

TEST_F(PrinterServices, TheMediaServiceIsNamedExactly) {
    // The name must match in full and in case: "Media" differs in one letter's case, and "mediadb"
    // merely starts with the name.
    const struct {
        std::vector<std::string> services;
        bool media;
    } cases[] = {
        {{"print", "media"}, true},
        {{"print", "Media"}, false},
        {{"print", "mediadb"}, false},
    };
    for (const auto& c : cases) {
        auto profile = profile_;
        profile.identity.services = c.services;
        // The services belong to the identity given to the emulator when it is built, so each case
        // needs a restart.
        start(profile);
        // Seeded with the wrong answer, so the call has to write the flag in every case.
        bool media = !c.media;
        // A printer without the service still gives result 0: its absence is an answer, not an
        // error.
        EXPECT_EQ(DeviceServiceAccessor(emulatorRollPrinter())
                      .receiveSupportMediaService(quickOption(), &media),
                  0u);
        EXPECT_EQ(media, c.media) << c.services.back();
    }
}

TEST_F(PrinterServices, MacAddressesAndCalibrationAdjustment) {
    DeviceServiceAccessor device(emulatorRollPrinter());
    // Starts with one made-up entry; the size check below then shows that the call replaces the
    // list and doesn't append to it.
    std::vector<MacAddressInfo> macs{MacAddressInfo("x", "y")};
    ASSERT_EQ(device.receiveMacAddress(quickOption(), &macs), 0u);
    ASSERT_EQ(macs.size(), profile_.identity.macs.size());
    EXPECT_EQ(macs[0].interfaceSetID(), "1");
    EXPECT_EQ(macs[0].macAddress(), profile_.identity.macs[0]);
    bool adjust = true;
    ASSERT_EQ(device.receiveAdjustCalibration(quickOption(), &adjust), 0u);
    EXPECT_FALSE(adjust); // "adjustcalibration=off"

    printer_->stop();
    adjust = true;
    EXPECT_NE(device.receiveAdjustCalibration(quickOption(), &adjust), 0u);
    EXPECT_TRUE(adjust); // a failed query leaves the flag
    // The printer is stopped by now, yet the null pointer gives 6: the argument error wins over
    // the connection error.
    EXPECT_EQ(device.receiveAdjustCalibration(quickOption(), nullptr), 6u);
}

// ---------------------------------------------------------------- command channel

TEST(NetworkChannelResults, MapThePlugInCodes) {
    // Several plug-in codes share one library result, so the mapping can't be reversed: -4 and -10
    // both give 100003. The positive codes 1 and 3 both give 1.
    const std::pair<int32_t, Result> table[] = {
        {0, 0},   {-1, 100004}, {-2, 6},  {-3, 6},  {-4, 100003},  {-5, 6},
        {-6, 1},  {-7, 5},      {-8, 5},  {-9, 1},  {-10, 100003}, {-11, 4},
        {-12, 4}, {-13, 5},     {-14, 6}, {-15, 1}, {3, 1},        {1, 1},
    };
    for (const auto& [plugIn, library] : table) {
        EXPECT_EQ(ConvertQZMPU2ErrorToDPLResult(plugIn), library) << plugIn;
    }
}

TEST_F(PrinterServices, TheChannelChecksItsArgumentsAndState) {
    DataNetworkCommunicator channel;
    // Disconnecting a channel that was never connected succeeds, whereas the calls below that need
    // a connection give 100003.
    EXPECT_EQ(channel.disconnect(), 0u);
    EXPECT_EQ(channel.setURI(Command1Port1), 100003u);
    EXPECT_EQ(channel.sendData("x", 1, false), 100003u);
    std::uint8_t* data = nullptr;
    std::size_t length = 0;
    EXPECT_EQ(channel.recieveData(&data, &length), 100003u);

    ASSERT_EQ(channel.connect("127.0.0.1", DataComInterfaceCommand), 0u);
    // From here the channel is connected, so values outside the enums are reported as bad
    // arguments, 6, and no longer as a wrong state.
    EXPECT_EQ(channel.setURI(static_cast<tagDataComXHMPServerURL>(7)), 6u);
    EXPECT_EQ(channel.setTimeout(static_cast<tagDataComToSetting>(2), 1000), 6u);
    EXPECT_EQ(channel.setMasterPortOption(static_cast<tagDataComOptionType>(3)), 6u);
    EXPECT_EQ(channel.recieveData(nullptr, &length), 6u);
    ASSERT_EQ(channel.setURI(Command1Port1), 0u);
    ASSERT_EQ(channel.setMasterPortOption(DataComOption1), 0u);
    ASSERT_EQ(channel.recieveData(&data, &length), 0u);
    // The string is built with the returned length, so the check doesn't depend on a terminating
    // zero.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), profile_.identity.deviceId);
    // The received buffer belongs to the caller and is released with free, not delete.
    std::free(data);
    EXPECT_EQ(channel.disconnect(), 0u);
    const auto record = printer_->record();
    ASSERT_FALSE(record.connections.empty());
    EXPECT_EQ(record.connections.back().channel, "/tenzo/ij/command1/port1");
}

TEST_F(PrinterServices, ALongAnswerComesAsOneBufferAndALimitCutsIt) {
    auto profile = profile_;
    // 70000 characters are more than a 16-bit length can hold (65535), so the answer would be cut
    // or wrapped if such a length were used along the way.
    profile.identity.deviceId = std::string(70000, 'x');
    start(profile);
    DataNetworkCommunicator channel;
    ASSERT_EQ(channel.connect("127.0.0.1", DataComInterfaceCommand), 0u);
    ASSERT_EQ(channel.setURI(Command1Port1), 0u);
    std::uint8_t* data = nullptr;
    std::size_t length = 0;
    ASSERT_EQ(channel.recieveData(&data, &length), 0u);
    EXPECT_EQ(length, 70000u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), length), std::string(70000, 'x'));
    std::free(data);
    channel.disconnect();

    // An answer that never ends stops at the limit.
    printer_->setEndlessAnswers(true);
    ASSERT_EQ(channel.connect("127.0.0.1", DataComInterfaceCommand), 0u);
    ASSERT_EQ(channel.setURI(Command1Port1), 0u);
    // Reaching the limit counts as success, with exactly 65536 bytes delivered. The deadline lies
    // 30 seconds ahead so that the limit, not the time, ends the read.
    ASSERT_EQ(channel.recieveData(&data, &length, 65536,
                                  DataNetworkCommunicator::Clock::now() + std::chrono::seconds(30)),
              0u);
    EXPECT_EQ(length, 65536u);
    std::free(data);
    // And one whose deadline has passed fails without data.
    EXPECT_EQ(channel.recieveData(&data, &length, 65536, DataNetworkCommunicator::Clock::now()),
              5u);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0u);
    channel.disconnect();
}

} // namespace
