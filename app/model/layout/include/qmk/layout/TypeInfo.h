// A choice item with an identifier and a display name; the layout categories
// are made of it.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <string>

namespace qmk::model {

class TypeInfo : public Observable {
    QMK_MODEL_BASE(TypeInfo)
    QMK_PROPERTY(std::string, Name, TypeInfo_Name)
    QMK_PROPERTY(TypeID, TypeID, TypeInfo_TypeID, 0)

public:
    // Identifier 0 and an empty name.
    static std::shared_ptr<TypeInfo> create();
    static std::shared_ptr<TypeInfo> create(TypeID id, const std::string& name);
};

} // namespace qmk::model
