/*
 * Translates port types between the discovery library's enum and the model's own, one function per
 * direction.
 */
#include "qmk/printsettings/PortTypeConverter.h"

namespace qmk::model {

PortType PortTypeConverter::convertDplToQmk(dp::discovery::PrinterPortType type) {
    switch (type) {
    case dp::discovery::PrinterPortType::IPv6:
        return PortType::IPv6;
    case dp::discovery::PrinterPortType::Usb:
        return PortType::Usb;
    default:
        // Any value not listed becomes IPv4, so a round trip does not bring such a type back.
        return PortType::IPv4;
    }
}

dp::discovery::PrinterPortType PortTypeConverter::convertQmkToDpl(PortType type) {
    switch (type) {
    case PortType::IPv6:
        return dp::discovery::PrinterPortType::IPv6;
    case PortType::Usb:
        return dp::discovery::PrinterPortType::Usb;
    default:
        return dp::discovery::PrinterPortType::IPv4;
    }
}

} // namespace qmk::model
