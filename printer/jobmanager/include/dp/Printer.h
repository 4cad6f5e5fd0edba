// One connection to a printer through an outside communication plug-in.
// The plug-ins load from the print job manager's plug-ins folder by file
// name; each is asked for its interface by factory, type and interface
// identifier.
#pragma once

#include "dp/SendJobResult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dp {

// MQT_PLUGIN_DIR when it is set (empty when it is not absolute); else
// lib/marquetta/plugins under the installation prefix, found from the
// program's own path (<prefix>/bin/<program>).
std::string builtInPlugInsPath();

class Printer {
public:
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

protected:
    // Loads fileName from the plug-ins folder, makes an instance of the type
    // by the factory, asks it for the interface and releases the instance.
    // *interface stays null when any step yields nothing.
    void initialize(const char* fileName, const char* factoryId, const char* typeId,
                    const char* interfaceId, void** interface);

    void* plugIn_ = nullptr;
};

} // namespace dp
