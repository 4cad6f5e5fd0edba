// The options of one printer search as the address and search windows edit
// them. A new setting searches automatically, at the IPv4 address 0.0.0.0,
// which is suitable. The suitability follows every change of the address
// kind, an octet or the IPv6 text: IPv4 when each octet lies in 0 to 255,
// IPv6 when the text is a valid IPv6 address.
#pragma once

#include "qmk/printsettings/SearchSettingBase.h"

#include <memory>

namespace qmk::model {

class SearchSetting : public SearchSettingBase {
public:
    SearchSetting() = default;
    // All values, sharing the search type; no observers.
    SearchSetting(const SearchSetting& other);
    // Through the setters, so observers hear each change; nothing for itself.
    SearchSetting& operator=(const SearchSetting& other);

    static std::shared_ptr<SearchSetting> create();

    void initialize() override;
    void updateIsSuitableIP();

protected:
    void onIpAddressTypeChanged() override { updateIsSuitableIP(); }
    void onIpV4AddressFirstChanged() override { updateIsSuitableIP(); }
    void onIpV4AddressSecondChanged() override { updateIsSuitableIP(); }
    void onIpV4AddressThirdChanged() override { updateIsSuitableIP(); }
    void onIpV4AddressFourthChanged() override { updateIsSuitableIP(); }
    void onIpV6AddressChanged() override { updateIsSuitableIP(); }
};

} // namespace qmk::model
