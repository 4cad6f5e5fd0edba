/*
 * Mirrors a search setting's address type, four IPv4 parts, IPv6 address and suitability flag into
 * fields that a view can show. setSearchSetting subscribes to a setting, copies all its values and
 * announces them. After that the receiver table copies one value whenever the setting announces a
 * change to it. In the other direction, a chosen radio goes through chooseRadio into the setting,
 * and the remaining values go through the write-back definitions. The setting is held weakly, so
 * it is locked anew for each use and may be absent.
 */
#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModelBase.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(PrinterIPInputWindowPresentationModelBase)

namespace {

// The setting's address type as the radio pair shows it.
bool ipInputIsV4(model::IPAddressType type) {
    // The two tests are separate rather than opposites because chooseRadio can store -1 as the
    // type. Both are then false and neither radio shows as chosen.
    return type == model::IPAddressType::IPv4;
}

bool ipInputIsV6(model::IPAddressType type) {
    return type == model::IPAddressType::IPv6;
}

} // namespace

// Binds another setting, or none when null is passed. Rebinding the current setting is not
// skipped: it unsubscribes, subscribes again and refreshes everything.
void PrinterIPInputWindowPresentationModelBase::setSearchSetting(
    const std::shared_ptr<model::SearchSetting>& setting) {
    // The old setting may already be gone, and then there is nothing to unsubscribe from. If it is
    // still alive it must drop this observer before the pointer is replaced, or its changes would
    // keep arriving here.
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
        // With no setting the fields are reset, so that values of the previous setting do not stay
        // on screen: neither radio chosen, address parts 0, IPv6 empty, not suitable.
        setForSelfIsIpV4Address(false);
        setForSelfIsIpV6Address(false);
        setForSelfIpV4AddressFirst(0);
        setForSelfIpV4AddressSecond(0);
        setForSelfIpV4AddressThird(0);
        setForSelfIpV4AddressFourth(0);
        setForSelfIpV6Address({});
        setForSelfIsSuitableIP(false);
    }
    // Every field is filled by now, in either branch, so a listener that reads several of them
    // gets values of one setting. The two radio notices are needed even after showAddressType,
    // which announces only the state with both off.
    notifyForViewModelIsIpV4AddressChanged(true);
    notifyForViewModelIsIpV6AddressChanged(true);
    notifyForViewModelIpV4AddressFirstChanged(true);
    notifyForViewModelIpV4AddressSecondChanged(true);
    notifyForViewModelIpV4AddressThirdChanged(true);
    notifyForViewModelIpV4AddressFourthChanged(true);
    notifyForViewModelIpV6AddressChanged(true);
    notifyForViewModelIsSuitableIPChanged(true);
    // The hooks follow the view notices and run whether or not a value differs from before.
    // onSearchSettingChanged comes last, when the hooks for the single values have run.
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

// Moves the radio pair to the given type in two steps. Going from IPv4 to IPv6, the pair is first
// false/false, which is announced, and then false/true, which is not. The caller has to send the
// second notice and run the hooks, as setSearchSetting and the address type receiver do.
void PrinterIPInputWindowPresentationModelBase::showAddressType(model::IPAddressType type) {
    // Both off first, so the view never shows both chosen.
    setForSelfIsIpV4Address(false);
    setForSelfIsIpV6Address(false);
    notifyForViewModelIsIpV4AddressChanged(true);
    notifyForViewModelIsIpV6AddressChanged(true);
    setForSelfIsIpV4Address(ipInputIsV4(type));
    setForSelfIsIpV6Address(ipInputIsV6(type));
}

// What the search setting's announcements do, while one is bound.
// clang-format off
QMK_PM_DEFINE_RECEIVERS(PrinterIPInputWindowPresentationModelBase) = {
    QMK_PM_ON_HELD(SearchSetting_IpAddressType, self.searchSetting_.lock(), {
        self.showAddressType(holder->getIpAddressType());
        self.notifyForViewModelIsIpV4AddressChanged(true);
        self.notifyForViewModelIsIpV6AddressChanged(true);
        self.onIsIpV4AddressChanged();
        self.onIsIpV6AddressChanged();
    })
    QMK_PM_ON_HELD(SearchSetting_IpV4AddressFirst, self.searchSetting_.lock(), {
        self.setForSelfIpV4AddressFirst(holder->getIpV4AddressFirst());
        self.notifyForViewModelIpV4AddressFirstChanged(true);
        self.onIpV4AddressFirstChanged();
    })
    QMK_PM_ON_HELD(SearchSetting_IpV4AddressSecond, self.searchSetting_.lock(), {
        self.setForSelfIpV4AddressSecond(holder->getIpV4AddressSecond());
        self.notifyForViewModelIpV4AddressSecondChanged(true);
        self.onIpV4AddressSecondChanged();
    })
    QMK_PM_ON_HELD(SearchSetting_IpV4AddressThird, self.searchSetting_.lock(), {
        self.setForSelfIpV4AddressThird(holder->getIpV4AddressThird());
        self.notifyForViewModelIpV4AddressThirdChanged(true);
        self.onIpV4AddressThirdChanged();
    })
    QMK_PM_ON_HELD(SearchSetting_IpV4AddressFourth, self.searchSetting_.lock(), {
        self.setForSelfIpV4AddressFourth(holder->getIpV4AddressFourth());
        self.notifyForViewModelIpV4AddressFourthChanged(true);
        self.onIpV4AddressFourthChanged();
    })
    QMK_PM_ON_HELD(SearchSetting_IpV6Address, self.searchSetting_.lock(), {
        self.setForSelfIpV6Address(holder->getIpV6Address());
        self.notifyForViewModelIpV6AddressChanged(true);
        self.onIpV6AddressChanged();
    })
    QMK_PM_ON_HELD(SearchSetting_IsSuitableIP, self.searchSetting_.lock(), {
        self.setForSelfIsSuitableIP(holder->getIsSuitableIP());
        self.notifyForViewModelIsSuitableIPChanged(true);
        self.onIsSuitableIPChanged();
    })
};
// clang-format on

void PrinterIPInputWindowPresentationModelBase::recievePropertyChanged(
    model::PropertyId id, model::Observable* source, model::Observer* originator) {
    // chooseRadio writes to the setting with this object as originator and then updates the radios
    // itself. Handling the echo as well would switch the pair off and on again and run the hooks a
    // second time.
    if (originator == this) {
        return;
    }
    QMK_PM_RECEIVE(id, source);
}

// Finishes a radio change after the caller has stored that radio's own field. ipV4 says which
// radio was touched and chosen its new value: (true, true) stores IPv4, (false, true) stores IPv6,
// and chosen false stores -1 for either radio.
void PrinterIPInputWindowPresentationModelBase::chooseRadio(bool ipV4, bool chosen) {
    if (auto setting = searchSetting_.lock()) {
        const auto type = !chosen ? static_cast<model::IPAddressType>(-1)
                          : ipV4  ? model::IPAddressType::IPv4
                                  : model::IPAddressType::IPv6;
        setting->setFromObserverIpAddressType(type, this);
    }
    // The other radio is cleared even when the touched one was switched off, so (true, false)
    // leaves both off, which matches the stored -1. Only the other radio is announced here,
    // because the caller has already dealt with its own.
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
    // The field must be set before chooseRadio, which runs this radio's hook but never writes its
    // value. notifyView governs the notice for this radio only; the other one is always announced.
    setForSelfIsIpV4Address(value);
    notifyForViewModelIsIpV4AddressChanged(notifyView);
    chooseRadio(true, value);
}

void PrinterIPInputWindowPresentationModelBase::setFromObserverIsIpV6Address(bool value,
                                                                             model::Observer*,
                                                                             bool notifyView) {
    // Same order as for IPv4, with the roles of the radios swapped.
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
