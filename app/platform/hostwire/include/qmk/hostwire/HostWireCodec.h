// The bytes of the host wire's requests and replies (qmk/imagesource/
// HostWire.h), without the length in front: this program writes requests
// and reads replies, a host (and the tests' scripted host) the other way.
// Every read checks each length against what is left, so a reply of any
// bytes is refused or read, never read past.
#pragma once

#include "qmk/hostwire/HostValue.h"
#include "qmk/hostwire/HostWire.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qmk::model {

struct HostRequest {
    hostwire::Call call = hostwire::Call::ImageCount;
    std::uint32_t sequence = 0;
    // A dictionary of the call's arguments.
    HostValue arguments = HostValue::dictionary();
};

struct HostReply {
    std::uint32_t sequence = 0;
    std::int32_t result = 0;
    HostValue value;
    // GetAppVersion only: kind, major, minor.
    std::array<std::int32_t, 3> version{};
};

class HostWireCodec {
public:
    using Blocks = std::vector<std::shared_ptr<const HostValue::SharedBlock>>;

    static std::string encodeRequest(const HostRequest& request);
    // False for bytes that are no request of a known call.
    static bool decodeRequest(const std::uint8_t* bytes, std::size_t size, HostRequest* request);

    // The reply's bytes; the descriptors of its SharedData values are
    // appended to descriptors (not duplicated: the values keep them).
    static std::string encodeReply(hostwire::Call call, const HostReply& reply,
                                   std::vector<int>* descriptors);
    // The reply to a request of the call; blocks are the descriptors that
    // came with it, in order. False for bytes that are no such reply.
    static bool decodeReply(hostwire::Call call, const std::uint8_t* bytes, std::size_t size,
                            const Blocks& blocks, HostReply* reply);
    // The sequence a reply starts with; false when it is shorter.
    static bool replySequence(const std::uint8_t* bytes, std::size_t size, std::uint32_t* sequence);

    // The request record of the wire (kRequestRecordBytes) of eight fields.
    static std::string requestRecord(const std::array<std::int32_t, 8>& fields);
    static bool readRequestRecord(const std::string& bytes, std::array<std::int32_t, 8>* fields);
};

} // namespace qmk::model
