// The page preview's factory for layouts whose slots the mouse may edit:
// the resize knobs of the selected slots first, then every slot from the
// last to the first with its knob areas and its body as move handlers, and
// last the rubber band in the arrange and nesting categories.
#pragma once

#include "qmk/color/SelectedAreaTypes.h"
#include "qmk/presentation/preview/MouseEventHandlerFactory.h"

#include <array>

namespace qmk::model {
class Rect;
} // namespace qmk::model

namespace qmk::view_model {

class EdgeMouseEventHandlerFactory : public MouseEventHandlerFactory {
public:
    // Where knobs overlap, the earlier one wins.
    static const std::array<model::CornerEdge, 8>& createOrder();

    // The slot's view rectangle unchanged.
    model::RectDouble getImageSlotInteractionRect(const model::RectDouble& paper,
                                                  const model::RectDouble& slot) const override;
    MouseEventHandlerList
    createLeftMouseEventHandler(const std::shared_ptr<model::MainMediator>& mediator,
                                const model::ILayoutAccessor& layout,
                                const model::ILayoutCategoryAccessor& category,
                                const std::shared_ptr<RectDoublePresentationModel>& drawArea,
                                const std::shared_ptr<AffineTransformPresentationModel>& transform,
                                const std::shared_ptr<IMenuDisplayDelegate>& menu,
                                model::Corner resizeOrigin) const override;
    // Walks the list's hit areas in its order without building the
    // candidates, skipping every slot whose knob bands the point misses,
    // and builds only the winner.
    std::shared_ptr<MouseEventHandler> findLeftMouseEventHandler(
        const model::PointDouble& point, const std::shared_ptr<model::MainMediator>& mediator,
        const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
        const std::shared_ptr<RectDoublePresentationModel>& drawArea,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu,
        model::Corner resizeOrigin) const override;

    MouseEventHandlerList createResizeImageSlotMouseEventHandlerAll(
        unsigned long slotIndex, unsigned long pageIndex, unsigned long firstIndex,
        const std::shared_ptr<model::MainMediator>& mediator, const model::Rect& slotRect,
        const model::RectDouble& slotViewRect,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const;
    MouseEventHandlerList createReactionResizeRectMoveEventHandlers(
        unsigned long slotIndex, unsigned long pageIndex, unsigned long firstIndex,
        const std::shared_ptr<model::MainMediator>& mediator, const model::Rect& slotRect,
        const model::RectDouble& slotViewRect,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu) const;
    std::shared_ptr<MouseEventHandler> createMoveImageSlotMouseEventHandler(
        unsigned long slotIndex, unsigned long pageIndex, unsigned long index,
        const std::shared_ptr<model::MainMediator>& mediator, const model::Rect& slotRect,
        const model::RectDouble& hitRect,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu) const;
    std::shared_ptr<MouseEventHandler> createResizeImageSlotMouseEventHandler(
        const std::shared_ptr<model::MainMediator>& mediator, const model::RectDouble& knobRect,
        model::CornerEdge cornerEdge, unsigned long slotIndex, unsigned long pageIndex,
        unsigned long index, const model::Rect& slotRect,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const;
    std::shared_ptr<MouseEventHandler> createPreviewAreaMouseEventHandler(
        unsigned long index, const std::shared_ptr<model::MainMediator>& mediator,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const model::RectDouble& area) const;
};

} // namespace qmk::view_model
