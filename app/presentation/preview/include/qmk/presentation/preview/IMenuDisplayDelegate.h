// What the mouse handlers ask of the preview's floating-menu controller: the
// left-click (floating) menu after a release, and the context menu of a
// slot or of the paper.
#pragma once

#include <cstdint>

namespace qmk::model {
class PointDouble;
}

namespace qmk::view_model {

// The kind of slot a context menu is for; 0 an image slot.
using SlotType = int32_t;

class IMenuDisplayDelegate {
public:
    virtual ~IMenuDisplayDelegate() = default;
    virtual void showLeftClickMenu() = 0;
    virtual void closeLeftClickMenu() = 0;
    // The point is in view points; the flag says whether it lies on a slot.
    virtual void showRightClickMenu(const model::PointDouble& point, bool isSlotArea,
                                    SlotType slotType) = 0;
};

} // namespace qmk::view_model
