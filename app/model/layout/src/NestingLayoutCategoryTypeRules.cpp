/*
 * Supplies the nesting category's single preset, a fixed layout under the common nesting name, as
 * a new list for each call.
 */
#include "NestingLayoutCategoryTypeRules.h"

#include "LayoutStrings.h"
#include "qmk/common/NestingDefines.h"
#include "qmk/layout/LayoutTypeInfo.h"

namespace qmk::model {

std::vector<std::shared_ptr<LayoutTypeInfo>>
NestingLayoutCategoryTypeRules::getPresetLayoutTypeInfos() const {
    std::vector<std::shared_ptr<LayoutTypeInfo>> infos;
    infos.push_back(
        LayoutTypeInfo::createFixedLayout(qmk::common::NESTING_LAYOUTNAME, PresetLayoutNesting));
    return infos;
}

} // namespace qmk::model
