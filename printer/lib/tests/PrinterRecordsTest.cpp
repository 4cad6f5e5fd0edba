// The printer records and the communication option.
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/PrinterInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace dp::discovery;

TEST(PrinterRecords, DefaultsAreThoseThePlugInsExpect) {
    const PrinterInfo info;
    EXPECT_EQ(info.portType(), PrinterPortType::IPv4);
    EXPECT_EQ(info.locationId(), 0u);
    EXPECT_TRUE(info.deviceIds().empty());

    const CommunicationOption option;
    // Connection and USB retries have separate defaults: 5 tries at interval 5 for the connection,
    // 0 and 0 for USB.
    EXPECT_EQ(option.connectRetry().count(), 5u);
    EXPECT_EQ(option.connectRetry().interval(), 5u);
    EXPECT_EQ(option.usbRetry().count(), 0u);
    EXPECT_EQ(option.usbRetry().interval(), 0u);
    EXPECT_EQ(option.cancelCallbackFunc(), nullptr);
    EXPECT_EQ(option.cancelCallbackParam(), nullptr);
    EXPECT_TRUE(option.optionalRetryList().empty());
}

TEST(PrinterRecords, OptionalRetriesKeepEveryEntryInOrder) {
    CommunicationOption option;
    option.clearOptionalRetryList();
    EXPECT_TRUE(option.optionalRetryList().empty());
    // The arguments are count, interval and timeout, in that order: this entry reads back timeout
    // 30 at index 0 and interval 500 at index 2, while (1, 2, 3) reads back count 1.
    const OptionalRetrySetting entry(3, 500, 30);
    option.addOptionalRetryList(entry);
    option.addOptionalRetryList(OptionalRetrySetting(1, 2, 3));
    // An equal entry is stored again instead of being merged, so the size becomes 3 and not 2.
    option.addOptionalRetryList(entry);
    auto list = option.optionalRetryList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].timeout(), 30u);
    EXPECT_EQ(list[1].count(), 1u);
    EXPECT_EQ(list[2].interval(), 500u);

    // A copy from a getter is the caller's own.
    list.clear();
    EXPECT_EQ(option.optionalRetryList().size(), 3u);
    option.clearOptionalRetryList();
    EXPECT_TRUE(option.optionalRetryList().empty());
}

TEST(PrinterRecords, PrinterInfoKeepsRepeatedDeviceIdKeysInOrder) {
    // CMD stands here twice. The comparison below holds only if both pairs survive in this order,
    // which a map with unique keys would not give.
    const PrinterInfo::DeviceIds ids = {{"MDL", "LX-Q4"}, {"CMD", "RAVO"}, {"CMD", "ESC"}};
    const PrinterInfo info("LX-Q4", "LX-Q4 name", "S1", "192.0.2.7", "Studio", 7, 1, 1,
                           PrinterPortType::IPv6, 0, 4, ids);
    EXPECT_EQ(info.deviceIds(), ids);
    EXPECT_EQ(info.portType(), PrinterPortType::IPv6);
    EXPECT_EQ(info.nicIndex(), 4);
    EXPECT_EQ(info.friendlyName(), "Studio");

    // Overwriting the copy with a default record must leave S1 in the source, so the two records
    // share no state that assignment could change.
    PrinterInfo copy = info;
    copy = PrinterInfo();
    EXPECT_EQ(info.serialNo(), "S1");
    EXPECT_EQ(copy.serialNo(), "");
}

} // namespace
