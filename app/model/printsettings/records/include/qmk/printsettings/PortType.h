// How the application's printer records say a printer is reached.
#pragma once

#include <cstdint>

namespace qmk::model {

enum class PortType : int32_t {
    IPv4 = 0,
    IPv6 = 1,
    Usb = 2,
};

} // namespace qmk::model
