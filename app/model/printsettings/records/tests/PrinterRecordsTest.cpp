// The printer records: port kinds both ways, the identity test, the display
// and connection names and copies of a record.
#include "AnnouncementLog.h"

#include "qmk/printsettings/PortTypeConverter.h"
#include "qmk/printsettings/PrinterInfo.h"

#include <gtest/gtest.h>

#include <string>

namespace qmk::model {
namespace {

using dp::discovery::PrinterPortType;
using testing::AnnouncementLog;

// A case holds the library's value, the record's value and what converting back gives. Known kinds
// 1, 2 and 3 return unchanged, but 0, 4 and -1 become 0 in the record and come back as 1, so the
// original unknown value is lost.
TEST(PrinterRecords, PortKindsConvertBothWaysAndUnknownKindsBecomeIPv4) {
    struct Case {
        int32_t library;
        int32_t record;
        int32_t back;
    };
    const Case cases[] = {
        {1, 0, 1}, {2, 1, 2}, {3, 2, 3}, {0, 0, 1}, {4, 0, 1}, {-1, 0, 1},
    };
    for (const Case& c : cases) {
        const PortType record =
            PortTypeConverter::convertDplToQmk(static_cast<PrinterPortType>(c.library));
        EXPECT_EQ(static_cast<int32_t>(record), c.record) << c.library;
        EXPECT_EQ(static_cast<int32_t>(PortTypeConverter::convertQmkToDpl(record)), c.back)
            << c.library;
    }
    // The opposite direction has the same fallback: a record kind of 7, which no conversion
    // produces, also becomes IPv4.
    EXPECT_EQ(PortTypeConverter::convertQmkToDpl(static_cast<PortType>(7)), PrinterPortType::IPv4);
}

// All values except the port type are fixed. The comparison cases below repeat them and change
// single arguments, so these numbers and the table have to stay in step.
std::shared_ptr<PrinterInfo> makeRecordForCompare(PortType type) {
    auto info = PrinterInfo::create();
    info->setName("LX-Q4");
    info->setSerialNo("SN100");
    info->setPortType(type);
    info->setPortName("192.0.2.10");
    info->setLocationId(5);
    info->setNicIndex(2);
    return info;
}

TEST(PrinterRecords, CompareLooksAtWhatIdentifiesEachKindOfConnection) {
    // The first type is that of the record, and all fields from name to nic are the arguments it
    // is asked about. Keeping the two types apart allows a case in which they disagree.
    struct Case {
        const char* what;
        PortType type;
        std::string name;
        std::string serial;
        PortType askedType;
        std::string port;
        uint32_t location;
        int32_t nic;
        bool same;
    };
    const std::string n = "LX-Q4";
    const std::string s = "SN100";
    const std::string p = "192.0.2.10";
    // Name, serial number and kind must match for every connection. IPv4 also needs the port name,
    // IPv6 needs port name, location and interface, and USB needs nothing more. An unknown kind
    // never matches, even when all arguments are equal.
    const Case cases[] = {
        {"IPv4 all equal", PortType::IPv4, n, s, PortType::IPv4, p, 5, 2, true},
        {"IPv4 ignores location and interface", PortType::IPv4, n, s, PortType::IPv4, p, 9, 7,
         true},
        {"IPv4 other address", PortType::IPv4, n, s, PortType::IPv4, "192.0.2.11", 5, 2, false},
        {"IPv6 other location", PortType::IPv6, n, s, PortType::IPv6, p, 9, 2, false},
        {"IPv6 other interface", PortType::IPv6, n, s, PortType::IPv6, p, 5, 7, false},
        {"IPv6 all equal", PortType::IPv6, n, s, PortType::IPv6, p, 5, 2, true},
        {"USB ignores port, location, interface", PortType::Usb, n, s, PortType::Usb, "usb:1", 9, 7,
         true},
        {"other name", PortType::Usb, "LX-K1", s, PortType::Usb, p, 5, 2, false},
        {"other serial", PortType::IPv4, n, "SN101", PortType::IPv4, p, 5, 2, false},
        {"other kind", PortType::IPv4, n, s, PortType::IPv6, p, 5, 2, false},
        {"name compared byte-wise", PortType::Usb, "lx-q4", s, PortType::Usb, p, 5, 2, false},
        {"unknown kind", static_cast<PortType>(5), n, s, static_cast<PortType>(5), p, 5, 2, false},
    };
    for (const Case& c : cases) {
        const auto info = makeRecordForCompare(c.type);
        EXPECT_EQ(info->compare(c.name, c.serial, c.askedType, c.port, c.location, c.nic), c.same)
            << c.what;
    }
}

// A USB printer is shown with its serial number and the word USB, and its port name is dropped.
// Network printers show the address instead, and their serial number does not appear.
TEST(PrinterRecords, DisplayAndConnectionNamesFollowThePortKind) {
    EXPECT_EQ(PrinterInfo::makePrinterUniqueName("LX-Q4", PortType::Usb, "usb-port", "SN7"),
              "LX-Q4 USB SN7");
    EXPECT_EQ(PrinterInfo::makePrinterUniqueName("LX-Q4", PortType::IPv4, "192.0.2.10", "SN7"),
              "LX-Q4 192.0.2.10");
    EXPECT_EQ(PrinterInfo::makePrinterUniqueName("LX-K1", PortType::IPv6, "fe80::1", "SN7"),
              "LX-K1 fe80::1");
    EXPECT_EQ(PrinterInfo::makeConnectionName(PortType::Usb, "usb-port"), "USB");
    EXPECT_EQ(PrinterInfo::makeConnectionName(PortType::IPv4, "192.0.2.10"), "192.0.2.10");
    EXPECT_EQ(PrinterInfo::makeConnectionName(PortType::IPv6, "fe80::1"), "fe80::1");
}

TEST(PrinterRecords, ANewRecordHasItsOwnIdentityAtZero) {
    const auto a = PrinterInfo::create();
    const auto b = PrinterInfo::create();
    ASSERT_TRUE(a->getPrinterId());
    // This compares pointers: the two records must not share one identity object, even though both
    // identities hold 0 and 0.
    EXPECT_NE(a->getPrinterId(), b->getPrinterId());
    EXPECT_EQ(a->getPrinterId()->getId(), 0u);
    EXPECT_EQ(a->getPrinterId()->getIndex(), 0u);
    EXPECT_EQ(a->getPortType(), PortType::IPv4);
    const auto id = PrinterID::create(3, 4);
    EXPECT_EQ(id->getId(), 3u);
    EXPECT_EQ(id->getIndex(), 4u);
}

TEST(PrinterRecords, CopiesTakeANewIdentityAndEveryValue) {
    // The source gets values in every group, with IPv4 and wireless flags set on an IPv6 record,
    // so a flag derived from the port type instead of copied would show up.
    auto source = makeRecordForCompare(PortType::IPv6);
    source->setPrinterId(PrinterID::create(8, 2));
    source->setDeviceName("LX-Q4 Series");
    source->setFriendlyName("Studio");
    source->setDriverVersion(412);
    source->setIsWlan(true);
    source->setIsV4Addr(true);
    source->setDeviceIDs({{"MFG", "Tenzo"}, {"MDL", "LX-Q4"}});

    const PrinterInfo copy(*source);
    ASSERT_TRUE(copy.getPrinterId());
    // The copy has its own identity object, but with the same numbers, 8 and 2. Changing one
    // record's identity later therefore does not reach the other.
    EXPECT_NE(copy.getPrinterId(), source->getPrinterId());
    EXPECT_EQ(copy.getPrinterId()->getId(), 8u);
    EXPECT_EQ(copy.getPrinterId()->getIndex(), 2u);
    EXPECT_EQ(copy.getDriverVersion(), 412u);
    EXPECT_EQ(copy.getDeviceName(), "LX-Q4 Series");
    EXPECT_EQ(copy.getFriendlyName(), "Studio");
    EXPECT_TRUE(copy.getIsWlan());
    EXPECT_TRUE(copy.getIsV4Addr());
    EXPECT_EQ(copy.getPortType(), PortType::IPv6);
    EXPECT_EQ(copy.getLocationId(), 5u);
    EXPECT_EQ(copy.getNicIndex(), 2);
    EXPECT_EQ(copy.getDeviceIDs(), source->getDeviceIDs());
    // The copied name, serial number and port name are checked together through the identity test,
    // which for IPv6 also covers location and interface.
    EXPECT_TRUE(copy.compare("LX-Q4", "SN100", PortType::IPv6, "192.0.2.10", 5, 2));
}

TEST(PrinterRecords, AssignmentAnnouncesTheIdentityAndOnlyTheValuesThatDiffer) {
    auto source = makeRecordForCompare(PortType::IPv4);
    // Both records come from the same helper, so the driver version is the only plain value in
    // which they differ.
    source->setDriverVersion(3);
    auto target = makeRecordForCompare(PortType::IPv4);
    AnnouncementLog log;
    log.watch(*target);

    *target = *source;
    // The identity is announced even though its numbers are equal, because the target receives a
    // new object. Together with the driver version that makes two announcements, and the total
    // below rules out any others.
    EXPECT_EQ(log.count(pid::PrinterInfo_PrinterId), 1u);
    EXPECT_EQ(log.count(pid::PrinterInfo_DriverVersion), 1u);
    EXPECT_EQ(log.count(pid::PrinterInfo_Name), 0u);
    EXPECT_EQ(log.ids.size(), 2u);
    EXPECT_NE(target->getPrinterId(), source->getPrinterId());
    EXPECT_EQ(target->getDriverVersion(), 3u);

    log.ids.clear();
    // Holding this pointer keeps the old identity alive, so a replacement could not reuse its
    // address and pass the last comparison by accident.
    const auto identity = target->getPrinterId();
    // Assigning a record to itself must do nothing: no new identity and no announcement. The
    // reference makes both sides the same object.
    PrinterInfo& self = *target;
    *target = self;
    EXPECT_TRUE(log.ids.empty());
    EXPECT_EQ(target->getPrinterId(), identity);
}

} // namespace
} // namespace qmk::model
