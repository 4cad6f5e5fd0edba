// A press on an image slot (or on one of its knob areas when it is not
// selected): the press selects the slot, the drag moves it by the whole
// displacement since the press as one continuous undo step, the release
// shows the floating menu.
#pragma once

#include "qmk/common/Rect.h"
#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/MouseEventHandler.h"

namespace qmk::model {
class MainMediator;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;

class MoveImageSlotMouseEventHandler : public MouseEventHandler {
public:
    MoveImageSlotMouseEventHandler(const std::shared_ptr<model::MainMediator>& mediator,
                                   std::shared_ptr<AffineTransformPresentationModel> transform,
                                   std::shared_ptr<IMenuDisplayDelegate> menu,
                                   const model::RectDouble& rect, const model::Rect& slotRect,
                                   unsigned long index, unsigned long pageIndex,
                                   unsigned long slotIndex);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;
    void setIsMultiImageSlotSelectMode(bool on) override;
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) override;
    bool isSelectedSlot() const override;
    void deSelectAllSlot() override;

    unsigned long slotIndex() const { return slotIndex_; }

private:
    std::weak_ptr<model::MainMediator> mediator_;
    std::shared_ptr<AffineTransformPresentationModel> transform_;
    std::shared_ptr<IMenuDisplayDelegate> menu_;
    model::Rect slotRect_;
    unsigned long slotIndex_;
};

} // namespace qmk::view_model
