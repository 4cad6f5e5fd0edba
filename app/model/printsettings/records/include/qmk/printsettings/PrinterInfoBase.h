// Stored properties of a printer record.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PortType.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/printsettings/PrinterID.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

class PrinterInfoBase : public Observable {
    QMK_MODEL_BASE(PrinterInfoBase)
    QMK_PROPERTY(std::shared_ptr<PrinterID>, PrinterId, PrinterInfo_PrinterId)
    QMK_PROPERTY(std::string, Name, PrinterInfo_Name)
    // The address of a network printer, the port text of a USB one.
    QMK_PROPERTY(std::string, PortName, PrinterInfo_PortName)
    QMK_PROPERTY(std::string, DeviceName, PrinterInfo_DeviceName)
    QMK_PROPERTY(std::string, SerialNo, PrinterInfo_SerialNo)
    QMK_PROPERTY(std::string, FriendlyName, PrinterInfo_FriendlyName)
    QMK_PROPERTY(uint32_t, DriverVersion, PrinterInfo_DriverVersion, 0u)
    QMK_PROPERTY(bool, IsWlan, PrinterInfo_IsWlan, false)
    QMK_PROPERTY(bool, IsV4Addr, PrinterInfo_IsV4Addr, false)
    QMK_PROPERTY(PortType, PortType, PrinterInfo_PortType, PortType::IPv4)
    // The USB location of a USB printer.
    QMK_PROPERTY(uint32_t, LocationId, PrinterInfo_LocationId, 0u)
    // The network interface an IPv6 printer answered on.
    QMK_PROPERTY(int32_t, NicIndex, PrinterInfo_NicIndex, 0)
public:
    PrinterInfoBase() = default;
    PrinterInfoBase(const PrinterInfoBase&) = default;
    PrinterInfoBase(PrinterInfoBase&&) = default;
    PrinterInfoBase& operator=(const PrinterInfoBase&) = default;
    PrinterInfoBase& operator=(PrinterInfoBase&&) = default;
    // Defined in the source file, which alone emits the class's virtual functions.
    ~PrinterInfoBase() override;
};

} // namespace qmk::model
