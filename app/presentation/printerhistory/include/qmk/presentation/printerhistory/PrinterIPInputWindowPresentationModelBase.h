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

// One value the user edits: stored, shown, written into the setting, hooked.
#define QMK_PRINTERHISTORY_IP_VALUE_(T, P, DEFAULT)                                                \
    QMK_PM_STORED_(T, P, , DEFAULT)                                                                \
    QMK_PM_VIEW_(P)                                                                                \
public:                                                                                            \
    void set##P(T value) {                                                                         \
        if (::qmk::model::detail::differs(m_##P, value)) {                                         \
            setFromObserver##P(std::move(value), qmkOwnObserver(), true);                          \
        }                                                                                          \
    }                                                                                              \
    void setFromViewModel##P(T value) {                                                            \
        setFromObserver##P(std::move(value), qmkOwnObserver(), false);                             \
    }                                                                                              \
    virtual void setFromObserver##P(T value, ::qmk::model::Observer* originator, bool notifyView); \
                                                                                                   \
private:

namespace qmk::view_model {

class PrinterIPInputWindowPresentationModelBase : public WindowPresentationModel,
                                                  public model::Observer {
    QMK_PM_CLASS(PrinterIPInputWindowPresentationModelBase, "PrinterIPInputWindowPresentationModel")
    QMK_PRINTERHISTORY_IP_VALUE_(bool, IsIpV4Address, false)
    QMK_PRINTERHISTORY_IP_VALUE_(bool, IsIpV6Address, false)
    QMK_PRINTERHISTORY_IP_VALUE_(int32_t, IpV4AddressFirst, 0)
    QMK_PRINTERHISTORY_IP_VALUE_(int32_t, IpV4AddressSecond, 0)
    QMK_PRINTERHISTORY_IP_VALUE_(int32_t, IpV4AddressThird, 0)
    QMK_PRINTERHISTORY_IP_VALUE_(int32_t, IpV4AddressFourth, 0)
    QMK_PRINTERHISTORY_IP_VALUE_(std::string, IpV6Address, )
    QMK_PRINTERHISTORY_IP_VALUE_(bool, IsSuitableIP, false)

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
};

} // namespace qmk::view_model

#undef QMK_PRINTERHISTORY_IP_VALUE_
