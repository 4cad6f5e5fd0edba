// The three kinds of printer search, built once on first use with their
// names from the string table (automatic, Bonjour, by address) and shared by
// every search setting and the search window.
#pragma once

#include "qmk/printsettings/SearchTypeInfo.h"

#include <memory>
#include <vector>

namespace qmk::model::SearchTypeInfoManager {

const std::vector<std::shared_ptr<SearchTypeInfo>>& getSearchTypeInfos();
// Null for a type that is not in the list.
std::shared_ptr<SearchTypeInfo> getSearchTypeInfo(PrinterSearchType type);

} // namespace qmk::model::SearchTypeInfoManager
