#include "StandardLayoutCategoryTypeRules.h"

#include "LayoutStrings.h"
#include "qmk/layout/LayoutTypeInfo.h"

namespace qmk::model {

std::vector<std::shared_ptr<LayoutTypeInfo>>
StandardLayoutCategoryTypeRules::getPresetLayoutTypeInfos() const {
    std::vector<std::shared_ptr<LayoutTypeInfo>> infos;
    infos.push_back(LayoutTypeInfo::createFixedLayout(layoutString("IDS_MAIN_REGISTERLAYOUT_ONE"),
                                                      PresetLayoutOne));
    return infos;
}

} // namespace qmk::model
