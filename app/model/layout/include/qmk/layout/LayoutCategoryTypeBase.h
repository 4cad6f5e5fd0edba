// Stored properties of the layout category model: the categories offered to
// the user and the current one.
#pragma once

#include "qmk/common/Property.h"
#include "qmk/layout/LayoutPropertyIds.h"
#include "qmk/layout/TypeInfo.h"

#include <memory>
#include <vector>

namespace qmk::model {

class LayoutCategoryTypeBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(LayoutCategoryTypeBase)
    // Equal lists hold the same objects in the same order.
    QMK_PROPERTY(std::vector<std::shared_ptr<TypeInfo>>, LayoutCategoryTypes,
                 LayoutCategoryType_LayoutCategoryTypes)
    // Storing moves this object's subscription to the new category item.
    QMK_CHILD(TypeInfo, CurrentLayoutCategoryType, LayoutCategoryType_CurrentLayoutCategoryType)
};

} // namespace qmk::model
