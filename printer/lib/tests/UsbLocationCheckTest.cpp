// The USB location check behind the connection record of a USB printer: on
// the virtual bus, the printer whose device id names the registered model
// and serial number gives its current location id; everything else leaves
// the registered one.
#include "UsbSupport.h"

#include "dp/discovery/ComLibWrapperBase.h"
#include "dp/discovery/PrinterInfo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace {

using dp::discovery::ComLibWrapperBase;
using dp::discovery::CommunicationOption;
using dp::discovery::PrinterInfo;
using dp::discovery::PrinterPortType;
using printeremu::PrinterEmulator;
using printeremu::test::UsbBusFolder;

constexpr std::uint32_t kRegistered = 0x14100000;
constexpr std::uint32_t kFirstPort = 0x14130000;
constexpr std::uint32_t kSecondPort = 0x14200000;

// The location id the connection record of the registered USB printer gets.
std::uint32_t recordLocation(const std::string& model, const std::string& serial) {
    const PrinterInfo info("Desk printer", model, serial, "usb", "", 0, 0, 1, PrinterPortType::Usb,
                           kRegistered, 0, {});
    ComLibWrapperBase base;
    _tagPipsConfig config;
    std::memset(&config, 0, sizeof(config));
    EXPECT_EQ(base.makePipsCommunicationConfig(info, CommunicationOption(), config), 0u);
    const std::uint32_t locationId = config.locationId;
    base.releasePipsCommunicationConfig(config);
    return locationId;
}

// An LX-Q4 answering GET_DEVICE_ID with this text, attached at the location id.
std::unique_ptr<PrinterEmulator> attach(const UsbBusFolder& bus, std::uint32_t locationId,
                                        const std::string& deviceId) {
    std::string error;
    auto profile = printeremu::Profile::load("lx-q4", &error);
    EXPECT_TRUE(profile) << error;
    if (!profile)
        return nullptr;
    profile->identity.deviceId = deviceId;
    auto printer = std::make_unique<PrinterEmulator>(std::move(*profile), "127.0.0.1");
    EXPECT_TRUE(printer->attachUsb(bus.folder(), locationId, &error)) << error;
    return printer;
}

const std::string kFirstId = "MFG:Tenzo;CMD:RAVO;MDL:LX-Q4 series;CLS:PRINTER;PSE:TZQ4000001;";
const std::string kSecondId = "MFG:Tenzo;CMD:RAVO;MDL:LX-Q4 series;CLS:PRINTER;PSE:TZQ4000002;";

TEST(UsbLocationCheck, NothingAttachedKeepsTheRegisteredLocation) {
    UsbBusFolder bus;
    EXPECT_EQ(recordLocation("LX-Q4 series", "TZQ4000001"), kRegistered);
}

TEST(UsbLocationCheck, TwoPrintersOfOneModelAreToldApartBySerialNumber) {
    UsbBusFolder bus;
    const auto first = attach(bus, kFirstPort, kFirstId);
    const auto second = attach(bus, kSecondPort, kSecondId);
    ASSERT_TRUE(first && second);

    const struct {
        const char* model;
        const char* serial;
        std::uint32_t expected;
    } cases[] = {
        {"LX-Q4 series", "TZQ4000001", kFirstPort},
        {"LX-Q4 series", "TZQ4000002", kSecondPort},
        {"LX-Q4 series", "TZQ4000003", kRegistered},
        // Byte for byte: other letter case, a part of the value or none.
        {"lx-q4 series", "TZQ4000001", kRegistered},
        {"LX-Q4 series", "tzq4000002", kRegistered},
        {"LX-Q4", "TZQ4000001", kRegistered},
        {"", "", kRegistered},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " / " + c.serial);
        EXPECT_EQ(recordLocation(c.model, c.serial), c.expected);
    }
}

TEST(UsbLocationCheck, ReadsTheModelAndSerialFieldsOfTheDeviceId) {
    const struct {
        const char* deviceId;
        bool matches;
    } cases[] = {
        // The last field without its closing ";" is still whole.
        {"MDL:LX-Q4 series;PSE:TZQ4000001", true},
        {"PSE:TZQ4000001;MDL:LX-Q4 series;", true},
        // A field with two colons is never taken; a later one is.
        {"MDL:LX-Q4 series;PSE:TZ:Q4;PSE:TZQ4000001;", true},
        {"MDL:LX-Q4 series;PSE:TZQ4000001:1;", false},
        // A field naming the key in its value, coming first, is taken for it.
        {"DES:no PSE;MDL:LX-Q4 series;PSE:TZQ4000001;", false},
        {"MDL:LX-Q4 series;", false},
        {"MDL:LX-Q4 series;PSE:;", false},
    };
    UsbBusFolder bus;
    for (const auto& c : cases) {
        const std::string deviceId = c.deviceId;
        SCOPED_TRACE(deviceId);
        const auto printer = attach(bus, kFirstPort, deviceId);
        ASSERT_TRUE(printer);
        EXPECT_EQ(recordLocation("LX-Q4 series", "TZQ4000001"),
                  c.matches ? kFirstPort : kRegistered);
    }
}

TEST(UsbLocationCheck, PassesOverPrintersWithoutAUsableDeviceId) {
    using Reply = PrinterEmulator::UsbDeviceIdReply;
    const struct {
        Reply reply;
        PrinterEmulator::UsbOpenRefusal refusal;
        bool matches;
    } cases[] = {
        {Reply::Normal, PrinterEmulator::UsbOpenRefusal::None, true},
        // Cut at the 1024 bytes asked for: the fields before the cut stand.
        {Reply::Long, PrinterEmulator::UsbOpenRefusal::None, true},
        {Reply::Short, PrinterEmulator::UsbOpenRefusal::None, false},
        {Reply::EmbeddedNul, PrinterEmulator::UsbOpenRefusal::None, false},
        {Reply::None, PrinterEmulator::UsbOpenRefusal::None, false},
        {Reply::Normal, PrinterEmulator::UsbOpenRefusal::DeviceBusy, false},
    };
    UsbBusFolder bus;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reply) * 10 + static_cast<int>(c.refusal));
        // The unusable one first: the walk goes on to the printer behind it.
        const auto broken = attach(bus, kFirstPort, kFirstId);
        const auto other = attach(bus, kSecondPort, kSecondId);
        ASSERT_TRUE(broken && other);
        broken->setUsbDeviceIdReply(c.reply);
        broken->setUsbOpenRefusal(c.refusal);
        EXPECT_EQ(recordLocation("LX-Q4 series", "TZQ4000001"),
                  c.matches ? kFirstPort : kRegistered);
        EXPECT_EQ(recordLocation("LX-Q4 series", "TZQ4000002"), kSecondPort);
    }
}

} // namespace
