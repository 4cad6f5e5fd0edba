// The base of the wrappers that bind the library's plug-ins: loading a
// plug-in module by file name once, building the connection record from a
// printer and its communication option, and mapping plug-in results onto
// dp::Result.
//
// A call of a plug-in function goes: loadLibrary (a non-zero result is
// returned as it is); lookUpFunction by name on every call (null: 100001);
// for a function that talks to a printer, a zero-filled record filled by
// makePipsCommunicationConfig (a non-zero result is returned as it is); the
// call with the record first; releasePipsCommunicationConfig; and
// convertResultPipsToDpl of the function's result.
#pragma once

#include "dp/Export.h"
#include "dp/PipsConfig.h"
#include "dp/Result.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/PrinterInfo.h"

#include <atomic>
#include <mutex>

namespace dp::discovery {

// One loaded plug-in module: null until the first successful load. The
// mutex keeps two first calls from loading it twice.
class DP_EXPORT PlugInBundle {
public:
    PlugInBundle() = default;
    PlugInBundle(const PlugInBundle&) = delete;
    PlugInBundle& operator=(const PlugInBundle&) = delete;

    bool isLoaded() const { return handle_.load(std::memory_order_acquire) != nullptr; }

private:
    friend class ComLibWrapperBase;
    std::mutex mutex_;
    std::atomic<void*> handle_{nullptr};
};

class DP_EXPORT ComLibWrapperBase {
public:
    ComLibWrapperBase() = default;
    ComLibWrapperBase(const ComLibWrapperBase&) = delete;
    ComLibWrapperBase& operator=(const ComLibWrapperBase&) = delete;
    virtual ~ComLibWrapperBase();

    // Loads <built-in plug-ins folder>/fileName into the bundle unless it is
    // loaded already. 6 for a null name; 100001 when the module cannot be
    // found or loaded, in which case the next call tries again.
    Result loadLibrary(const char* fileName, PlugInBundle& bundle);
    // Unloads the module; nothing happens when it is not loaded.
    void freeLibrary(PlugInBundle& bundle);
    // The exported function of that name; null when the bundle is not loaded
    // or has no such function. Looked up anew on every call.
    static void* lookUpFunction(const PlugInBundle& bundle, const char* name);

    // Fills a zero-filled record. 100002 when the port name has 256 bytes or
    // more (the record then holds the truncated name and no retry settings);
    // 7 when the optional retry entries cannot be allocated.
    Result makePipsCommunicationConfig(const PrinterInfo& printerInfo,
                                       const CommunicationOption& option, _tagPipsConfig& config);
    // Frees the optional retry entries; the record keeps no pointer to them.
    void releasePipsCommunicationConfig(_tagPipsConfig& config);

    // The plug-in's result as a library result; values outside the table give 1.
    static Result convertResultPipsToDpl(unsigned int pipsResult);
};

} // namespace dp::discovery
