// The emulator's roll printer on loopback as the tests register it, and the
// communication option they reach it with.
#pragma once

#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/PrinterInfo.h"

namespace emulatortest {

inline dp::discovery::PrinterInfo emulatorRollPrinter() {
    return dp::discovery::PrinterInfo("LX-Q4 series", "LX-Q4 series", "TZQ4000001", "127.0.0.1", "",
                                      0, 0, 1, dp::discovery::PrinterPortType::IPv4, 0, 0, {});
}

// No retries, five seconds a command.
inline dp::discovery::CommunicationOption quickOption() {
    dp::discovery::CommunicationOption option;
    option.setConnectRetry(dp::discovery::RetrySetting(0, 0));
    option.addOptionalRetryList(dp::discovery::OptionalRetrySetting(0, 0, 5));
    return option;
}

} // namespace emulatortest
