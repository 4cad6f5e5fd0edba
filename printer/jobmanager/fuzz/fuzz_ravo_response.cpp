// A printer's answer, parsed by every response class.
#include "dp/jobmanager/RavoCommandResponse.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

template <typename Response> void parse(const std::uint8_t* data, std::size_t size) {
    Response response;
    response.setRawData(std::vector<std::uint8_t>(data, data + size));
    const auto param = response.responseParam();
    // The common fields come from the same parse as the record's own.
    if (param.operation != response.responseParamRef().operation) {
        std::abort();
    }
    response.clearAll();
    if (!response.responseParamRef().operation.empty()) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    parse<dp::RavoCommonCommandResponse>(data, size);
    parse<dp::RavoGetStatusCommandResponse>(data, size);
    parse<dp::RavoGetJobIDListCommandResponse>(data, size);
    parse<dp::RavoCancelJobCommandResponse>(data, size);
    parse<dp::RavoGetCapabilityCommandResponse>(data, size);
    return 0;
}
