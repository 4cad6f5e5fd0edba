// SearchSetting: the copy, the assignment and the address's suitability.
#include "qmk/printsettings/SearchSetting.h"

#include "qmk/common/WebUtil.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"

namespace qmk::model {

// Copies search settings and judges whether the address entered can be used. initialize selects
// the automatic type and makes the first judgement; updateIsSuitableIP reads the address type and
// its fields and stores the answer as a property. Copying and assigning carry that answer over
// without working it out again.
SearchSetting::SearchSetting(const SearchSetting& other)
    : SearchSettingBase() {
    // The base is built with its defaults and not copied, so a new property has to be added both
    // here and in operator= or it is lost in a copy.
    setForSelfSearchType(other.getSearchType());
    setForSelfIpAddressType(other.getIpAddressType());
    setForSelfIpV4AddressFirst(other.getIpV4AddressFirst());
    setForSelfIpV4AddressSecond(other.getIpV4AddressSecond());
    setForSelfIpV4AddressThird(other.getIpV4AddressThird());
    setForSelfIpV4AddressFourth(other.getIpV4AddressFourth());
    setForSelfIpV6Address(other.getIpV6Address());
    setForSelfIsSuitableIP(other.getIsSuitableIP());
}

SearchSetting& SearchSetting::operator=(const SearchSetting& other) {
    if (this == &other) {
        return *this;
    }
    setSearchType(other.getSearchType());
    setIpAddressType(other.getIpAddressType());
    setIpV4AddressFirst(other.getIpV4AddressFirst());
    setIpV4AddressSecond(other.getIpV4AddressSecond());
    setIpV4AddressThird(other.getIpV4AddressThird());
    setIpV4AddressFourth(other.getIpV4AddressFourth());
    setIpV6Address(other.getIpV6Address());
    setIsSuitableIP(other.getIsSuitableIP());
    return *this;
}

std::shared_ptr<SearchSetting> SearchSetting::create() {
    return createInstance<SearchSetting, SearchSettingBase>();
}

void SearchSetting::initialize() {
    SearchSettingBase::initialize();
    setSearchType(SearchTypeInfoManager::getSearchTypeInfo(PrinterSearchType::Automatic));
    // Runs after the base has set its defaults, so that the stored answer matches the address the
    // setting starts with.
    updateIsSuitableIP();
}

void SearchSetting::updateIsSuitableIP() {
    bool suitable = false;
    switch (getIpAddressType()) {
    case IPAddressType::IPv6:
        suitable = common::WebUtil::isValidIPv6Address(getIpV6Address());
        break;
    case IPAddressType::IPv4:
        // The cast covers both bounds with one comparison: 0 and 255 pass, 256 fails, and -1
        // becomes 4294967295 and fails too.
        suitable = static_cast<uint32_t>(getIpV4AddressFirst()) <= 255 &&
                   static_cast<uint32_t>(getIpV4AddressSecond()) <= 255 &&
                   static_cast<uint32_t>(getIpV4AddressThird()) <= 255 &&
                   static_cast<uint32_t>(getIpV4AddressFourth()) <= 255;
        break;
    // An address type other than the two above leaves the answer at false.
    default:
        break;
    }
    setIsSuitableIP(suitable);
}

} // namespace qmk::model
