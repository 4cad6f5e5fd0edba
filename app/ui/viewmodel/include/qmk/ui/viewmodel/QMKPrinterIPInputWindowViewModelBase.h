// The address entry window of the printer search: an IPv4 address in four
// fields or an IPv6 address as text, and whether the address is usable.
#pragma once

#include "qmk/presentation/printerhistory/PrinterIPInputWindowPresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <cstdint>

namespace qmk::ui {

class QMKPrinterIPInputWindowViewModelBase : public QMKWindowViewModel {
    QMK_VM_CLASS(QMKPrinterIPInputWindowViewModelBase,
                 view_model::PrinterIPInputWindowPresentationModelBase)
    QMK_VM_FLAG(isIpV4Address, IsIpV4Address, Both)
    QMK_VM_FLAG(isIpV6Address, IsIpV6Address, Both)
    QMK_VM_NUMBER(int32_t, ipV4AddressFirst, IpV4AddressFirst, Both)
    QMK_VM_NUMBER(int32_t, ipV4AddressSecond, IpV4AddressSecond, Both)
    QMK_VM_NUMBER(int32_t, ipV4AddressThird, IpV4AddressThird, Both)
    QMK_VM_NUMBER(int32_t, ipV4AddressFourth, IpV4AddressFourth, Both)
    QMK_VM_TEXT(ipV6Address, IpV6Address, Both)
    QMK_VM_FLAG(isSuitableIP, IsSuitableIP, Both)
    QMK_VM_COMMAND(cancelIP)
    QMK_VM_COMMAND(registerIP)
};

} // namespace qmk::ui
