// Rules of the gallery-wrap category: no preset layouts and no image slots.
#pragma once

#include "qmk/layout/ILayoutCategoryTypeRules.h"

namespace qmk::model {

class GWLayoutCategoryTypeRules : public ILayoutCategoryTypeRules {
public:
    std::vector<std::shared_ptr<LayoutTypeInfo>> getPresetLayoutTypeInfos() const override;
    bool getIsEnableApplyingAllPages() const override { return false; }
    bool getIsEnableApplyingAllImages() const override { return false; }
    PresetLayoutType getDefaultPresetLayoutType() const override { return PresetLayoutOne; }
    bool isAddEmptyPageByAddSlotWithImage() const override { return false; }
    unsigned getMaxImageSlot() const override { return 0; }
};

} // namespace qmk::model
