// Rules of the nesting category: the one nesting layout on roll paper.
#pragma once

#include "qmk/layout/ILayoutCategoryTypeRules.h"

namespace qmk::model {

class NestingLayoutCategoryTypeRules : public ILayoutCategoryTypeRules {
public:
    std::vector<std::shared_ptr<LayoutTypeInfo>> getPresetLayoutTypeInfos() const override;
    bool getIsEnableApplyingAllPages() const override { return false; }
    bool getIsEnableApplyingAllImages() const override { return true; }
    PresetLayoutType getDefaultPresetLayoutType() const override { return PresetLayoutNesting; }
    bool isAddEmptyPageByAddSlotWithImage() const override { return false; }
    unsigned getMaxImageSlot() const override { return 100; }
};

} // namespace qmk::model
