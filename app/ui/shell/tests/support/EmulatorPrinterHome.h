// A home for the program's runs in the tests and the screen tour: the
// emulator's printer registered in the printer store of the user folders
// the environment names (the emulator already running on the port
// MQT_PRINTER_PORT names, where the network plug-in looks for it).
#pragma once

#include "qmk/printsettings/PrinterInfoManager.h"

#include "dp/testsupport/EmulatorPrinter.h"

namespace qmk::testing {

// True once the store holds the emulator's roll printer.
inline bool registerEmulatorPrinter() {
    model::PrinterInfoManager registry;
    const auto p = emulatortest::emulatorRollPrinter();
    const auto info = registry.createAdditionalPrinterInfo(
        dp::discovery::PrinterInfo(p.printerName(), p.printerName(), p.serialNo(), p.portName(),
                                   p.friendlyName(), p.driverVersion(), p.isWlan(), p.isV4addr(),
                                   p.portType(), p.locationId(), p.nicIndex(), p.deviceIds()),
        [](bool*) {}, [](unsigned char, unsigned char) {});
    return info != nullptr && registry.addPrinter(info) == 0u;
}

} // namespace qmk::testing
