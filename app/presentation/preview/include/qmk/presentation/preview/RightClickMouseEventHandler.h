// A right press on a slot or on the paper: the press makes the slot current,
// the release opens the context menu at the press point.
#pragma once

#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

namespace qmk::model {
class MainMediator;
}

namespace qmk::view_model {

class RightClickMouseEventHandler : public MouseEventHandler {
public:
    RightClickMouseEventHandler(const std::shared_ptr<model::MainMediator>& mediator,
                                std::shared_ptr<IMenuDisplayDelegate> menu, bool isSlotArea,
                                SlotType slotType, const model::RectDouble& rect,
                                unsigned long index, unsigned long slotIndex);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;
    bool isEnableMouseDrag(const model::PointDouble& point) const override;
    void setIsMultiImageSlotSelectMode(bool on) override;
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) override;
    bool isSelectedSlot() const override;
    bool isRunDeselectProcWithSpecificKey() const override;

private:
    std::weak_ptr<model::MainMediator> mediator_;
    std::shared_ptr<IMenuDisplayDelegate> menu_;
    bool isSlotArea_;
    SlotType slotType_;
    unsigned long slotIndex_;
};

} // namespace qmk::view_model
