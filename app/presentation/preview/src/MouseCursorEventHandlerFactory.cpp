/*
 * Builds the ordered list of cursor areas for the preview. Page rectangles are converted to view
 * coordinates, and each becomes one or more handlers that share a single cursor model. The knobs
 * of selected slots come first, then the knobs and body of each slot on the page, and last the
 * whole draw area with the plain arrow. A handler's index equals its position in the list, so each
 * helper is told the list's current size as its starting index.
 */
#include "qmk/presentation/preview/MouseCursorEventHandlerFactory.h"

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/EdgeMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/MouseCursorEventHandler.h"
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"

namespace qmk::view_model {

// Opposite corners or edges share a cursor because they are dragged along the same line: TopLeft
// and BottomRight both give SizeNWSE. A value that matches no case gets the arrow.
MouseCursorTypeID MouseCursorEventHandlerFactory::resizeCursorOf(model::CornerEdge cornerEdge) {
    switch (cornerEdge) {
    case model::CornerEdge::TopLeft:
    case model::CornerEdge::BottomRight:
        return MouseCursorTypeID::SizeNWSE;
    case model::CornerEdge::TopRight:
    case model::CornerEdge::BottomLeft:
        return MouseCursorTypeID::SizeNESW;
    case model::CornerEdge::Top:
    case model::CornerEdge::Bottom:
        return MouseCursorTypeID::SizeNS;
    case model::CornerEdge::Left:
    case model::CornerEdge::Right:
        return MouseCursorTypeID::SizeWE;
    }
    return MouseCursorTypeID::Arrow;
}

MouseEventHandlerList MouseCursorEventHandlerFactory::createMouseCursorEventHandlerAll(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const RectDoublePresentationModel& drawArea, const AffineTransformPresentationModel& transform,
    const model::ILayoutAccessor& layout) const {
    // Read before the branch because both the early return and the final fallback need it.
    const model::RectDouble area = *drawArea.toRectDouble();
    const auto slots = layout.currentLayoutPageImageSlotRects_100mm();
    MouseEventHandlerList list;
    // Without slot operations or slots on the page, the arrow over the draw area is the only
    // handler, at index 0.
    if (!layout.isAvailableSlotOperation() || slots.empty()) {
        list.push_back(createDisplayMouseCursorEventHandler(cursor, area, 0));
        return list;
    }
    const auto selected = layout.currentImageSlotRects_100mm();
    // Reserves nine places per rectangle plus one for the draw area: 3 slots and 1 selected slot
    // reserve 37. This is capacity only and does not limit the list.
    list.reserve(9 * (slots.size() + selected.size()) + 1);
    auto append = [&list](const MouseEventHandlerList& more) {
        list.insert(list.end(), more.begin(), more.end());
    };
    // Runs backwards, as does the slot loop below, so later rectangles come earlier in the list. A
    // search that stops at the first match then prefers the later of two overlapping slots, and
    // prefers a selected slot's resize knobs over everything else.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it) {
        append(createResizeMouseCursorEventHandlers(cursor, transform, transform.convertRect(*it),
                                                    list.size()));
    }
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        const model::RectDouble view = transform.convertRect(*it);
        append(
            createReactionResizeRectMoveCursorEventHandlers(cursor, transform, view, list.size()));
        // The body follows its own knobs, since it covers part of their area and would hide them
        // from a first-match search. With k knob ids, one selected slot and one page slot, the
        // indexes are 0 to k-1 for the resize knobs, k to 2k-1 for the slot's knobs, 2k for its
        // body and 2k+1 for the draw area.
        list.push_back(createMoveMouseCursorEventHandlers(cursor, transform, view, list.size()));
    }
    list.push_back(createDisplayMouseCursorEventHandler(cursor, area, list.size()));
    return list;
}

std::shared_ptr<MouseEventHandler>
MouseCursorEventHandlerFactory::createDisplayMouseCursorEventHandler(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor, const model::RectDouble& rect,
    unsigned long index) const {
    return std::make_shared<MouseCursorEventHandler>(cursor, rect, MouseCursorTypeID::Arrow, index);
}

MouseEventHandlerList MouseCursorEventHandlerFactory::createResizeMouseCursorEventHandlers(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const AffineTransformPresentationModel& transform, const model::RectDouble& slotViewRect,
    unsigned long firstIndex) const {
    MouseEventHandlerList list;
    for (const auto id : EdgeMouseEventHandlerFactory::createOrder()) {
        model::RectDouble knob;
        model::CornerEdge page = id;
        // The cursor follows the corner or edge as seen on screen, so it is chosen from id; the
        // transformed id written to page is not used.
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(id, slotViewRect, transform, knob, page);
        list.push_back(std::make_shared<MouseCursorEventHandler>(cursor, knob, resizeCursorOf(id),
                                                                 firstIndex + list.size()));
    }
    return list;
}

MouseEventHandlerList
MouseCursorEventHandlerFactory::createReactionResizeRectMoveCursorEventHandlers(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const AffineTransformPresentationModel& transform, const model::RectDouble& slotViewRect,
    unsigned long firstIndex) const {
    MouseEventHandlerList list;
    for (const auto id : EdgeMouseEventHandlerFactory::createOrder()) {
        model::RectDouble knob;
        model::CornerEdge page = id;
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(id, slotViewRect, transform, knob, page);
        // Same knob areas as the resize variant, but with the move cursor. The size is read before
        // the push, so the first handler gets firstIndex itself.
        list.push_back(std::make_shared<MouseCursorEventHandler>(
            cursor, knob, MouseCursorTypeID::SizeAll, firstIndex + list.size()));
    }
    return list;
}

std::shared_ptr<MouseEventHandler>
MouseCursorEventHandlerFactory::createMoveMouseCursorEventHandlers(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const AffineTransformPresentationModel&, const model::RectDouble& slotViewRect,
    unsigned long index) const {
    return std::make_shared<MouseCursorEventHandler>(cursor, slotViewRect,
                                                     MouseCursorTypeID::SizeAll, index);
}

} // namespace qmk::view_model
