// What the printer search window shows: the printers found so far, whether
// a search runs, and the kinds of search to choose from.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"
#include "qmk/printsettings/SearchTypeInfo.h"

#include "dp/discovery/PrinterInfo.h"

#include <memory>
#include <vector>

namespace qmk::model {

using SearchedPrinterList = std::vector<std::shared_ptr<dp::discovery::PrinterInfo>>;
using SearchTypeInfoList = std::vector<std::shared_ptr<SearchTypeInfo>>;

class SearchPrinterWindowManagerBase : public Observable {
    QMK_MODEL_BASE(SearchPrinterWindowManagerBase)
    QMK_PROPERTY(SearchedPrinterList, SearchedPrinters, SearchPrinterWindowManager_SearchedPrinters)
    QMK_PROPERTY(bool, IsSearching, SearchPrinterWindowManager_IsSearching, false)
    QMK_PROPERTY(SearchTypeInfoList, SearchTypes, SearchPrinterWindowManager_SearchTypes)
};

} // namespace qmk::model
