#include "qmk/presentation/preview/NoEdgeMouseEventHandlerFactory.h"

#include "qmk/layout/ILayoutAccessor.h"
#include "qmk/layout/ILayoutCategoryAccessor.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"
#include "qmk/presentation/framework/RectDoublePresentationModel.h"
#include "qmk/presentation/preview/MoveFocusSlotMouseEventHandler.h"
#include "qmk/presentation/preview/PreviewAreaMouseEventHandler.h"

namespace qmk::view_model {

model::RectDouble
NoEdgeMouseEventHandlerFactory::getImageSlotInteractionRect(const model::RectDouble& paper,
                                                            const model::RectDouble& slot) const {
    return paper.getIntersectionRect(slot);
}

MouseEventHandlerList NoEdgeMouseEventHandlerFactory::createLeftMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator, const model::ILayoutAccessor& layout,
    const model::ILayoutCategoryAccessor& category,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner) const {
    const auto rects = layout.currentLayoutPageImageSlotRects_100mm();
    MouseEventHandlerList list;
    if (rects.empty()) {
        return list;
    }
    const model::RectDouble paper = transform->convertRect(layout.paperRect_100mm());
    for (size_t n = rects.size(); n-- > 0;) {
        const model::RectDouble slot = transform->convertRect(rects[n]);
        if (!reactsOnPaper(paper, slot)) {
            continue;
        }
        list.push_back(std::make_shared<MoveFocusSlotMouseEventHandler>(
            mediator, menu, getImageSlotInteractionRect(paper, slot), list.size(), n));
    }
    const auto type = category.getCurrentLayoutCategoryTypeID();
    if ((type == model::kCategoryArrange || type == model::kCategoryNesting) && drawArea) {
        list.push_back(createPreviewAreaMouseEventHandler(list.size(), mediator, transform,
                                                          *drawArea->toRectDouble()));
    }
    return list;
}

std::shared_ptr<MouseEventHandler> NoEdgeMouseEventHandlerFactory::findLeftMouseEventHandler(
    const model::PointDouble& point, const std::shared_ptr<model::MainMediator>& mediator,
    const model::ILayoutAccessor& layout, const model::ILayoutCategoryAccessor& category,
    const std::shared_ptr<RectDoublePresentationModel>& drawArea,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const std::shared_ptr<IMenuDisplayDelegate>& menu, model::Corner) const {
    const auto rects = layout.currentLayoutPageImageSlotRects_100mm();
    if (rects.empty()) {
        return nullptr;
    }
    const model::RectDouble paper = transform->convertRect(layout.paperRect_100mm());
    // The identifier the list gives the hit area looked at.
    unsigned long index = 0;
    for (size_t n = rects.size(); n-- > 0;) {
        const model::RectDouble slot = transform->convertRect(rects[n]);
        if (!reactsOnPaper(paper, slot)) {
            continue;
        }
        const model::RectDouble area = getImageSlotInteractionRect(paper, slot);
        if (MouseEventHandler::hitAreaTakes(area, point)) {
            return std::make_shared<MoveFocusSlotMouseEventHandler>(mediator, menu, area, index, n);
        }
        ++index;
    }
    const auto type = category.getCurrentLayoutCategoryTypeID();
    if ((type == model::kCategoryArrange || type == model::kCategoryNesting) && drawArea) {
        const model::RectDouble area = *drawArea->toRectDouble();
        if (MouseEventHandler::hitAreaTakes(area, point)) {
            return createPreviewAreaMouseEventHandler(index, mediator, transform, area);
        }
    }
    return nullptr;
}

std::shared_ptr<MouseEventHandler>
NoEdgeMouseEventHandlerFactory::createPreviewAreaMouseEventHandler(
    unsigned long index, const std::shared_ptr<model::MainMediator>& mediator,
    const std::shared_ptr<AffineTransformPresentationModel>& transform,
    const model::RectDouble& area) const {
    return std::make_shared<PreviewAreaMouseEventHandler>(mediator, transform, area, index);
}

} // namespace qmk::view_model
