// One entry of the registered-layout editing list: a registered layout, or a
// name added since the registration dialog opened.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"

#include <memory>
#include <string>

namespace qmk::model {

class RegisterLayoutItem : public Observable {
    QMK_MODEL_BASE(RegisterLayoutItem)
    QMK_PROPERTY(std::string, LayoutID, RegisterLayoutItem_LayoutID)
    QMK_PROPERTY(std::string, Name, RegisterLayoutItem_Name)
    QMK_PROPERTY(bool, IsExistingRegisterLayout, RegisterLayoutItem_IsExistingRegisterLayout, false)

public:
    // An empty entry.
    static std::shared_ptr<RegisterLayoutItem> create();
    static std::shared_ptr<RegisterLayoutItem>
    create(const std::string& layoutID, const std::string& name, bool isExistingRegisterLayout);
};

} // namespace qmk::model
