// Supplies text contents in place of the default ones; an empty answer leaves
// the default content in force.
#pragma once

#include "qmk/image/ImageID.h"
#include "qmk/layout/TextSlotInfo.h"
#include "qmk/layoutgen/TextDecoration.h"
#include "qmk/layoutgen/TextSlotContent.h"

#include <memory>

namespace qmk::model {

class TextSettingManager;

class ITextSettingManagerDelegate {
public:
    virtual ~ITextSettingManagerDelegate() = default;
    virtual std::shared_ptr<TextSlotContent> textSettingManagerGetContentForTextSlotWithImageSlot(
        const TextSettingManager& manager, const std::shared_ptr<TextDecoration>& decoration,
        const ImageID& id, int index) = 0;
    virtual std::shared_ptr<TextSlotContent>
    textSettingManagerGetContentForTextSlot(const TextSettingManager& manager,
                                            const std::shared_ptr<TextDecoration>& decoration,
                                            const TextSlotInfo& slot) = 0;
};

} // namespace qmk::model
