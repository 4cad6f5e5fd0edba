// One connection to a printer through an outside communication plug-in.
// The plug-ins load from the print job manager's plug-ins folder by file
// name; each is asked for its interface by factory, type and interface
// identifier.
#pragma once

#include "dp/jobmanager/SendJobResult.h"

#include <chrono>
#include <utility>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dp {

// MQT_PLUGIN_DIR when it is set (empty when it is not absolute); else
// lib/marquetta/plugins under the installation prefix, found from the
// program's own path (<prefix>/bin/<program>).
std::string builtInPlugInsPath();

class Printer {
public:
    // How long a data write goes on while the printer takes no byte.
    static constexpr std::chrono::milliseconds kNoProgressTimeout{600000};
    // The pause between such tries.
    static constexpr std::chrono::milliseconds kNoProgressPause{100};

    Printer() = default;
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;
    // Unloads the plug-in.
    virtual ~Printer();

    // Loads the plug-in and checks its interface.
    virtual SJ_RESULT initialize() = 0;
    virtual SJ_RESULT connect(const std::string& address) = 0;
    virtual SJ_RESULT disconnect() = 0;
    // Writes all bytes.
    virtual SJ_RESULT send(const std::vector<std::uint8_t>& data) = 0;
    // Reads one response.
    virtual SJ_RESULT recv(std::vector<std::uint8_t>* data) = 0;
    virtual SJ_RESULT softReset() = 0;
    // Whether a validation result means: read again.
    virtual bool isRecvRetryable(SJ_RESULT result) = 0;
    // Called before such a repeated read when the exchange asks for it.
    virtual void preRecvRetry() = 0;

    // Asked between the tries of a data write that the printer takes no
    // byte of; true ends the write with SJ_CANCELED.
    void setCancelQuery(std::function<bool()> query) { cancelQuery_ = std::move(query); }

protected:
    // Loads fileName from the plug-ins folder, makes an instance of the type
    // by the factory, asks it for the interface and releases the instance.
    // *interface stays null when any step yields nothing.
    void initialize(const char* fileName, const char* factoryId, const char* typeId,
                    const char* interfaceId, void** interface);

    bool cancelRequested() const { return cancelQuery_ && cancelQuery_(); }

    void* plugIn_ = nullptr;
    std::function<bool()> cancelQuery_;
};

} // namespace dp
