/*
 * Turns a mouse press into the handler that will serve it. The button and click count choose which
 * candidate list is built, and the first candidate that accepts the point wins. Lists run from the
 * last slot to the first, so the later of two overlapping slots takes the press. Candidates are
 * built anew for each press from the current layout, and only the chosen one outlives the call.
 * Derived factories, picked by createFactory, supply the left-button candidates.
 */
#include "qmk/presentation/preview/MouseEventHandlerFactory.h"

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/preview/DelegateExecuteMouseEventHandler.h"
#include "qmk/presentation/preview/EdgeMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/IMenuDisplayDelegate.h"
#include "qmk/presentation/preview/NoEdgeMouseEventHandlerFactory.h"
#include "qmk/presentation/preview/RightClickMouseEventHandler.h"

namespace qmk::view_model {

namespace {

// List order is the priority order. Returns null when no candidate accepts the point, so callers
// must be ready for no handler at all.
std::shared_ptr<MouseEventHandler> firstTaker(const MouseEventHandlerList& candidates,
                                              const model::PointDouble& point) {
    for (const auto& candidate : candidates) {
        if (candidate->isEnableMouseDown(point)) {
            return candidate;
        }
    }
    return nullptr;
}

} // namespace

MouseEventHandlerFactory::~MouseEventHandlerFactory() = default;

std::unique_ptr<MouseEventHandlerFactory> MouseEventHandlerFactory::createFactory(bool noEdge) {
    if (noEdge) {
        return std::make_unique<NoEdgeMouseEventHandlerFactory>();
    }
    return std::make_unique<EdgeMouseEventHandlerFactory>();
}

std::shared_ptr<MouseEventHandler> MouseEventHandlerFactory::createMouseEventHandler(
    const model::MouseEventData& event, const std::shared_ptr<model::MainMediator>& mediator,
    const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin,
    const std::function<void()>& doubleClickAction) const {
    const auto& position = event.getPosition();
    // An event without a position cannot be matched to any area.
    if (!position) {
        return nullptr;
    }
    // Only a count of exactly 2 is a double click; a third quick click is handled as an ordinary
    // left press again.
    if (event.getIsLeftButtonPressed() && event.getClickCount() != 2) {
        return findLeftMouseEventHandler(*position, mediator, layout, category, drawArea, transform,
                                         menu, resizeOrigin);
    }
    // Anything without the left button pressed takes the right-click path; the right button itself
    // is not checked here.
    const MouseEventHandlerList candidates =
        event.getIsLeftButtonPressed()
            ? createDoubleMouseClickEventHandler(layout, *transform, doubleClickAction)
            : createRightMouseEventHandler(mediator, layout, *transform, menu);
    return firstTaker(candidates, *position);
}

std::shared_ptr<MouseEventHandler> MouseEventHandlerFactory::findLeftMouseEventHandler(
    const model::PointDouble& point, const std::shared_ptr<model::MainMediator>& mediator,
    const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const {
    // The temporary list lasts until firstTaker has returned its own shared pointer, so the winner
    // survives the list.
    return firstTaker(createLeftMouseEventHandler(mediator, layout, category, drawArea, transform,
                                                  menu, resizeOrigin),
                      point);
}

MouseEventHandlerList MouseEventHandlerFactory::createDoubleMouseClickEventHandler(
    const model::ILayoutAccessor& layout, const AffineTransformPresentationModel& transform,
    const std::function<void()>& doubleClickAction) const {
    const auto rects = layout.currentLayoutPageImageSlotRects_100mm();
    MouseEventHandlerList list;
    list.reserve(rects.size());
    for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
        // Every slot runs the same action, which is not told which slot was hit. The index counts
        // from the end: of 3 slots, the last gets 0.
        list.push_back(std::make_shared<DelegateExecuteMouseEventHandler>(
            doubleClickAction, transform.convertRect(*it), list.size()));
    }
    return list;
}

MouseEventHandlerList MouseEventHandlerFactory::createRightMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator, const model::ILayoutAccessor& layout,
    const AffineTransformPresentationModel& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu) const {
    const auto rects = layout.currentLayoutPageImageSlotRects_100mm();
    const model::RectDouble paper = transform.convertRect(layout.paperRect_100mm());
    MouseEventHandlerList list;
    list.reserve(rects.size() + 1);
    // The test happens before the decrement, so the body sees size-1 down to 0 and an empty page
    // skips the loop despite the unsigned counter.
    for (size_t n = rects.size(); n-- > 0;) {
        const model::RectDouble slot = transform.convertRect(rects[n]);
        if (!reactsOnPaper(paper, slot)) {
            continue;
        }
        // Two numbers travel along: list.size() is the handler's place among the candidates, and n
        // is the slot's index on the page. With 3 slots of which slot 1 is skipped, slot 2 gets
        // place 0 and slot 0 gets place 1.
        list.push_back(std::make_shared<RightClickMouseEventHandler>(
            mediator, menu, true, 0, getImageSlotInteractionRect(paper, slot), list.size(), n));
    }
    // The paper goes last because it would otherwise take clicks meant for the slots on it. Its
    // slot index of 0 is a filler, with the false flag marking that no slot was hit.
    list.push_back(std::make_shared<RightClickMouseEventHandler>(mediator, menu, false, 0, paper,
                                                                 list.size(), 0));
    return list;
}

bool MouseEventHandlerFactory::reactsOnPaper(const model::RectDouble& paper,
                                             const model::RectDouble& slot) const {
    // Touching borders count as meeting: paper from 0 to 100 meets a slot that starts at 100.
    const bool meets = paper.getLeft() <= slot.getRight() && slot.getLeft() <= paper.getRight() &&
                       paper.getTop() <= slot.getBottom() && slot.getTop() <= paper.getBottom();
    // A slot wholly off the paper still reacts if its interaction rectangle comes back unchanged,
    // meaning it was not cut to the paper.
    return meets || getImageSlotInteractionRect(paper, slot) == slot;
}

} // namespace qmk::view_model
