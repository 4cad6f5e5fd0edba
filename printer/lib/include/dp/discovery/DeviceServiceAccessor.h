// The device service of one printer through the device plug-in
// qzwbclDevice: the MAC addresses of its network interfaces, whether it
// wants a calibration adjustment, and whether it offers the media service.
#pragma once

#include "dp/Export.h"
#include "dp/Result.h"
#include "dp/discovery/ComLibWrapperBase.h"
#include "dp/discovery/CommunicationOption.h"
#include "dp/discovery/MacAddressInfo.h"
#include "dp/discovery/ServiceAccessorBase.h"

#include <string>
#include <vector>

namespace dp::discovery {

class DP_EXPORT ComLibDeviceWrapper : public ComLibWrapperBase {
public:
    static ComLibDeviceWrapper& instance();

    Result loadLibrary();
    void freeLibrary();

    // The list is emptied first; 6 for a null list.
    Result pdGetMacAddress(const PrinterInfo& printerInfo, const CommunicationOption& option,
                           std::vector<MacAddressInfo>* list);
    // Written only on success; 6 for a null flag.
    Result pdGetAdjustCalibration(const PrinterInfo& printerInfo, const CommunicationOption& option,
                                  bool* adjust);
    // The names are appended to the list.
    Result pdQuerySupportService(const PrinterInfo& printerInfo, const CommunicationOption& option,
                                 std::vector<std::string>* services);

private:
    ComLibDeviceWrapper() = default;
    PlugInBundle bundle_;
};

class DP_EXPORT DeviceServiceAccessor : public ServiceAccessorBase {
public:
    explicit DeviceServiceAccessor(const PrinterInfo& printerInfo)
        : ServiceAccessorBase(printerInfo) {}
    ~DeviceServiceAccessor() override;

    Result receiveMacAddress(const CommunicationOption& option, std::vector<MacAddressInfo>* list);
    Result receiveAdjustCalibration(const CommunicationOption& option, bool* adjust);
    // True when the printer names the service "media" (exactly).
    Result receiveSupportMediaService(const CommunicationOption& option, bool* supported);
};

} // namespace dp::discovery
