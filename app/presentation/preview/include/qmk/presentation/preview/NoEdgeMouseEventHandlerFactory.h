// The page preview's factory for layouts whose slots the mouse cannot move
// or resize: a press only moves the focus to a slot, on the part of it that
// lies on the paper.
#pragma once

#include "qmk/presentation/preview/MouseEventHandlerFactory.h"

namespace qmk::view_model {

class NoEdgeMouseEventHandlerFactory : public MouseEventHandlerFactory {
public:
    // The part of the slot on the paper.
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
    // Walks the slots' hit areas in the list's order and builds only the winner.
    std::shared_ptr<MouseEventHandler> findLeftMouseEventHandler(
        const model::PointDouble& point, const std::shared_ptr<model::MainMediator>& mediator,
        const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
        const std::shared_ptr<RectDoublePresentationModel>& drawArea,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu,
        model::Corner resizeOrigin) const override;
    std::shared_ptr<MouseEventHandler> createPreviewAreaMouseEventHandler(
        unsigned long index, const std::shared_ptr<model::MainMediator>& mediator,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const model::RectDouble& area) const;
};

} // namespace qmk::view_model
