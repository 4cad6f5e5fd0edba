// The SNMP v1/v2c messages the search plug-in sends and reads: a GET request
// and the answer to it, in BER, and the printer objects it asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qzwidsd::snmp {

// The objects asked of every printer.
inline constexpr const char* kDeviceIdOid =
    "1.3.6.1.4.1.2699.1.2.1.2.1.1.3.1";                              // ppmPrinterIEEE1284DeviceId.1
inline constexpr const char* kModelOid = "1.3.6.1.2.1.25.3.2.1.3.1"; // hrDeviceDescr.1
inline constexpr const char* kSerialOid = "1.3.6.1.2.1.43.5.1.1.17.1"; // prtGeneralSerialNumber.1

inline constexpr int kVersion1 = 0;
inline constexpr int kVersion2c = 1;
inline constexpr uint8_t kGetRequest = 0xA0;
inline constexpr uint8_t kGetResponse = 0xA2;
inline constexpr uint8_t kOctetString = 0x04;

struct VarBind {
    std::string oid; // dotted text
    uint8_t type =
        0; // the BER tag of the value (0x80..0x82: no such object, instance, end of view)
    std::string value; // the contents octets of the value
};

struct Message {
    int version = 0;
    std::string community;
    uint8_t pduType = 0;
    int32_t requestId = 0;
    int32_t errorStatus = 0;
    int32_t errorIndex = 0;
    std::vector<VarBind> bindings;

    // The value of oid when it is an octet string.
    std::optional<std::string> text(const std::string& oid) const;
};

// A GET request for the objects, each with a null value; empty when an
// object identifier is not dotted decimal text of two or more arcs.
std::vector<uint8_t> encodeGet(int version, const std::string& community, int32_t requestId,
                               const std::vector<std::string>& oids);

// Reads one message; empty for anything that is not a well-formed v1 or v2c
// message with a PDU of the GET family.
std::optional<Message> decode(const uint8_t* data, size_t size);

} // namespace qzwidsd::snmp
