// One display colour-matching choice: its shown name and its type.
#pragma once

#include "qmk/color/ColorPropertyIds.h"
#include "qmk/common/Property.h"
#include "qmk/image/ColorTypes.h"

#include <memory>
#include <string>

namespace qmk::model {

// Pairs a shown name with a matching type as observable properties, and builds filled instances
// through a static factory that sets both after construction.
class DisplayColorMatchingInfoBase : public Observable {
    QMK_MODEL_BASE(DisplayColorMatchingInfoBase)
    QMK_PROPERTY(std::string, Name, DisplayColorMatchingInfo_Name)
    QMK_PROPERTY(DisplayColorMatchingType, Id, DisplayColorMatchingInfo_Id,
                 DisplayColorMatchingType::SRGB)
};

class DisplayColorMatchingInfo : public DisplayColorMatchingInfoBase {
public:
    static std::shared_ptr<DisplayColorMatchingInfo> create(const std::string& name,
                                                            DisplayColorMatchingType id) {
        auto info = createInstance<DisplayColorMatchingInfo, DisplayColorMatchingInfoBase>();
        // The new object starts with the declared default, SRGB, as its Id, and holds the caller's
        // name and type only once both setters have run.
        info->setName(name);
        info->setId(id);
        return info;
    }
};

} // namespace qmk::model
