#include "qmk/model/GWLayoutCategoryTypeRules.h"

#include "LayoutStrings.h"
#include "qmk/common/LayoutConstants.h"
#include "qmk/model/LayoutTypeInfo.h"

namespace qmk::model {

std::vector<std::shared_ptr<LayoutTypeInfo>>
GWLayoutCategoryTypeSpec::getPresetLayoutTypeInfos() const {
    std::vector<std::shared_ptr<LayoutTypeInfo>> infos;

    return infos;
}

} // namespace qmk::model
