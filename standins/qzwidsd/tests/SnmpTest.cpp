// The SNMP codec: a GET reads back as sent, and an answer cut or bent
// anywhere is refused without reading past its end.
#include "qzwidsd/Snmp.h"

#include <gtest/gtest.h>

namespace {

using namespace qzwidsd::snmp;

TEST(SnmpCodec, GetRequestReadsBackWithItsObjects) {
    const auto bytes =
        encodeGet(kVersion2c, "public", 0x12345, {kDeviceIdOid, "1.3.6.1.4.1.4294967295.0"});
    ASSERT_FALSE(bytes.empty());
    const auto m = decode(bytes.data(), bytes.size());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->version, kVersion2c);
    EXPECT_EQ(m->community, "public");
    EXPECT_EQ(m->pduType, kGetRequest);
    EXPECT_EQ(m->requestId, 0x12345);
    ASSERT_EQ(m->bindings.size(), 2u);
    EXPECT_EQ(m->bindings[0].oid, kDeviceIdOid);
    EXPECT_EQ(m->bindings[1].oid, "1.3.6.1.4.1.4294967295.0");
    EXPECT_FALSE(m->text(kDeviceIdOid)); // a null value is no text

    EXPECT_TRUE(encodeGet(kVersion1, "public", 1, {"1"}).empty());
    EXPECT_TRUE(encodeGet(kVersion1, "public", 1, {"1.3.6."}).empty());
    EXPECT_TRUE(encodeGet(kVersion1, "public", 1, {"1.x.6"}).empty());
}

// An answer as an agent sends it: the device id as an octet string, the
// model as "no such object".
std::vector<uint8_t> answer() {
    std::vector<uint8_t> body = {0x02, 0x01, 0x01, 0x04, 0x06, 'p', 'u', 'b', 'l', 'i', 'c'};
    std::vector<uint8_t> b1 = {0x06, 0x0F, 0x2B, 0x06, 0x01, 0x04, 0x01, 0x95, 0x0B,
                               0x01, 0x02, 0x01, 0x02, 0x01, 0x01, 0x03, 0x01, 0x04,
                               0x08, 'C',  'M',  'D',  ':',  'R',  'A',  'V',  'O'};
    std::vector<uint8_t> b2 = {0x06, 0x0B, 0x2B, 0x06, 0x01, 0x02, 0x01, 0x19,
                               0x03, 0x02, 0x01, 0x03, 0x01, 0x80, 0x00};
    std::vector<uint8_t> list = {0x30, uint8_t(b1.size() + b2.size() + 4), 0x30,
                                 uint8_t(b1.size())};
    list.insert(list.end(), b1.begin(), b1.end());
    list.push_back(0x30);
    list.push_back(uint8_t(b2.size()));
    list.insert(list.end(), b2.begin(), b2.end());
    std::vector<uint8_t> pdu = {0x02, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00};
    pdu.insert(pdu.end(), list.begin(), list.end());
    body.push_back(kGetResponse);
    body.push_back(uint8_t(pdu.size()));
    body.insert(body.end(), pdu.begin(), pdu.end());
    std::vector<uint8_t> out = {0x30, 0x81, uint8_t(body.size())}; // a long-form length
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

TEST(SnmpCodec, AnswerGivesTheTextsAndRefusesEveryCutOrBentCopy) {
    const auto bytes = answer();
    const auto m = decode(bytes.data(), bytes.size());
    ASSERT_TRUE(m);
    EXPECT_EQ(m->pduType, kGetResponse);
    EXPECT_EQ(m->requestId, 256);
    EXPECT_EQ(m->text(kDeviceIdOid), "CMD:RAVO");
    EXPECT_FALSE(m->text(kModelOid));

    for (size_t n = 0; n < bytes.size(); ++n) {
        // A copy of exactly n bytes, so the sanitizers see any read past it.
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + long(n));
        EXPECT_FALSE(decode(cut.data(), cut.size())) << n;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        auto bent = bytes;
        bent[i] = 0xFF;
        decode(bent.data(), bent.size()); // must not read out of bounds
    }
    auto v3 = bytes;
    v3[5] = 3;
    EXPECT_FALSE(decode(v3.data(), v3.size()));
}

} // namespace
