// Helpers of the transport tests: one command sent through CPicottMng with
// the command namespace, and a callback that counts its calls.
#pragma once

#include "dp/RavoNamespace.h"
#include "dp/plugin/shared/PicottMng.h"
#include "dp/plugin/shared/RavoRequest.h"
#include "dp/plugin/shared/ResponseFilter.h"

#include <cstdint>
#include <vector>

namespace dpplugin::test {

// The command namespace the requests' documents are written in.
struct CommandNameSpace {
    CommandNameSpace() = default;
    CommandNameSpace(const CommandNameSpace&) = delete;
    CommandNameSpace& operator=(const CommandNameSpace&) = delete;

    char prefix[4] = "vqz";
    char uri[64] = DP_RAVO_NAMESPACE_BASE "/ns/cmd/2008/07/tenzo/";
    _tagXmlNameSpace record{prefix, uri};
};

// Sends the request's command (99 when the request makes none); the
// responses go into filter when the transport answers 0.
inline uint32_t sendCommand(CPicottMng& manager, const _tagConnectInfo& connect,
                            const CommandNameSpace& nameSpace, CRequest& request,
                            CResponseFilter& filter, uint32_t timeout,
                            const _tagCommRetry& connectRetry, const _tagCommRetry& usbRetry,
                            const std::vector<tagPICOTT_CALLBACK_INFO>& callbacks) {
    cmdspec_autoptr spec;
    if (request.get(spec) == nullptr)
        return 99;
    _tagCmdSpec* responses = nullptr;
    uint32_t count = 0;
    const uint32_t code = manager.SendCommand(
        &connect, &connectRetry, &usbRetry, 0, timeout, spec.subst(), &nameSpace.record, 1,
        &responses, &count, callbacks.data(), static_cast<uint32_t>(callbacks.size()));
    if (code == 0)
        filter.linkResponse(responses, count, &manager);
    return code;
}

// A callback of that kind which adds one to the counter each time it is called.
inline tagPICOTT_CALLBACK_INFO countingCallback(int* counter, uint32_t kind) {
    return {[](_tagCmdSpec*, void* first, void*) -> uint32_t {
                ++*static_cast<int*>(first);
                return 0;
            },
            counter, nullptr, kind};
}

} // namespace dpplugin::test
