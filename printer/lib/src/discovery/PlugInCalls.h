// The steps the service wrappers take around a plug-in function: the look-up
// by name and the connection record built for one call and released after it.
#pragma once

#include "dp/discovery/ComLibWrapperBase.h"

#include <cstdint>

namespace dp::discovery::internal {

template <typename Function>
Function lookUp(const PlugInBundle& bundle, const char* name) {
    return reinterpret_cast<Function>(ComLibWrapperBase::lookUpFunction(bundle, name));
}

// One exchange with the printer: the connection record is built, handed to
// the call and released before the call's result is looked at.
template <typename Call>
Result exchange(ComLibWrapperBase& wrapper, const PrinterInfo& printerInfo,
                const CommunicationOption& option, Call call) {
    _tagPipsConfig config{};
    if (const Result made = wrapper.makePipsCommunicationConfig(printerInfo, option, config);
        made != ResultSuccess) {
        wrapper.releasePipsCommunicationConfig(config);
        return made;
    }
    const std::uint32_t result = call(&config);
    wrapper.releasePipsCommunicationConfig(config);
    return ComLibWrapperBase::convertResultPipsToDpl(result);
}

// Loads the wrapper's module, looks up the named function and calls it with
// a connection record for the printer followed by the arguments.
template <typename Function, typename Wrapper, typename... Args>
Result callWithRecord(Wrapper& wrapper, const PlugInBundle& bundle, const char* name,
                      const PrinterInfo& printerInfo, const CommunicationOption& option,
                      Args... args) {
    if (const Result loaded = wrapper.loadLibrary(); loaded != ResultSuccess) {
        return loaded;
    }
    const auto function = lookUp<Function>(bundle, name);
    if (function == nullptr) {
        return ResultPlugInNotFound;
    }
    return exchange(wrapper, printerInfo, option,
                    [&](const _tagPipsConfig* config) { return function(config, args...); });
}

} // namespace dp::discovery::internal
