// Rules of the standard category: one preset layout of one image per page.
#pragma once

#include "qmk/layout/ILayoutCategoryTypeRules.h"

namespace qmk::model {

class StandardLayoutCategoryTypeRules : public ILayoutCategoryTypeRules {
public:
    std::vector<std::shared_ptr<LayoutTypeInfo>> getPresetLayoutTypeInfos() const override;
    bool getIsEnableApplyingAllPages() const override { return true; }
    bool getIsEnableApplyingAllImages() const override { return false; }
    PresetLayoutType getDefaultPresetLayoutType() const override { return PresetLayoutOne; }
    bool isAddEmptyPageByAddSlotWithImage() const override { return true; }
    unsigned getMaxImageSlot() const override { return 1; }
};

} // namespace qmk::model
