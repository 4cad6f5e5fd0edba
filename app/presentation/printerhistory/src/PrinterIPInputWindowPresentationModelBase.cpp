#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrinterIPInputWindowPresentationModelBase)

namespace {

// The setting's address type as the radio pair shows it.
bool ipInputIsV4(model::IPAddressType type) {
    return type == model::IPAddressType::IPv4;
}

bool ipInputIsV6(model::IPAddressType type) {
    return type == model::IPAddressType::IPv6;
}

} // namespace

void PrinterIPInputWindowPresentationModelBase::setSearchSetting(
    const std::shared_ptr<model::SearchSetting>& setting) {
    if (auto old = searchSetting_.lock()) {
        old->removeObserver(this);
    }
    searchSetting_ = setting;
    if (setting) {
        setting->addObserver(this);
        showAddressType(setting->getIpAddressType());
        setForSelfIpV4AddressFirst(setting->getIpV4AddressFirst());
        setForSelfIpV4AddressSecond(setting->getIpV4AddressSecond());
        setForSelfIpV4AddressThird(setting->getIpV4AddressThird());
        setForSelfIpV4AddressFourth(setting->getIpV4AddressFourth());
        setForSelfIpV6Address(setting->getIpV6Address());
        setForSelfIsSuitableIP(setting->getIsSuitableIP());
    } else {
        setForSelfIsIpV4Address(false);
        setForSelfIsIpV6Address(false);
        setForSelfIpV4AddressFirst(0);
        setForSelfIpV4AddressSecond(0);
        setForSelfIpV4AddressThird(0);
        setForSelfIpV4AddressFourth(0);
        setForSelfIpV6Address({});
        setForSelfIsSuitableIP(false);
    }
    notifyForViewModelIsIpV4AddressChanged(true);
    notifyForViewModelIsIpV6AddressChanged(true);
    notifyForViewModelIpV4AddressFirstChanged(true);
    notifyForViewModelIpV4AddressSecondChanged(true);
    notifyForViewModelIpV4AddressThirdChanged(true);
    notifyForViewModelIpV4AddressFourthChanged(true);
    notifyForViewModelIpV6AddressChanged(true);
    notifyForViewModelIsSuitableIPChanged(true);
    onIsIpV4AddressChanged();
    onIsIpV6AddressChanged();
    onIpV4AddressFirstChanged();
    onIpV4AddressSecondChanged();
    onIpV4AddressThirdChanged();
    onIpV4AddressFourthChanged();
    onIpV6AddressChanged();
    onIsSuitableIPChanged();
    onSearchSettingChanged();
}

void PrinterIPInputWindowPresentationModelBase::showAddressType(model::IPAddressType type) {
    // Both off first, so the view never shows both chosen.
    setForSelfIsIpV4Address(false);
    setForSelfIsIpV6Address(false);
    notifyForViewModelIsIpV4AddressChanged(true);
    notifyForViewModelIsIpV6AddressChanged(true);
    setForSelfIsIpV4Address(ipInputIsV4(type));
    setForSelfIsIpV6Address(ipInputIsV6(type));
}

void PrinterIPInputWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable*, model::Observer* originator) {
    const auto setting = searchSetting_.lock();
    if (originator == this || !setting) {
        return;
    }
    if (id == model::pid::SearchSetting_IpAddressType) {
        showAddressType(setting->getIpAddressType());
        notifyForViewModelIsIpV4AddressChanged(true);
        notifyForViewModelIsIpV6AddressChanged(true);
        onIsIpV4AddressChanged();
        onIsIpV6AddressChanged();
    } else if (id == model::pid::SearchSetting_IpV4AddressFirst) {
        setForSelfIpV4AddressFirst(setting->getIpV4AddressFirst());
        notifyForViewModelIpV4AddressFirstChanged(true);
        onIpV4AddressFirstChanged();
    } else if (id == model::pid::SearchSetting_IpV4AddressSecond) {
        setForSelfIpV4AddressSecond(setting->getIpV4AddressSecond());
        notifyForViewModelIpV4AddressSecondChanged(true);
        onIpV4AddressSecondChanged();
    } else if (id == model::pid::SearchSetting_IpV4AddressThird) {
        setForSelfIpV4AddressThird(setting->getIpV4AddressThird());
        notifyForViewModelIpV4AddressThirdChanged(true);
        onIpV4AddressThirdChanged();
    } else if (id == model::pid::SearchSetting_IpV4AddressFourth) {
        setForSelfIpV4AddressFourth(setting->getIpV4AddressFourth());
        notifyForViewModelIpV4AddressFourthChanged(true);
        onIpV4AddressFourthChanged();
    } else if (id == model::pid::SearchSetting_IpV6Address) {
        setForSelfIpV6Address(setting->getIpV6Address());
        notifyForViewModelIpV6AddressChanged(true);
        onIpV6AddressChanged();
    } else if (id == model::pid::SearchSetting_IsSuitableIP) {
        setForSelfIsSuitableIP(setting->getIsSuitableIP());
        notifyForViewModelIsSuitableIPChanged(true);
        onIsSuitableIPChanged();
    }
}

void PrinterIPInputWindowPresentationModelBase::chooseRadio(bool ipV4, bool chosen) {
    if (auto setting = searchSetting_.lock()) {
        const auto type = !chosen ? static_cast<model::IPAddressType>(-1)
                          : ipV4  ? model::IPAddressType::IPv4
                                  : model::IPAddressType::IPv6;
        setting->setFromObserverIpAddressType(type, this);
    }
    if (ipV4) {
        setForSelfIsIpV6Address(false);
        onIsIpV6AddressChanged();
        notifyForViewModelIsIpV6AddressChanged(true);
        onIsIpV4AddressChanged();
    } else {
        setForSelfIsIpV4Address(false);
        onIsIpV4AddressChanged();
        notifyForViewModelIsIpV4AddressChanged(true);
        onIsIpV6AddressChanged();
    }
}

void PrinterIPInputWindowPresentationModelBase::setFromObserverIsIpV4Address(bool value,
                                                                             model::Observer*,
                                                                             bool notifyView) {
    setForSelfIsIpV4Address(value);
    notifyForViewModelIsIpV4AddressChanged(notifyView);
    chooseRadio(true, value);
}

void PrinterIPInputWindowPresentationModelBase::setFromObserverIsIpV6Address(bool value,
                                                                             model::Observer*,
                                                                             bool notifyView) {
    setForSelfIsIpV6Address(value);
    notifyForViewModelIsIpV6AddressChanged(notifyView);
    chooseRadio(false, value);
}

// The other values go into the bound setting.
QMK_PM_DEFINE_WRITE_BACK(PrinterIPInputWindowPresentationModelBase, IpV4AddressFirst,
                         searchSetting_.lock(), IpV4AddressFirst, )
QMK_PM_DEFINE_WRITE_BACK(PrinterIPInputWindowPresentationModelBase, IpV4AddressSecond,
                         searchSetting_.lock(), IpV4AddressSecond, )
QMK_PM_DEFINE_WRITE_BACK(PrinterIPInputWindowPresentationModelBase, IpV4AddressThird,
                         searchSetting_.lock(), IpV4AddressThird, )
QMK_PM_DEFINE_WRITE_BACK(PrinterIPInputWindowPresentationModelBase, IpV4AddressFourth,
                         searchSetting_.lock(), IpV4AddressFourth, )
QMK_PM_DEFINE_WRITE_BACK(PrinterIPInputWindowPresentationModelBase, IpV6Address,
                         searchSetting_.lock(), IpV6Address, )
QMK_PM_DEFINE_WRITE_BACK(PrinterIPInputWindowPresentationModelBase, IsSuitableIP,
                         searchSetting_.lock(), IsSuitableIP, )

} // namespace qmk::view_model
