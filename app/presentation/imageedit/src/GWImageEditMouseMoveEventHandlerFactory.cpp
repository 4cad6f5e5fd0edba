/*
 * Builds the hover handlers that set the pointer's cursor in the gallery wrap edit window. The
 * list runs from the most specific area to the widest: knobs, the inside of the frame set, then
 * the display area with the arrow. Its order is its priority, because a pointer move goes to the
 * first handler that takes it. The rectangles are fixed when the list is built, so it has to be
 * built again once the frame set or the transform changes.
 */
#include "qmk/presentation/imageedit/GWImageEditMouseMoveEventHandlerFactory.h"

#include "qmk/presentation/preview/MouseCursorEventHandler.h"
#include "qmk/presentation/preview/MouseEventHandlerCalculator.h"

namespace qmk::view_model {

namespace {

// One row of the hover table. Opposite grips share a cursor, as BottomRight and TopLeft both do
// with SizeNWSE.
struct GWImageEditHoverKnob {
    model::CornerEdge cornerEdge;
    MouseCursorTypeID cursor;
};

// The hover order of the knobs, with their cursors.
constexpr GWImageEditHoverKnob kGWImageEditHoverKnobs[] = {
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

MouseEventHandlerList GWImageEditMouseMoveEventHandlerFactory::createMouseEventHandler(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const std::shared_ptr<RectDoublePresentationModel>& editable,
    const std::shared_ptr<RectDoublePresentationModel>& displayArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform) {
    MouseEventHandlerList handlers;
    // Without a rectangle or a transform the knobs and the move area are left out, and the list
    // holds the arrow handler alone, still numbered 9.
    if (editable && transform) {
        const model::RectDouble frameSet = transform->convertRect(*editable->toRectDouble());
        handlers = createResizeMouseCursorEventHandlers(cursor, transform, frameSet, 0);
        handlers.push_back(createMoveMouseCursorEventHandlers(cursor, frameSet, 8));
    }
    // A missing display area becomes a default rectangle, so the arrow handler is present in every
    // list.
    const model::RectDouble area = displayArea ? *displayArea->toRectDouble() : model::RectDouble();
    handlers.push_back(createInitMouseCursorEventHandler(cursor, area, 9));
    return handlers;
}

MouseEventHandlerList GWImageEditMouseMoveEventHandlerFactory::createResizeMouseCursorEventHandlers(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const model::RectDouble& frameSet, unsigned long first) {
    MouseEventHandlerList handlers;
    unsigned long index = first;
    // Kept in a named local because turn may refer to it for the whole loop; it stands in when no
    // transform is given.
    const auto identity = AffineTransformPresentationModel::create();
    const AffineTransformPresentationModel& turn = transform ? *transform : *identity;
    for (const GWImageEditHoverKnob& knob : kGWImageEditHoverKnobs) {
        model::RectDouble rect;
        // Needed only as an argument of the call below. Its value afterwards is not read: the
        // cursor comes from the table row.
        model::CornerEdge unused = knob.cornerEdge;
        MouseEventHandlerCalculator::getCornerEdgeKnobRect(knob.cornerEdge, frameSet, turn, rect,
                                                           unused);
        // The number counts the position in the table, not the CornerEdge value. With first 0 the
        // knobs get 0 to 7, which leaves 8 for moving and 9 for the arrow.
        handlers.push_back(
            std::make_shared<MouseCursorEventHandler>(cursor, rect, knob.cursor, index++));
    }
    return handlers;
}

std::shared_ptr<MouseEventHandler>
GWImageEditMouseMoveEventHandlerFactory::createMoveMouseCursorEventHandlers(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor, const model::RectDouble& rect,
    unsigned long index) {
    return std::make_shared<MouseCursorEventHandler>(cursor, rect, MouseCursorTypeID::SizeAll,
                                                     index);
}

std::shared_ptr<MouseEventHandler>
GWImageEditMouseMoveEventHandlerFactory::createInitMouseCursorEventHandler(
    const std::shared_ptr<MouseCursorPresentationModel>& cursor, const model::RectDouble& rect,
    unsigned long index) {
    return std::make_shared<MouseCursorEventHandler>(cursor, rect, MouseCursorTypeID::Arrow, index);
}

} // namespace qmk::view_model
