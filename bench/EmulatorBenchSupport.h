// The emulator's printer on loopback for the benchmarks that print or
// register a printer, as the tests start it.
#pragma once

#include "printeremu/PrinterEmulator.h"

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace mqt_bench {

// Starts the emulator's printer of that profile on 127.0.0.1 and tells the
// program its port (MQT_PRINTER_PORT); throws when it cannot start.
inline std::unique_ptr<printeremu::PrinterEmulator>
startLoopbackPrinter(const std::string& profileName = "lx-q4") {
    std::string error;
    auto profile = printeremu::Profile::load(profileName, &error);
    if (!profile) {
        throw std::runtime_error("the emulator's " + profileName + " profile: " + error);
    }
    auto emulator = std::make_unique<printeremu::PrinterEmulator>(std::move(*profile), "127.0.0.1");
    if (!emulator->start(&error)) {
        throw std::runtime_error("the emulator did not start: " + error);
    }
    ::setenv("MQT_PRINTER_PORT", std::to_string(emulator->port()).c_str(), 1);
    return emulator;
}

} // namespace mqt_bench
