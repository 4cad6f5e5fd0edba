// One channel of the network communication plug-in: a TCP link to the
// printer emulator on one channel path, opened on first use.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace qzmpu2 {

class Channel {
public:
    Channel() = default;
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    int32_t setInterfaceType(int32_t kind);
    int32_t setAddress(const char* address);
    int32_t setPath(const char* path);
    int32_t setTimeout(int32_t kind, uint32_t milliseconds);
    int32_t setMasterPortOption(int32_t option);
    int32_t write(const uint8_t* data, uint64_t length, bool more);
    int32_t read(uint8_t* buffer, uint64_t* length, int32_t* more);
    int32_t send(const uint8_t* data, uint64_t length, uint64_t* sent);

    // How long a read waits for the first frame of an answer before it
    // answers "no data yet".
    static constexpr std::chrono::milliseconds kReadSlice{500};

private:
    using Clock = std::chrono::steady_clock;

    int32_t connect();
    void disconnect();
    // Sends one frame and reads the printer's answer to it.
    int32_t sendFrame(uint8_t mark, const uint8_t* data, uint32_t length);

    int kind_ = 1;
    int option_ = 1;
    std::string address_;
    std::string path_;
    std::chrono::milliseconds sendTimeout_{30000};
    std::chrono::milliseconds readTimeout_{30000};

    int fd_ = -1;
    bool dropped_ = false; // the link went down; a write opens a new one
    Clock::time_point lastActivity_{};
    // The answer frame being handed out.
    std::vector<uint8_t> pending_;
    size_t pendingOffset_ = 0;
    bool pendingIsLast_ = true;
};

// Whether the address may be reached: always, unless MQT_LOOPBACK_ONLY is
// set; then only loopback addresses and the addresses of this machine's own
// interfaces (inside a network namespace: that namespace's).
bool addressAllowed(const std::string& numericAddress);

} // namespace qzmpu2
