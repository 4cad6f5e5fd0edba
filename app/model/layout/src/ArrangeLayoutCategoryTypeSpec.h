// Rules of the arrange category: presets of two, four and six images per page.
#pragma once

#include "qmk/layout/ILayoutCategoryTypeSpec.h"

namespace qmk::model {

class ArrangeLayoutCategoryTypeSpec : public ILayoutCategoryTypeSpec {
public:
    std::vector<std::shared_ptr<LayoutTypeInfo>> getPresetLayoutTypeInfos() const override;
    bool getIsEnableApplyingAllPages() const override { return false; }
    bool getIsEnableApplyingAllImages() const override { return true; }
    PresetLayoutType getDefaultPresetLayoutType() const override { return PresetLayoutTwo; }
    bool isAddEmptyPageByAddSlotWithImage() const override { return false; }
    unsigned getMaxImageSlot() const override { return 100; }
};

} // namespace qmk::model
