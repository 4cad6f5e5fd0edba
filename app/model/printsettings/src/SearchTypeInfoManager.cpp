// SearchTypeInfoManager: the list of search types, built on first use.
#include "qmk/printsettings/SearchTypeInfoManager.h"

#include "qmk/common/ResourceManager.h"

namespace qmk::model::SearchTypeInfoManager {

namespace {

// Builds the list of search types with their display names and looks entries up by type. The list
// is made on the first request and then shared, in the order of the table here.
std::vector<std::shared_ptr<SearchTypeInfo>> buildSearchTypeInfos() {
    const struct {
        PrinterSearchType type;
        const char* key;
    } entries[] = {
        {PrinterSearchType::Automatic, "IDS_PRINTERSEARCH_AUTO"},
        {PrinterSearchType::Bonjour, "IDS_PRINTERSEARCH_BONJOUR"},
        {PrinterSearchType::IPAddress, "IDS_PRINTERSEARCH_IPV4_IPV6"},
    };
    std::vector<std::shared_ptr<SearchTypeInfo>> list;
    for (const auto& entry : entries) {
        auto info = SearchTypeInfo::create();
        info->setTypeID(entry.type);
        info->setName(ResourceManager::getString(entry.key));
        list.push_back(std::move(info));
    }
    return list;
}

} // namespace

const std::vector<std::shared_ptr<SearchTypeInfo>>& getSearchTypeInfos() {
    // Built once, even if several threads ask first at the same time. The names stay as the
    // resources gave them at that moment.
    static const std::vector<std::shared_ptr<SearchTypeInfo>> list = buildSearchTypeInfos();
    return list;
}

// Returns the list's own entry, not a copy, so a change to it shows for everyone who holds it. A
// type outside the table gives null.
std::shared_ptr<SearchTypeInfo> getSearchTypeInfo(PrinterSearchType type) {
    for (const auto& info : getSearchTypeInfos()) {
        if (info->getTypeID() == type) {
            return info;
        }
    }
    return nullptr;
}

} // namespace qmk::model::SearchTypeInfoManager
