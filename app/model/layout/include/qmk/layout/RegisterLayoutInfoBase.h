// Stored property of the registered-layout list model: the registered layouts
// usable with the current category and borderless setting.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/LayoutTypeInfo.h"

#include <memory>
#include <vector>

namespace qmk::model {

class RegisterLayoutInfoBase : public Observable {
    QMK_MODEL_BASE(RegisterLayoutInfoBase)
    QMK_PROPERTY(std::vector<std::shared_ptr<LayoutTypeInfo>>, RegisteredCustomLayoutTypes,
                 RegisterLayoutInfo_RegisteredCustomLayoutTypes)
};

} // namespace qmk::model
