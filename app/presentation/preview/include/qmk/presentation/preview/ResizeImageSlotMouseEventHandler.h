// One knob of a selected image slot: the drag resizes the slot from its
// rectangle at the press by the whole displacement since the press, as one
// continuous undo step.
#pragma once

#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/common/Rect.h"
#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

namespace qmk::model {
class MainMediator;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;

class ResizeImageSlotMouseEventHandler : public MouseEventHandler {
public:
    // The corner or edge is the page's; the slot rectangle in 1/100 mm.
    ResizeImageSlotMouseEventHandler(const std::shared_ptr<model::MainMediator>& mediator,
                                     std::shared_ptr<AffineTransformPresentationModel> transform,
                                     std::shared_ptr<IMenuDisplayDelegate> menu,
                                     const model::RectDouble& rect, model::CornerEdge cornerEdge,
                                     const model::Rect& slotRect, unsigned long index,
                                     unsigned long pageIndex, unsigned long slotIndex,
                                     model::Corner resizeOrigin);

    void doMouseDown(const model::PointDouble& point) override;
    void doMouseDrag(const model::PointDouble& point) override;
    void doMouseUp(const model::PointDouble& point) override;
    void setIsMultiImageSlotSelectMode(bool on) override;
    void setIsSkipRemoveSameSlotProcInMultiSelectedSlot(bool skip) override;
    bool isSelectedSlot() const override;

    model::CornerEdge cornerEdge() const { return cornerEdge_; }
    unsigned long slotIndex() const { return slotIndex_; }

private:
    std::weak_ptr<model::MainMediator> mediator_;
    std::shared_ptr<AffineTransformPresentationModel> transform_;
    std::shared_ptr<IMenuDisplayDelegate> menu_;
    model::CornerEdge cornerEdge_;
    model::Rect slotRect_;
    unsigned long slotIndex_;
    model::Corner resizeOrigin_;
};

} // namespace qmk::view_model
