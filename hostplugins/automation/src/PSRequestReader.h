// The application's requests as the automation plug-in reads them: the
// wire's bytes (qmk/hostwire/HostWire.h) to a call with its image index and
// pixel request.
#pragma once

#include "qmk/hostplugin/PluginTypes.h"
#include "qmk/hostwire/HostWire.h"

#include <cstddef>
#include <cstdint>

namespace qmk::hostplugin {

struct PSProtocolRequest {
    hostwire::Call call = hostwire::Call::ImageCount;
    std::uint32_t sequence = 0;
    std::int64_t index = 0;
    PLUGINImageDataRequestParam request;
    // False when an argument the call takes has the wrong type or size: the
    // call is answered with 1.
    bool argumentsValid = true;
};

class PSRequestReader {
public:
    // False for bytes that are no request of a known call.
    static bool read(const std::uint8_t* bytes, std::size_t size, PSProtocolRequest* request);
};

} // namespace qmk::hostplugin
