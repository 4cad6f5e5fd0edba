/*
 * Makes the mouse handlers for the knobs and bodies of the page's image slots and for the preview
 * area behind them. createLeftMouseEventHandler builds the full list, while
 * findLeftMouseEventHandler walks hit areas in the same order and builds only the first one that
 * takes the point. Both give a handler its place in that order as its index, so a change to the
 * order or the number of handlers in one has to be made in the other. Resize knobs of the current
 * slots come first, then the slots from last to first, then the area.
 */
#include "qmk/presentation/preview/EdgeMouseEventHandlerFactory.h"

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"
#include "qmk/presentation/preview/MoveImageSlotMouseEventHandler.h"
#include "qmk/presentation/preview/PreviewAreaMouseEventHandler.h"
#include "qmk/presentation/preview/ResizeImageSlotMouseEventHandler.h"

#include <algorithm>
#include <tuple>
#include <type_traits>

namespace qmk::view_model {

namespace {

// Whether the point lies where any of the slot's knobs or its body could
// take it: the slot's view rectangle grown by half a knob on every side.
bool nearSlot(const common::RectValue<double>& slot, const model::PointDouble& point) {
    constexpr double half = MouseEventHandlerCalculator::kKnobSize / 2.0;
    const double x = point.getX();
    const double y = point.getY();
    // A width or height may be negative after the transform, so the edges are sorted first: left
    // 100 with width -40 spans 60 to 100 before half a knob is added on each side.
    const double left = std::min(slot.left, slot.left + slot.width) - half;
    const double right = std::max(slot.left, slot.left + slot.width) + half;
    const double top = std::min(slot.top, slot.top + slot.height) - half;
    const double bottom = std::max(slot.top, slot.top + slot.height) + half;
    // The edges count as inside. This test only saves work, so it may let through a point that
    // nothing takes, but it must not turn away one that a knob or the body would take.
    return left <= x && x <= right && top <= y && y <= bottom;
}

} // namespace

const std::array<model::CornerEdge, 8>& EdgeMouseEventHandlerFactory::createOrder() {
    using model::CornerEdge;
    // The order is a priority: where knobs overlap on a small slot, BottomRight is tried first and
    // TopLeft last. The list and the search both read it from here, which keeps their indexes
    // equal.
    static const std::array<CornerEdge, 8> order = {
        CornerEdge::BottomRight, CornerEdge::Right, CornerEdge::Bottom, CornerEdge::BottomLeft,
        CornerEdge::TopRight,    CornerEdge::Left,  CornerEdge::Top,    CornerEdge::TopLeft};
    return order;
}

model::RectDouble
EdgeMouseEventHandlerFactory::getImageSlotInteractionRect(const model::RectDouble&,
                                                          const model::RectDouble& slot) const {
    // The first rectangle plays no part; the slot's own rectangle is returned unchanged.
    return slot;
}

MouseEventHandlerList EdgeMouseEventHandlerFactory::createLeftMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator, const model::ILayoutAccessor& layout,
    const model::ILayoutCategoryAccessor& category,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const {
    // A page without slots gives an empty list, without even the preview area handler. The
    // transform is dereferenced below, so it must not be null once there are slots.
    const auto rects = layout.currentLayoutPageImageSlotRects_100mm();
    MouseEventHandlerList list;
    if (rects.empty()) {
        return list;
    }
    const unsigned long page = layout.currentLayoutPageIndex();
    auto append = [&list](MouseEventHandlerList more) {
        list.insert(list.end(), more.begin(), more.end());
    };
    // The resize knobs of the current slots go in first, so they come before the move handlers of
    // any slot lying over them.
    for (size_t s : layout.currentLayoutImageSlotIndexes()) {
        // An index past the rectangles of this page is skipped, as rects[s] would read beyond the
        // end.
        if (s >= rects.size()) {
            continue;
        }
        // The present list size is the first index of the new group, so each index equals its
        // handler's position. With two slots and slot 0 current, the resize knobs get 0 to 7, slot
        // 1 gets 8 to 16, slot 0 gets 17 to 25 and the area gets 26.
        append(createResizeImageSlotMouseEventHandlerAll(s, page, list.size(), mediator, rects[s],
                                                         transform->convertRect(rects[s]),
                                                         transform, menu, resizeOrigin));
    }
    // Runs from the last slot to the first, so later slots have priority. The test before the
    // decrement stops the unsigned counter at 0 without wrapping: two slots give 1, then 0.
    for (size_t n = rects.size(); n-- > 0;) {
        const model::RectDouble view = transform->convertRect(rects[n]);
        // The knob areas reach beyond the body by half a knob, so they get move handlers of their
        // own, and a press just outside the edge still takes the slot.
        append(createReactionResizeRectMoveEventHandlers(n, page, list.size(), mediator, rects[n],
                                                         view, transform, menu));
        list.push_back(createMoveImageSlotMouseEventHandler(n, page, list.size(), mediator,
                                                            rects[n], view, transform, menu));
    }
    const auto type = category.getCurrentLayoutCategoryTypeID();
    // Placed last, so the area comes into play only where no slot does. Other categories, or a
    // missing draw area, get no such handler.
    if ((type == model::kCategoryArrange || type == model::kCategoryNesting) && drawArea) {
        list.push_back(createPreviewAreaMouseEventHandler(list.size(), mediator, transform,
                                                          *drawArea->toRectDouble()));
    }
    return list;
}

std::shared_ptr<MouseEventHandler> EdgeMouseEventHandlerFactory::findLeftMouseEventHandler(
    const model::PointDouble& point, const std::shared_ptr<model::MainMediator>& mediator,
    const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const {
    // Here too a page without slots ends the search at once, so the area is not tried. Null means
    // that nothing takes the point.
    const auto rects = layout.currentLayoutPageImageSlotAreas_100mm();
    if (rects.empty()) {
        return nullptr;
    }
    const unsigned long page = layout.currentLayoutPageIndex();
    // The hit areas are looked at as plain values; only the winner gets the
    // rectangles its handler keeps.
    const auto viewOf = [&transform](const common::RectValue<int32_t>& rect) {
        return transform->convertRect(rect);
    };
    const auto rectOf = [](const common::RectValue<double>& area) {
        return model::RectDouble(area.left, area.top, area.width, area.height);
    };
    // The identifier the list gives the hit area looked at.
    unsigned long index = 0;
    for (size_t s : layout.currentLayoutImageSlotIndexes()) {
        if (s >= rects.size()) {
            continue;
        }
        const common::RectValue<double> slot = viewOf(rects[s]);
        for (const auto id : createOrder()) {
            if (MouseEventHandler::hitAreaTakes(
                    MouseEventHandlerCalculator::getCornerEdgeKnobArea(id, slot), point)) {
                // The cheap area test has already chosen the knob; the full call is made for this
                // one only, because the handler also needs the corner that the call stores in
                // pageId.
                model::RectDouble knob;
                model::CornerEdge pageId = id;
                MouseEventHandlerCalculator::getCornerEdgeKnobRect(id, rectOf(slot), *transform,
                                                                   knob, pageId);
                return createResizeImageSlotMouseEventHandler(mediator, knob, pageId, s, page,
                                                              index, model::Rect(rects[s]),
                                                              transform, menu, resizeOrigin);
            }
            // Each knob passed over is counted, as it would have taken a place in the list.
            ++index;
        }
    }
    // Eight knobs and one body make nine handlers per slot, taken from the size of the order so
    // that the skip below follows any change to it.
    constexpr unsigned long perSlot = std::tuple_size_v<std::decay_t<decltype(createOrder())>> + 1;
    for (size_t n = rects.size(); n-- > 0;) {
        const common::RectValue<double> slot = viewOf(rects[n]);
        if (!nearSlot(slot, point)) {
            // A slot too far away is not tested knob by knob, but its nine places still count: an
            // index of 8 moves on to 17.
            index += perSlot;
            continue;
        }
        for (const auto id : createOrder()) {
            const common::RectValue<double> knob =
                MouseEventHandlerCalculator::getCornerEdgeKnobArea(id, slot);
            if (MouseEventHandler::hitAreaTakes(knob, point)) {
                // The knob is only the hit area; the slot's own page rectangle goes along as the
                // thing to be moved.
                return createMoveImageSlotMouseEventHandler(
                    n, page, index, mediator, model::Rect(rects[n]), rectOf(knob), transform, menu);
            }
            ++index;
        }
        // Tried after the eight knobs, so the body takes the ninth place of its slot, as in the
        // list.
        if (MouseEventHandler::hitAreaTakes(slot, point)) {
            return createMoveImageSlotMouseEventHandler(
                n, page, index, mediator, model::Rect(rects[n]), rectOf(slot), transform, menu);
        }
        ++index;
    }
    const auto type = category.getCurrentLayoutCategoryTypeID();
    if ((type == model::kCategoryArrange || type == model::kCategoryNesting) && drawArea) {
        // By now the index has counted every knob and body, which is the place the area has at the
        // end of the list.
        const model::RectDouble area = *drawArea->toRectDouble();
        if (MouseEventHandler::hitAreaTakes(area, point)) {
            return createPreviewAreaMouseEventHandler(index, mediator, transform, area);
        }
    }
    return nullptr;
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
        // Starts as the corner seen in the view and is passed to the call, whose result the resize
        // handler works with. The knob is placed by id, so the two must not be swapped.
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
        // The call needs somewhere to put the corner, but a move is the same from any knob, so the
        // value is not passed on.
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
    // The constructor takes the list index, then the page, then the slot, whereas this method
    // takes slot, page, list. All three are plain integers, so a mix-up would still compile.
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
    // The knob is what the pointer has to hit and the slot rectangle is what gets resized. The
    // three indexes are reordered here as well.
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
