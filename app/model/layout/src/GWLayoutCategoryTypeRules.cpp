/*
 * Supplies the empty preset list, so callers can loop over it without a null check.
 */
#include "GWLayoutCategoryTypeRules.h"

#include "LayoutStrings.h"
#include "qmk/layout/LayoutTypeInfo.h"

namespace qmk::model {

std::vector<std::shared_ptr<LayoutTypeInfo>>
GWLayoutCategoryTypeRules::getPresetLayoutTypeInfos() const {
    std::vector<std::shared_ptr<LayoutTypeInfo>> infos;

    return infos;
}

} // namespace qmk::model
