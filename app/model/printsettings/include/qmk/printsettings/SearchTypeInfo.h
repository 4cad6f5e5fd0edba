// One kind of printer search the user can choose, with its display name.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/printsettings/PrintSettingsPropertyIds.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qmk::model {

enum class PrinterSearchType : int32_t {
    Automatic = 0,
    Bonjour = 1,
    IPAddress = 2,
};

class SearchTypeInfo : public Observable {
    QMK_MODEL_BASE(SearchTypeInfo)
    QMK_PROPERTY(std::string, Name, SearchTypeInfo_Name)
    QMK_PROPERTY(PrinterSearchType, TypeID, SearchTypeInfo_TypeID, PrinterSearchType::Automatic)

public:
    static std::shared_ptr<SearchTypeInfo> create() { return std::make_shared<SearchTypeInfo>(); }
};

} // namespace qmk::model
