// A press on a slot of a layout whose slots the mouse cannot edit: the press
// selects the slot, drags never reach it, the release shows the floating
// menu.
#pragma once

#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

namespace qmk::model {
class MainMediator;
}

namespace qmk::view_model {

class MoveFocusSlotMouseEventHandler : public MouseEventHandler {
public:
    MoveFocusSlotMouseEventHandler(const std::shared_ptr<model::MainMediator>& mediator,
                                   std::shared_ptr<IMenuDisplayDelegate> menu,
                                   const model::RectDouble& rect, unsigned long index,
                                   unsigned long slotIndex);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;
    bool isEnableMouseDrag(const model::PointDouble& point) const override;
    void setIsMultiImageSlotSelectMode(bool on) override;
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) override;
    bool isSelectedSlot() const override;

    unsigned long slotIndex() const { return slotIndex_; }

private:
    std::weak_ptr<model::MainMediator> mediator_;
    std::shared_ptr<IMenuDisplayDelegate> menu_;
    unsigned long slotIndex_;
};

} // namespace qmk::view_model
