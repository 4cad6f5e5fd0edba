/*
 * Builds the category's preset list from three fixed layouts, each pairing a name looked up by
 * string key with its preset type.
 */
#include "ArrangeLayoutCategoryTypeRules.h"

#include "LayoutStrings.h"
#include "qmk/layout/LayoutTypeInfo.h"

namespace qmk::model {

std::vector<std::shared_ptr<LayoutTypeInfo>>
ArrangeLayoutCategoryTypeRules::getPresetLayoutTypeInfos() const {
    // Filled anew on each call, in the order two, four, six, so the default preset comes first.
    std::vector<std::shared_ptr<LayoutTypeInfo>> infos;
    infos.push_back(LayoutTypeInfo::createFixedLayout(layoutString("IDS_MAIN_REGISTERLAYOUT_TWO"),
                                                      PresetLayoutTwo));
    infos.push_back(LayoutTypeInfo::createFixedLayout(layoutString("IDS_MAIN_REGISTERLAYOUT_FOUR"),
                                                      PresetLayoutFour));
    infos.push_back(LayoutTypeInfo::createFixedLayout(layoutString("IDS_MAIN_REGISTERLAYOUT_SIX"),
                                                      PresetLayoutSix));
    return infos;
}

} // namespace qmk::model
