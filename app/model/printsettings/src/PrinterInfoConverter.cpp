/*
 * Translates a printer record field by field between the library's form and this program's, with
 * port types going through PortTypeConverter. Neither direction handles the printer id;
 * PrinterInfoManager::printerInfos sets that afterwards.
 */
#include "qmk/printsettings/PrinterInfoConverter.h"

#include "qmk/printsettings/PortTypeConverter.h"

namespace qmk::model {

PrinterInfo PrinterInfoConverter::convertDplToQmk(const dp::discovery::PrinterInfo& info) {
    PrinterInfo record;
    record.setDeviceName(info.deviceName());
    record.setName(info.printerName());
    record.setSerialNo(info.serialNo());
    record.setPortName(info.portName());
    record.setFriendlyName(info.friendlyName());
    record.setDriverVersion(info.driverVersion());
    // The library's flags are numbers: any nonzero value becomes true and goes back as 1, so a 2
    // does not survive a round trip.
    record.setIsWlan(info.isWlan() != 0);
    record.setIsV4Addr(info.isV4addr() != 0);
    record.setPortType(PortTypeConverter::convertDplToQmk(info.portType()));
    record.setLocationId(info.locationId());
    record.setNicIndex(info.nicIndex());
    record.setDeviceIDs(info.deviceIds());
    return record;
}

dp::discovery::PrinterInfo PrinterInfoConverter::convertQmkToDpl(const PrinterInfo& info) {
    // The values are passed by position, several neighbours being alike in type, so a swapped pair
    // could go unnoticed by the compiler.
    return dp::discovery::PrinterInfo(
        info.getDeviceName(), info.getName(), info.getSerialNo(), info.getPortName(),
        info.getFriendlyName(), info.getDriverVersion(), info.getIsWlan() ? 1 : 0,
        info.getIsV4Addr() ? 1 : 0, PortTypeConverter::convertQmkToDpl(info.getPortType()),
        info.getLocationId(), info.getNicIndex(), info.getDeviceIDs());
}

} // namespace qmk::model
