// The steps the service wrappers take around a plug-in function: the look-up
// by name, the connection record built for one call and released after it,
// and the read-then-release of a record the plug-in reads from a file.
#pragma once

#include "dp/discovery/ComLibWrapperBase.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace dp::discovery::internal {

template <typename Function> Function lookUp(const PlugInBundle& bundle, const char* name) {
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

// A record the plug-in reads from the file: handed to take, then released.
// The read succeeds with 0 or one of alsoRead; a failed read releases
// whatever record the reader handed back; a read without a record gives 1.
// The release's result is returned when it has one.
template <typename Record, typename Read, typename Release, typename Take>
Result readAndRelease(Read read, Release release, const std::string& path, Take take,
                      std::initializer_list<std::uint32_t> alsoRead = {}) {
    Record* record = nullptr;
    const std::uint32_t result = read(path.c_str(), &record);
    if (result != 0 && std::find(alsoRead.begin(), alsoRead.end(), result) == alsoRead.end()) {
        if (record != nullptr) {
            release(record);
        }
        return ComLibWrapperBase::convertResultPipsToDpl(result);
    }
    if (record == nullptr) {
        return ResultFailure;
    }
    take(*record);
    if constexpr (std::is_void_v<decltype(release(record))>) {
        release(record);
        return ResultSuccess;
    } else {
        return ComLibWrapperBase::convertResultPipsToDpl(release(record));
    }
}

} // namespace dp::discovery::internal
