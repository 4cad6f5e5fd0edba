/*
 * Builds the ordered list of hover handlers that set the mouse cursor over the trim overlay. They
 * are appended from the resize knobs to the guide handles, if asked for, then the whole trim
 * rectangle and last the drawing area with the plain arrow. Each handler receives its own place in
 * the list as index, so the helpers that add several take the current list length as their start.
 * The guide callback goes into all of them, with position None for those that are not guide
 * handles.
 */
#include "qmk/presentation/imageedit/TrimMouseMoveEventHandlerFactory.h"

#include "qmk/presentation/imageedit/TrimDrawFactory.h"
#include "qmk/presentation/imageedit/TrimMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"

namespace qmk::view_model {

namespace {

// The index of a knob handler follows from its row in the table below, so moving a row also moves
// its handler.
struct TrimHoverKnob {
    model::CornerEdge cornerEdge;
    MouseCursorTypeID cursor;
};

// The hover order of the knobs, with their cursors.
constexpr TrimHoverKnob kTrimHoverKnobs[] = {
    {model::CornerEdge::BottomRight, MouseCursorTypeID::SizeNWSE},
    {model::CornerEdge::Right, MouseCursorTypeID::SizeWE},
    {model::CornerEdge::Bottom, MouseCursorTypeID::SizeNS},
    {model::CornerEdge::BottomLeft, MouseCursorTypeID::SizeNESW},
    {model::CornerEdge::TopRight, MouseCursorTypeID::SizeNESW},
    {model::CornerEdge::Left, MouseCursorTypeID::SizeWE},
    {model::CornerEdge::Top, MouseCursorTypeID::SizeNS},
    {model::CornerEdge::TopLeft, MouseCursorTypeID::SizeNWSE},
};

} // namespace

// Without a trim rectangle or transform, or with a trim width or height of 0, the list holds one
// handler: the arrow, at index 0. With a trim and no guide it holds ten: knobs 0 to 7, move 8,
// arrow 9.
MouseEventHandlerList TrimMouseMoveEventHandlerFactory::createMouseEventHandler(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const std::shared_ptr<RectDoublePresentationModel>& trimRect,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea, bool isGuide,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const GuideCallback& callback) const {
    MouseEventHandlerList handlers;
    if (trimRect && transform && trimRect->getWidth() != 0.0 && trimRect->getHeight() != 0.0) {
        const model::RectDouble trim =
            TrimMouseEventHandlerFactory::trimRectInView(trimRect, transform);
        handlers = createResizeMouseCursorEventHandlers(cursor, *transform, trim, 0, callback);
        if (isGuide) {
            // The range expression is evaluated once, before the loop, so the start index stays 8
            // although the loop makes the list longer.
            for (auto& handler :
                 createGuideRectMouseCursorEventHandler(trim, cursor, callback, handlers.size())) {
                handlers.push_back(std::move(handler));
            }
        }
        handlers.push_back(
            createMoveMouseCursorEventHandlers(cursor, trim, handlers.size(), callback));
    }
    // A missing drawing area becomes a default rectangle, so the arrow handler is still appended
    // and the list is never empty.
    const model::RectDouble area = drawArea ? *drawArea->toRectDouble() : model::RectDouble();
    handlers.push_back(createInitMouseCursorEventHandler(cursor, area, handlers.size(), callback));
    return handlers;
}

MouseEventHandlerList TrimMouseMoveEventHandlerFactory::createResizeMouseCursorEventHandlers(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const AffineTransformPresentationModel& transform, const model::RectDouble& trim,
    unsigned long first, const GuideCallback& callback) const {
    MouseEventHandlerList handlers;
    unsigned long index = first;
    for (const TrimHoverKnob& knob : kTrimHoverKnobs) {
        model::RectDouble rect;
        // The call needs a place to write a corner or edge. The cursor comes from the table row,
        // so the value written here is dropped.
        model::CornerEdge unused = knob.cornerEdge;
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(knob.cornerEdge, trim, transform, rect,
                                                           unused);
        handlers.push_back(std::make_shared<TrimMouseCursorEventHandler>(
            model::GuidePosition::None, callback, cursor, rect, knob.cursor, index++));
    }
    return handlers;
}

MouseEventHandlerList TrimMouseMoveEventHandlerFactory::createGuideRectMouseCursorEventHandler(
    const model::RectDouble& trim, const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const GuideCallback& callback, unsigned long first) const {
    MouseEventHandlerList handlers;
    unsigned long index = first;
    // Hovering needs the positions and rectangles but no current handle, hence None. drawTrimRect
    // gets its visible handles from the same function, so a change to their geometry affects
    // drawing and hovering alike.
    for (const auto& [position, handle] :
         TrimDrawFactory::createGuideRect(trim, model::GuidePosition::None)) {
        handlers.push_back(std::make_shared<TrimMouseCursorEventHandler>(
            position, callback, cursor, *handle->getDstRect_gunit()->toRectDouble(),
            MouseCursorTypeID::Hand, index++));
    }
    return handlers;
}

std::shared_ptr<MouseEventHandler>
TrimMouseMoveEventHandlerFactory::createMoveMouseCursorEventHandlers(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor, const model::RectDouble& rect,
    unsigned long index, const GuideCallback& callback) const {
    return std::make_shared<TrimMouseCursorEventHandler>(
        model::GuidePosition::None, callback, cursor, rect, MouseCursorTypeID::SizeAll, index);
}

std::shared_ptr<MouseEventHandler>
TrimMouseMoveEventHandlerFactory::createInitMouseCursorEventHandler(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor, const model::RectDouble& drawArea,
    unsigned long index, const GuideCallback& callback) const {
    return std::make_shared<TrimMouseCursorEventHandler>(
        model::GuidePosition::None, callback, cursor, drawArea, MouseCursorTypeID::Arrow, index);
}

} // namespace qmk::view_model
