// The printer search's options: the three search types and their names, the
// address's suitability as the octets, the kind and the IPv6 text change,
// and the copy and assignment.
#include "qmk/printsettings/SearchSetting.h"
#include "qmk/common/ResourceManager.h"
#include "qmk/printsettings/SearchTypeInfoManager.h"

#include "qmk/base/StringTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace qmk::model {
namespace {

class SearchSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto table =
            std::make_shared<base::StringTable>(base::StringTable::readFile(MQT_APP_STRINGS));
        ResourceManager::initialize([table](const char* key) { return table->text(key); }, {});
    }
    void TearDown() override { ResourceManager::resetForTesting(); }
};

// Counts the identifiers a setting announces.
class SearchAnnouncements : public Observer {
public:
    void recievePropertyChanged(PropertyId id, Observable*, Observer*) override {
        ids.push_back(id);
    }
    std::vector<PropertyId> ids;
};

TEST_F(SearchSettingTest, TheThreeSearchTypesAreNamedFromTheStringTable) {
    const auto& infos = SearchTypeInfoManager::getSearchTypeInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0]->getTypeID(), PrinterSearchType::Automatic);
    EXPECT_EQ(infos[1]->getTypeID(), PrinterSearchType::Bonjour);
    EXPECT_EQ(infos[2]->getTypeID(), PrinterSearchType::IPAddress);
    EXPECT_EQ(infos[0]->getName(), ResourceManager::getString("IDS_PRINTERSEARCH_AUTO"));
    EXPECT_EQ(infos[2]->getName(), ResourceManager::getString("IDS_PRINTERSEARCH_IPV4_IPV6"));
    EXPECT_FALSE(infos[1]->getName().empty());
    EXPECT_EQ(SearchTypeInfoManager::getSearchTypeInfo(PrinterSearchType::Bonjour), infos[1]);
    EXPECT_EQ(SearchTypeInfoManager::getSearchTypeInfo(static_cast<PrinterSearchType>(3)), nullptr);
}

TEST_F(SearchSettingTest, ANewSettingSearchesAutomaticallyAtASuitableZeroAddress) {
    const auto setting = SearchSetting::create();
    EXPECT_EQ(setting->getSearchType(),
              SearchTypeInfoManager::getSearchTypeInfo(PrinterSearchType::Automatic));
    EXPECT_EQ(setting->getIpAddressType(), IPAddressType::IPv4);
    EXPECT_EQ(setting->getIpV4AddressFirst(), 0);
    EXPECT_EQ(setting->getIpV4AddressFourth(), 0);
    EXPECT_TRUE(setting->getIsSuitableIP());
}

TEST_F(SearchSettingTest, TheAddressIsSuitableOnlyWithOctetsUpTo255OrAValidIPv6Text) {
    const auto setting = SearchSetting::create();
    const struct {
        void (SearchSetting::*set)(int32_t);
        int32_t value;
        bool suitable;
    } cases[] = {
        {&SearchSetting::setIpV4AddressFourth, 256, false},
        {&SearchSetting::setIpV4AddressFourth, 255, true},
        {&SearchSetting::setIpV4AddressFirst, -1, false},
        {&SearchSetting::setIpV4AddressFirst, 255, true},
        {&SearchSetting::setIpV4AddressSecond, -1, false},
        {&SearchSetting::setIpV4AddressSecond, 0, true},
        {&SearchSetting::setIpV4AddressThird, 1000, false},
        {&SearchSetting::setIpV4AddressThird, 168, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        (setting.get()->*c.set)(c.value);
        EXPECT_EQ(setting->getIsSuitableIP(), c.suitable);
    }

    setting->setIpAddressType(IPAddressType::IPv6);
    EXPECT_FALSE(setting->getIsSuitableIP());
    setting->setIpV6Address("::1");
    EXPECT_TRUE(setting->getIsSuitableIP());
    setting->setIpV6Address("::g");
    EXPECT_FALSE(setting->getIsSuitableIP());
    setting->setIpV6Address("fe80::1");
    setting->setIpAddressType(static_cast<IPAddressType>(2));
    EXPECT_FALSE(setting->getIsSuitableIP());

    // The flag is announced only when it flips.
    SearchAnnouncements heard;
    setting->setIpAddressType(IPAddressType::IPv4);
    setting->addObserver(&heard);
    setting->setIpV4AddressFirst(10);
    setting->setIpV4AddressFirst(11);
    setting->removeObserver(&heard);
    EXPECT_EQ(heard.ids, (std::vector<PropertyId>{pid::SearchSetting_IpV4AddressFirst,
                                                  pid::SearchSetting_IpV4AddressFirst}));
}

TEST_F(SearchSettingTest, CopiesAndAssignmentsTakeEveryValueAndSelfAssignmentAnnouncesNothing) {
    const auto source = SearchSetting::create();
    source->setSearchType(SearchTypeInfoManager::getSearchTypeInfo(PrinterSearchType::IPAddress));
    source->setIpV4AddressFirst(192);
    source->setIpV4AddressSecond(168);
    source->setIpV4AddressFourth(300);
    source->setIpV6Address("::1");

    const SearchSetting copy(*source);
    EXPECT_EQ(copy.getSearchType(), source->getSearchType());
    EXPECT_EQ(copy.getIpV4AddressFirst(), 192);
    EXPECT_EQ(copy.getIpV4AddressFourth(), 300);
    EXPECT_EQ(copy.getIpV6Address(), "::1");
    EXPECT_FALSE(copy.getIsSuitableIP());

    const auto target = SearchSetting::create();
    SearchAnnouncements heard;
    target->addObserver(&heard);
    *target = *source;
    EXPECT_EQ(target->getSearchType(), source->getSearchType());
    EXPECT_EQ(target->getIpV4AddressSecond(), 168);
    EXPECT_EQ(target->getIpV4AddressFourth(), 300);
    EXPECT_FALSE(target->getIsSuitableIP());
    EXPECT_FALSE(heard.ids.empty());

    heard.ids.clear();
    SearchSetting& same = *target;
    *target = same;
    EXPECT_TRUE(heard.ids.empty());
    target->removeObserver(&heard);
}

} // namespace
} // namespace qmk::model
