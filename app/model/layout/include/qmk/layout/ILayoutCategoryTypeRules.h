// The rules of one layout category: which preset layouts exist, which
// apply-to-all option is offered, whether adding a slot with an image may open
// an empty page, and how many image slots a page may hold.
#pragma once

#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>
#include <vector>

namespace qmk::model {

class LayoutTypeInfo;

class ILayoutCategoryTypeRules {
public:
    virtual ~ILayoutCategoryTypeRules() = default;
    // New layout type objects on every call.
    virtual std::vector<std::shared_ptr<LayoutTypeInfo>> getPresetLayoutTypeInfos() const = 0;
    virtual bool getIsEnableApplyingAllPages() const = 0;
    virtual bool getIsEnableApplyingAllImages() const = 0;
    virtual PresetLayoutType getDefaultPresetLayoutType() const = 0;
    virtual bool isAddEmptyPageByAddSlotWithImage() const = 0;
    virtual unsigned getMaxImageSlot() const = 0;
};

} // namespace qmk::model
