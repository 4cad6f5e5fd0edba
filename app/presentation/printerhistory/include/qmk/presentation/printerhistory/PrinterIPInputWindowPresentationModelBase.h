// The generated part of the address entry window: the radio pair (IPv4 or
// IPv6), the four IPv4 parts, the IPv6 text and whether the address is
// usable, all following the bound search setting both ways; the setting
// validates the address as it is typed.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/SearchSetting.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::view_model {

class PrinterIPInputWindowPresentationModelBase : public WindowPresentationModel,
                                                  public model::Observer {
    QMK_PM_CLASS(PrinterIPInputWindowPresentationModelBase, "PrinterIPInputWindowPresentationModel")
    QMK_PM_DECLARED(bool, IsIpV4Address, false)
    QMK_PM_DECLARED(bool, IsIpV6Address, false)
    QMK_PM_VALUE(int32_t, IpV4AddressFirst, VIEW, WRITTEN, EDITED, DEFAULT(0))
    QMK_PM_VALUE(int32_t, IpV4AddressSecond, VIEW, WRITTEN, EDITED, DEFAULT(0))
    QMK_PM_VALUE(int32_t, IpV4AddressThird, VIEW, WRITTEN, EDITED, DEFAULT(0))
    QMK_PM_VALUE(int32_t, IpV4AddressFourth, VIEW, WRITTEN, EDITED, DEFAULT(0))
    QMK_PM_VALUE(std::string, IpV6Address, VIEW, WRITTEN, EDITED)
    QMK_PM_VALUE(bool, IsSuitableIP, VIEW, WRITTEN, EDITED, DEFAULT(false))

public:
    explicit PrinterIPInputWindowPresentationModelBase(VisualPresentationModel* owner)
        : WindowPresentationModel(owner) {}

    std::shared_ptr<model::SearchSetting> getBoundSearchSetting() const {
        return searchSetting_.lock();
    }
    // Leaves the setting before, binds this one weakly and shows every value.
    void setSearchSetting(const std::shared_ptr<model::SearchSetting>& setting);

    // The commands of the user interface.
    void registerIP() { onRegisterIP(); }
    void cancelIP() { onCancelIP(); }

    void recievePropertyChanged(model::PropertyId id, model::Observable* source,
                                model::Observer* originator) override;

protected:
    virtual void onSearchSettingChanged() {}
    virtual void onCancelIP() {}
    virtual void onRegisterIP() {}

private:
    void showAddressType(model::IPAddressType type);
    // The user chose or left a radio button: the setting's address type,
    // then the other button off.
    void chooseRadio(bool ipV4, bool chosen);

    std::weak_ptr<model::SearchSetting> searchSetting_;
    // What the search setting's announcements do (the source file lists them).
    QMK_PM_RECEIVERS()
};

} // namespace qmk::view_model
