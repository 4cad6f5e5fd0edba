// The raw command channel to a network printer through the network
// communication plug-in qzmpu2: the factory plug-in binding, the process-wide
// wrapper of its interface and one channel (connect, configure, send,
// receive, disconnect).
//
// Results: the plug-in's codes mapped by ConvertQZMPU2ErrorToDPLResult; 6 an
// argument out of range or a null output pointer; 7 no memory for received
// data; 100001 the plug-in cannot be loaded; 100003 no channel is open;
// 100004 the plug-in gives no channel.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

struct DpNetworkChannelInterface;

namespace dp {

// 0 is passed to the plug-in as 1 (command channel), any other value as 2.
enum tagDataComInterfaceType : std::int32_t {
    DataComInterfaceCommand = 0,
    DataComInterfaceData = 1,
};

// The channel path.
enum tagDataComXHMPServerURL : std::int32_t {
    Command1Port1 = 0, // "/tenzo/ij/command1/port1"
    Command2Port1 = 1,
    Command2Port2 = 2,
    Command2Port3 = 3,
    Command2Port4 = 4,
    Command2Port5 = 5,
    Command1Port2 = 6, // "/tenzo/ij/command1/port2"
};

// 0, 1, 2, passed as 1, 2, 3.
enum tagDataComOptionType : std::int32_t {
    DataComOption1 = 0,
    DataComOption2 = 1,
    DataComOption3 = 2,
};

// 0 the connect and send time-out, 1 the answer time-out (passed as 1 and 2).
enum tagDataComToSetting : std::int32_t {
    DataComTimeoutConnect = 0,
    DataComTimeoutAnswer = 1,
};

DP_EXPORT Result ConvertQZMPU2ErrorToDPLResult(std::int32_t result);

// Loads a factory plug-in from the library's built-in plug-ins folder and
// obtains one interface of it.
class DP_EXPORT DataComLibWrapperBase {
public:
    DataComLibWrapperBase() = default;
    DataComLibWrapperBase(const DataComLibWrapperBase&) = delete;
    DataComLibWrapperBase& operator=(const DataComLibWrapperBase&) = delete;
    virtual ~DataComLibWrapperBase();

    // 0 when loaded (also when it was already); 100001 otherwise.
    Result loadLibrary(const char* fileName, const char* factoryId, const char* typeId,
                       const char* interfaceId, void** interface);
    void freeLibrary();

protected:
    void* plugIn_ = nullptr;
};

class DP_EXPORT DataComLibNetworkWrapper : public DataComLibWrapperBase {
public:
    static DataComLibNetworkWrapper& instance();

    Result loadLibrary();
    void freeLibrary();

    // A new channel; null when the plug-in cannot be loaded or gives none.
    void* open();
    Result close(void* handle);
    Result setInterfaceType(void* handle, tagDataComInterfaceType type);
    Result setIPAddress(void* handle, const char* address);
    Result setURI(void* handle, tagDataComXHMPServerURL url);
    Result setTimeout(void* handle, tagDataComToSetting kind, unsigned int value);
    Result setMasterPortOption(void* handle, tagDataComOptionType option);
    Result write(void* handle, const void* data, std::uint64_t length, bool more);
    Result read(void* handle, void* buffer, std::uint64_t* length, bool* more);
    Result send(void* handle, const void* data, std::uint64_t length, std::uint64_t* sent);

    // The plug-in's own read result (1: no data yet), for the receive loop;
    // loadFailed is set when the plug-in is missing.
    std::int32_t readRaw(void* handle, void* buffer, std::uint64_t* length, std::int32_t* more,
                         bool* loadFailed);

private:
    DataComLibNetworkWrapper() = default;
    DpNetworkChannelInterface** interface_ = nullptr;
    std::mutex loadMutex_;
};

class DP_EXPORT DataNetworkCommunicator {
public:
    using Clock = std::chrono::steady_clock;

    DataNetworkCommunicator();
    DataNetworkCommunicator(const DataNetworkCommunicator&) = delete;
    DataNetworkCommunicator& operator=(const DataNetworkCommunicator&) = delete;
    ~DataNetworkCommunicator();

    // Opens a channel, sets the interface type and the address; the first
    // failure is returned (a channel that opened stays open until disconnect).
    Result connect(const char* address, tagDataComInterfaceType type);
    // Closes the channel when one is open and forgets it even when closing fails.
    Result disconnect();

    Result setURI(tagDataComXHMPServerURL url);
    Result setMasterPortOption(tagDataComOptionType option);
    Result setTimeout(tagDataComToSetting kind, unsigned int value);
    Result sendData(const void* data, std::uint64_t length, bool more);

    // Reads what the printer sends until it reports no more data, in chunks
    // of 64 KiB. The data is allocated with malloc (free it with free()); on
    // a failure *data is null and *length 0. Reading stops with what has
    // arrived, cut at limit bytes, once that many came; and fails with 5
    // when the deadline passes first.
    Result recieveData(std::uint8_t** data, std::size_t* length,
                       std::size_t limit = std::numeric_limits<std::size_t>::max(),
                       std::optional<Clock::time_point> deadline = std::nullopt);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace dp
