// Builds, for one press in the page preview, the ordered list of candidate
// handlers and hands back the first whose hit area accepts the press; the
// list order is the priority. The double-click and right-press lists are the
// same for every page layout; the left-press list belongs to the variant.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/presentation/preview/MouseEventHandler.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <functional>
#include <memory>

namespace qmk::model {
class ILayoutAccessor;
class ILayoutCategoryAccessor;
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class AffineTransformPresentationModel;
class IMenuDisplayDelegate;
class RectDoublePresentationModel;

class MouseEventHandlerFactory {
public:
    virtual ~MouseEventHandlerFactory();

    // The no-edge variant for true, the edge variant for false.
    static std::unique_ptr<MouseEventHandlerFactory> createFactory(bool noEdge);

    // The handler of this press, or none.
    std::shared_ptr<MouseEventHandler> createMouseEventHandler(
        const model::MouseEventData& event, const std::shared_ptr<model::MainMediator>& mediator,
        const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
        const std::shared_ptr<RectDoublePresentationModel>& drawArea,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin,
        const std::function<void()>& doubleClickAction) const;

    MouseEventHandlerList
    createDoubleMouseClickEventHandler(const model::ILayoutAccessor& layout,
                                       const AffineTransformPresentationModel& transform,
                                       const std::function<void()>& doubleClickAction) const;
    MouseEventHandlerList
    createRightMouseEventHandler(const std::shared_ptr<model::MainMediator>& mediator,
                                 const model::ILayoutAccessor& layout,
                                 const AffineTransformPresentationModel& transform,
                                 const std::shared_ptr<IMenuDisplayDelegate>& menu) const;

    // Where a press counts as a press on the slot, from the paper's and the
    // slot's view rectangles.
    virtual model::RectDouble getImageSlotInteractionRect(const model::RectDouble& paper,
                                                          const model::RectDouble& slot) const = 0;
    virtual MouseEventHandlerList createLeftMouseEventHandler(
        const std::shared_ptr<model::MainMediator>& mediator, const model::ILayoutAccessor& layout,
        const model::ILayoutCategoryAccessor& category,
        const std::shared_ptr<RectDoublePresentationModel>& drawArea,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const = 0;
    // The first candidate of createLeftMouseEventHandler's list that takes
    // the point, or none: the very handler the list would give, with its
    // place in the list as its identifier. A variant that can tell the
    // winner without the others builds it alone; by default the list is
    // built and walked.
    virtual std::shared_ptr<MouseEventHandler> findLeftMouseEventHandler(
        const model::PointDouble& point, const std::shared_ptr<model::MainMediator>& mediator,
        const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
        const std::shared_ptr<RectDoublePresentationModel>& drawArea,
        const std::shared_ptr<AffineTransformPresentationModel>& transform,
        const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner resizeOrigin) const;

protected:
    // False when the slot lies wholly off the paper and the variant clips
    // slots to the paper: such a slot, which the user cannot see, gets no
    // candidate. Rectangles that only touch still meet.
    bool reactsOnPaper(const model::RectDouble& paper, const model::RectDouble& slot) const;
};

} // namespace qmk::view_model
