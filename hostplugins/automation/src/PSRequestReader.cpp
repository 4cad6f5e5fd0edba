// Reading the application's requests.
#include "PSRequestReader.h"

#include "qmk/hostwire/HostWireCodec.h"

#include <array>

namespace qmk::hostplugin {

using model::HostRequest;
using model::HostValue;
using model::HostWireCodec;

// Fills a local result and copies it out only at the end, so *request is untouched when the bytes
// do not decode. An argument of the wrong type still returns true, with argumentsValid false and
// call and sequence set, so the caller can answer that very request.
bool PSRequestReader::read(const std::uint8_t* bytes, std::size_t size,
                           PSProtocolRequest* request) {
    HostRequest decoded;
    if (!HostWireCodec::decodeRequest(bytes, size, &decoded)) {
        return false;
    }
    PSProtocolRequest read;
    read.call = decoded.call;
    read.sequence = decoded.sequence;
    // An absent or nil index is accepted and leaves 0.
    if (const HostValue* index = decoded.arguments.find(hostwire::kIndexKey);
        index && !index->isNil()) {
        if (const auto value = index->asInt()) {
            read.index = *value;
        } else {
            read.argumentsValid = false;
        }
    }
    if (const HostValue* record = decoded.arguments.find(hostwire::kRequestKey);
        record && !record->isNil()) {
        std::array<std::int32_t, 8> fields{};
        // asData is tested first because the record is dereferenced only when it holds bytes.
        if (record->asData() && HostWireCodec::readRequestRecord(*record->asData(), &fields)) {
            read.request.size = {fields[0], fields[1]};
            read.request.trim = {fields[2], fields[3], fields[4], fields[5]};
            read.request.imageMode = fields[6];
            read.request.reserved = static_cast<unsigned int>(fields[7]);
        } else {
            read.argumentsValid = false;
        }
    }
    *request = read;
    return true;
}

} // namespace qmk::hostplugin
