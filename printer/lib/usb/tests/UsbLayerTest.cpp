// The USB layer: location ids, the bus folder's checks, and the virtual bus
// with emulated printers on it: their printer interfaces by location id,
// GET_DEVICE_ID byte for byte, and opens refused.
#include "UsbSupport.h"

#include "dp/usb/LocationId.h"
#include "dp/usb/UsbBus.h"
#include "dp/usb/VirtualBus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>

namespace {

using namespace dp::usb;
using printeremu::PrinterEmulator;
using printeremu::test::attachEmulator;
using printeremu::test::UsbBusFolder;

// A location id holds the bus in its top byte, then one hex digit for each port from bit 20 down.
// Bus 20 is 0x14, so ports 1 and 3 give 0x14130000, and port 10 becomes the digit A in 0x002A0000.
TEST(LocationId, ComposesAndDecomposesBusAndPortPath) {
    const struct {
        unsigned bus;
        std::vector<uint8_t> ports;
        uint32_t id;
    } valid[] = {
        {20, {1, 3}, 0x14130000}, {1, {}, 0x01000000},      {3, {1, 2, 3, 4, 5, 6}, 0x03123456},
        {255, {15}, 0xFFF00000},  {0, {2, 10}, 0x002A0000},
    };
    // Both directions are checked against the written id, so a mistake shared by composing and
    // decomposing still shows.
    for (const auto& c : valid) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(composeLocationId(c.bus, c.ports), c.id);
        EXPECT_EQ(decomposeLocationId(c.id), (LocationPath{c.bus, c.ports}));
    }
    // Each row breaks one limit: a bus above 255, port 0, which would read as the end of the path,
    // a port above 15, which needs a second digit, and seven ports where six digits fit.
    const struct {
        unsigned bus;
        std::vector<uint8_t> ports;
    } invalid[] = {{256, {1}}, {1, {0}}, {1, {16}}, {1, {1, 2, 3, 4, 5, 6, 7}}};
    for (const auto& c : invalid)
        EXPECT_FALSE(composeLocationId(c.bus, c.ports).has_value()) << c.bus;
    // The path ends at the first zero nibble.
    EXPECT_EQ(decomposeLocationId(0x14103000).ports, (std::vector<uint8_t>{1}));
}

// The folder is accepted first, so each refusal after that comes from the one thing changed about
// it.
TEST(VirtualBus, RefusesAFolderOthersMayEnterOrTooLongForItsSockets) {
    UsbBusFolder bus;
    std::string error;
    EXPECT_TRUE(Bus::openVirtual(bus.folder(), &error)) << error;

    // Group and others gain access here. The bus and the emulator each check the folder, so
    // opening and attaching must both refuse it.
    ASSERT_EQ(::chmod(bus.folder().c_str(), 0755), 0);
    EXPECT_FALSE(Bus::openVirtual(bus.folder(), &error));
    EXPECT_NE(error.find("0700"), std::string::npos) << error;
    std::string attachError;
    PrinterEmulator printer(*printeremu::Profile::load("lx-q4", nullptr), "127.0.0.1");
    EXPECT_FALSE(printer.attachUsb(bus.folder(), 0x01100000, &attachError));
    // The mode goes back to 0700 because the deep folders below are made inside this one.
    ASSERT_EQ(::chmod(bus.folder().c_str(), 0700), 0);

    EXPECT_FALSE(Bus::openVirtual("relative/usb", &error));
    EXPECT_NE(error.find("absolute"), std::string::npos) << error;

    // The longest folder whose sockets still fit, and one byte more.
    std::string deep = bus.folder() + "/";
    // Without this check the subtraction in the next statement could wrap round to a huge length.
    ASSERT_LT(deep.size(), wire::kMaxFolderLength);
    // One long directory name fills the path to exactly the limit: with a limit of 90 and a prefix
    // of 30, sixty letters are added.
    deep.append(wire::kMaxFolderLength - deep.size(), 'd');
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
    EXPECT_TRUE(Bus::openVirtual(deep, &error)) << error;
    // Attaching creates a real socket in the folder, which proves that the limit leaves room for
    // the socket's name.
    ASSERT_TRUE(printer.attachUsb(deep, 0x01100000, &error)) << error;
    printer.detachUsb(0x01100000);
    const std::string tooDeep = deep + "e";
    // The longer folder really exists with mode 0700, so its length is the only reason left to
    // refuse it.
    ASSERT_EQ(::mkdir(tooDeep.c_str(), 0700), 0);
    EXPECT_FALSE(Bus::openVirtual(tooDeep, &error));
    EXPECT_NE(error.find("too long"), std::string::npos) << error;
    EXPECT_FALSE(printer.attachUsb(tooDeep, 0x01100000, &error));
    EXPECT_NE(error.find("too long"), std::string::npos) << error;
}

// Puts two emulated printers on one virtual bus and opens that bus. A failed assertion in SetUp
// skips the test body, so the tests may use the pointers unchecked.
class TwoPrinters : public ::testing::Test {
protected:
    void SetUp() override {
        q4 = attachEmulator("lx-q4", bus, q4At);
        k1 = attachEmulator("lx-k1", bus, k1At);
        ASSERT_TRUE(q4 && k1);
        std::string error;
        usb = Bus::open(&error);
        ASSERT_TRUE(usb) << error;
    }

    // The reply GET_DEVICE_ID gives for the printer's identity.
    static std::vector<uint8_t> expectedId(const PrinterEmulator& printer) {
        const std::string& text = printer.profile().identity.deviceId;
        // The first two bytes are the length, high byte first, and count themselves: a text of 298
        // characters gives 300, sent as 0x01 0x2C.
        std::vector<uint8_t> bytes{static_cast<uint8_t>((text.size() + 2) >> 8),
                                   static_cast<uint8_t>(text.size() + 2)};
        bytes.insert(bytes.end(), text.begin(), text.end());
        return bytes;
    }

    // Members are destroyed in reverse order: the opened bus goes first, then the printers, and
    // the folder they live in last.
    UsbBusFolder bus;
    const uint32_t q4At = 0x14130000;
    const uint32_t k1At = 0x14200000;
    std::unique_ptr<PrinterEmulator> q4, k1;
    std::unique_ptr<Bus> usb;
};

TEST_F(TwoPrinters, AreListedByLocationIdWithTheirPrinterInterfaces) {
    // A socket left behind by a device that went is passed over.
    const std::string stale = bus.folder() + "/" + wire::socketName(0x14300000);
    // Binding creates the socket file, and closing the descriptor leaves it on disk with nobody
    // listening, as a vanished device would.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, stale.c_str(), stale.size() + 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);

    std::vector<PrinterInterface> found;
    ASSERT_EQ(usb->printerInterfaces(&found), Status::Ok);
    // The list is in rising order of location id. The two entries also differ in four other
    // fields, so values carried over from one printer to the other would fail.
    const std::vector<PrinterInterface> expected = {
        {q4At, 0x1209, 0x0001, 1, 0, 0, 2},
        {k1At, 0x1209, 0x0002, 2, 1, 1, 2},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(TwoPrinters, GetDeviceIdGivesExactlyTheBytesEachOneSent) {
    for (const auto& [printer, at] : {std::pair{q4.get(), q4At}, std::pair{k1.get(), k1At}}) {
        SCOPED_TRACE(at);
        // The device is closed at the end of each round, so the second open of k1 below is not
        // refused as busy.
        std::unique_ptr<Device> device;
        ASSERT_EQ(usb->openDevice(at, &device), Status::Ok);
        std::vector<uint8_t> reply;
        ASSERT_EQ(readDeviceId(*device, &reply), Status::Ok);
        EXPECT_EQ(reply, expectedId(*printer));
    }

    using Reply = PrinterEmulator::UsbDeviceIdReply;
    std::unique_ptr<Device> device;
    ASSERT_EQ(usb->openDevice(k1At, &device), Status::Ok);
    std::vector<uint8_t> reply;
    k1->setUsbDeviceIdReply(Reply::Short);
    ASSERT_EQ(readDeviceId(*device, &reply), Status::Ok);
    // A reply cut to its first byte is still a successful read; judging the content is left to the
    // caller.
    EXPECT_EQ(reply, std::vector<uint8_t>{expectedId(*k1)[0]});

    k1->setUsbDeviceIdReply(Reply::EmbeddedNul);
    ASSERT_EQ(readDeviceId(*device, &reply), Status::Ok);
    // The inserted zero lies after the two length bytes and ten characters of text. The length
    // grows by one in its low byte only, which holds as long as that byte does not overflow.
    std::vector<uint8_t> withNul = expectedId(*k1);
    withNul.insert(withNul.begin() + 2 + 10, 0); // after "MFG:Tenzo;"
    withNul[1] = static_cast<uint8_t>(withNul[1] + 1);
    EXPECT_EQ(reply, withNul);

    k1->setUsbDeviceIdReply(Reply::Long);
    ASSERT_EQ(readDeviceId(*device, &reply), Status::Ok);
    // The read stops at 1024 bytes while the length bytes still announce 1026, so a reader can't
    // rely on the announced length.
    ASSERT_EQ(reply.size(), 1024u);
    EXPECT_EQ((reply[0] << 8) | reply[1], 1026);

    // A stalled request must also empty the vector, which still holds the 1024 bytes of the
    // previous reply.
    k1->setUsbDeviceIdReply(Reply::None);
    EXPECT_EQ(readDeviceId(*device, &reply), Status::Stall);
    EXPECT_TRUE(reply.empty());

    // Another printer interface's request stalls.
    EXPECT_EQ(device->controlIn(0xA1, 0, 0, 0, 1024, &reply, std::chrono::milliseconds(1000)),
              Status::Stall);
}

TEST_F(TwoPrinters, OpeningAnAbsentHeldOrUnpluggedDeviceFails) {
    std::unique_ptr<Device> device, second;
    EXPECT_EQ(usb->openDevice(0x14400000, &device), Status::NotFound);
    ASSERT_EQ(usb->openDevice(q4At, &device), Status::Ok);
    EXPECT_EQ(usb->openDevice(q4At, &second), Status::Busy);
    EXPECT_FALSE(second);

    // The printer is unplugged while its device is still open. Reads then report Gone, not a
    // time-out, and a new open reports NotFound, not Busy, although the old handle still exists.
    q4->detachUsb(q4At);
    uint8_t buffer[512];
    size_t received = 0;
    EXPECT_EQ(device->bulkRead(buffer, sizeof buffer, &received, std::chrono::milliseconds(100)),
              Status::Gone);
    EXPECT_EQ(usb->openDevice(q4At, &second), Status::NotFound);
    std::vector<PrinterInterface> found;
    ASSERT_EQ(usb->printerInterfaces(&found), Status::Ok);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].locationId, k1At);
}

} // namespace
