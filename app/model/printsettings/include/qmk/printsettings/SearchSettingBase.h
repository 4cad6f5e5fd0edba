// The stored options of one printer search: its kind, the kind of address
// and the address (four IPv4 octets, the IPv6 text), and whether that
// address can be searched at all.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/printsettings/SearchTypeInfo.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

// Any other value leaves the address unusable.
enum class IPAddressType : int32_t {
    IPv4 = 0,
    IPv6 = 1,
};

class SearchSettingBase : public Observable {
    QMK_MODEL_BASE(SearchSettingBase)
    QMK_PROPERTY(std::shared_ptr<SearchTypeInfo>, SearchType, SearchSetting_SearchType)
    QMK_PROPERTY(IPAddressType, IpAddressType, SearchSetting_IpAddressType, IPAddressType::IPv4)
    // The octets from the leftmost.
    QMK_PROPERTY(int32_t, IpV4AddressFirst, SearchSetting_IpV4AddressFirst, 0)
    QMK_PROPERTY(int32_t, IpV4AddressSecond, SearchSetting_IpV4AddressSecond, 0)
    QMK_PROPERTY(int32_t, IpV4AddressThird, SearchSetting_IpV4AddressThird, 0)
    QMK_PROPERTY(int32_t, IpV4AddressFourth, SearchSetting_IpV4AddressFourth, 0)
    QMK_PROPERTY(std::string, IpV6Address, SearchSetting_IpV6Address)
    QMK_PROPERTY(bool, IsSuitableIP, SearchSetting_IsSuitableIP, false)
};

} // namespace qmk::model
