// Stored properties of a layout type item.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <string>

namespace qmk::model {

class LayoutTypeInfoBase : public Observable {
    QMK_MODEL_BASE(LayoutTypeInfoBase)
    QMK_PROPERTY(LayoutType, Type, LayoutTypeInfo_Type, LayoutTypeCustomizing)
    // Identifier of a registered layout; written when the item is made.
    QMK_PROPERTY(std::string, LayoutID, LayoutTypeInfo_LayoutID)
    QMK_PROPERTY(std::string, Name, LayoutTypeInfo_Name)
};

} // namespace qmk::model
