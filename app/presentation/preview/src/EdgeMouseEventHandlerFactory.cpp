#include "qmk/presentation/preview/EdgeMouseEventHandlerFactory.h"

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"
#include "qmk/presentation/preview/MoveImageSlotMouseEventHandler.h"
#include "qmk/presentation/preview/PreviewAreaMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeImageSlotMouseEventHandler.h"

namespace qmk::view_model {

const std::array<model::CornerEdge, 8>& EdgeMouseEventHandlerFactory::createOrder() {
    using model::CornerEdge;
    static const std::array<CornerEdge, 8> order = {
        CornerEdge::BottomRight, CornerEdge::Right, CornerEdge::Bottom, CornerEdge::BottomLeft,
        CornerEdge::TopRight,    CornerEdge::Left,  CornerEdge::Top,    CornerEdge::TopLeft};
    return order;
}

model::RectDouble
EdgeMouseEventHandlerFactory::getImageSlotInteractionRect(const model::RectDouble&,
                                                          const model::RectDouble& slot) const {
    return slot;
}

MouseEventHandlerList EdgeMouseEventHandlerFactory::createLeftMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator, const model::ILayoutAccessor& layout,
    const model::ILayoutCategoryAccessor& category,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const {
    const auto rects = layout.currentLayoutPageImageSlotRects_100mm();
    MouseEventHandlerList list;
    if (rects.empty()) {
        return list;
    }
    const unsigned long page = layout.currentLayoutPageIndex();
    auto append = [&list](MouseEventHandlerList more) {
        list.insert(list.end(), more.begin(), more.end());
    };
    for (size_t s : layout.currentLayoutImageSlotIndexes()) {
        if (s >= rects.size()) {
            continue;
        }
        append(createResizeImageSlotMouseEventHandlerAll(s, page, list.size(), mediator, rects[s],
                                                         transform->convertRect(rects[s]),
                                                         transform, menu, resizeOrigin));
    }
    for (size_t n = rects.size(); n-- > 0;) {
        const model::RectDouble view = transform->convertRect(rects[n]);
        append(createReactionResizeRectMoveEventHandlers(n, page, list.size(), mediator, rects[n],
                                                         view, transform, menu));
        list.push_back(createMoveImageSlotMouseEventHandler(n, page, list.size(), mediator,
                                                            rects[n], view, transform, menu));
    }
    const auto type = category.getCurrentLayoutCategoryTypeID();
    if ((type == model::kCategoryArrange || type == model::kCategoryNesting) && drawArea) {
        list.push_back(createPreviewAreaMouseEventHandler(list.size(), mediator, transform,
                                                          *drawArea->toRectDouble()));
    }
    return list;
}

MouseEventHandlerList EdgeMouseEventHandlerFactory::createResizeImageSlotMouseEventHandlerAll(
    unsigned long slotIndex, unsigned long pageIndex, unsigned long firstIndex,
    const std::shared_ptr<model::MainMediator>& mediator, const model::Rect& slotRect,
    const model::RectDouble& slotViewRect,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const {
    MouseEventHandlerList list;
    unsigned long index = firstIndex;
    for (const auto id : createOrder()) {
        model::RectDouble knob;
        model::CornerEdge pageId = id;
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(id, slotViewRect, *transform, knob,
                                                           pageId);
        list.push_back(createResizeImageSlotMouseEventHandler(mediator, knob, pageId, slotIndex,
                                                              pageIndex, index++, slotRect,
                                                              transform, menu, resizeOrigin));
    }
    return list;
}

MouseEventHandlerList EdgeMouseEventHandlerFactory::createReactionResizeRectMoveEventHandlers(
    unsigned long slotIndex, unsigned long pageIndex, unsigned long firstIndex,
    const std::shared_ptr<model::MainMediator>& mediator, const model::Rect& slotRect,
    const model::RectDouble& slotViewRect,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu) const {
    MouseEventHandlerList list;
    unsigned long index = firstIndex;
    for (const auto id : createOrder()) {
        model::RectDouble knob;
        model::CornerEdge unused = id;
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(id, slotViewRect, *transform, knob,
                                                           unused);
        list.push_back(createMoveImageSlotMouseEventHandler(slotIndex, pageIndex, index++, mediator,
                                                            slotRect, knob, transform, menu));
    }
    return list;
}

std::shared_ptr<MouseEventHandler>
EdgeMouseEventHandlerFactory::createMoveImageSlotMouseEventHandler(
    unsigned long slotIndex, unsigned long pageIndex, unsigned long index,
    const std::shared_ptr<model::MainMediator>& mediator, const model::Rect& slotRect,
    const model::RectDouble& hitRect,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu) const {
    return std::make_shared<MoveImageSlotMouseEventHandler>(mediator, transform, menu, hitRect,
                                                            slotRect, index, pageIndex, slotIndex);
}

std::shared_ptr<MouseEventHandler>
EdgeMouseEventHandlerFactory::createResizeImageSlotMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator, const model::RectDouble& knobRect,
    model::CornerEdge cornerEdge, unsigned long slotIndex, unsigned long pageIndex,
    unsigned long index, const model::Rect& slotRect,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const {
    return std::make_shared<ResizeImageSlotMouseEventHandler>(mediator, transform, menu, knobRect,
                                                              cornerEdge, slotRect, index,
                                                              pageIndex, slotIndex, resizeOrigin);
}

std::shared_ptr<MouseEventHandler> EdgeMouseEventHandlerFactory::createPreviewAreaMouseEventHandler(
    unsigned long index, const std::shared_ptr<model::MainMediator>& mediator,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const model::RectDouble& area) const {
    return std::make_shared<PreviewAreaMouseEventHandler>(mediator, transform, area, index);
}

} // namespace qmk::view_model
