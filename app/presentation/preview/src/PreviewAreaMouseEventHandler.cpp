#include "qmk/presentation/preview/PreviewAreaMouseEventHandler.h"

#include "MouseHandlerServices.h"

#include "qmk/core/document/DocumentDoor.h"
#include "qmk/core/layout/LayoutUpdateService.h"
#include "qmk/layout/Layout.h"
#include "qmk/presentation/framework/AffineTransformPresentationModel.h"

#include <algorithm>
#include <utility>

namespace qmk::view_model {

namespace {
bool bandListHolds(const std::vector<size_t>& list, size_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

PreviewAreaMouseEventHandler::PreviewAreaMouseEventHandler(
    const std::shared_ptr<model::MainMediator>& mediator,
    std::shared_ptr<AffineTransformPresentationModel> transform, const model::RectDouble& rect,
    unsigned long index)
    : MouseEventHandler(rect, index)
    , mediator_(mediator)
    , transform_(std::move(transform)) {}

void PreviewAreaMouseEventHandler::doMouseDown(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    const auto layout = mediator ? door::layout(*mediator) : nullptr;
    const auto update = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr;
    if (!layout || !update) {
        return;
    }
    update->setIsAreaSelectMode(true);
    const model::ILayoutAccessor& accessor = *layout;
    pressSelection_ = accessor.currentLayoutImageSlotIndexes();
    pressMultiple_ = accessor.isSelectMultiCurrentImageSlot();
    setPressPoint(point);
    MouseHandlerServices::setDragStartPoint(*mediator, point);
}

void PreviewAreaMouseEventHandler::doMouseDrag(const model::PointDouble& point) {
    const auto mediator = mediator_.lock();
    const auto layout = mediator ? door::layout(*mediator) : nullptr;
    const auto update = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr;
    if (!layout || !update) {
        return;
    }
    const model::ILayoutAccessor& accessor = *layout;
    const model::PointDouble& press = pressPoint();
    const bool moved = point.getX() != press.getX() || point.getY() != press.getY();
    if (!pressMultiple_ && !accessor.isSelectMultiCurrentImageSlot() && moved) {
        update->removeImageSlotInfoAll();
        setIsMultiImageSlotSelectMode(true);
    }
    const double top = std::min(press.getY(), point.getY());
    const double bottom = std::max(press.getY(), point.getY());
    const double left = std::min(press.getX(), point.getX());
    const double right = std::max(press.getX(), point.getX());

    std::vector<size_t> hits;
    const size_t count = accessor.getCurrentImageSlots().size();
    for (size_t i = 0; i < count; ++i) {
        const auto rect100 = accessor.imageSlotRectAtIndex_100mm(i);
        if (!rect100) {
            continue;
        }
        const model::RectDouble slot = transform_->convertRect(*rect100);
        // Overlap with a positive area: touching edges do not count.
        const bool hit = slot.getTop() + slot.getHeight() > top && bottom > slot.getTop() &&
                         right > slot.getLeft() && slot.getLeft() + slot.getWidth() > left;
        if (hit && !(pressMultiple_ && bandListHolds(pressSelection_, i))) {
            hits.push_back(i);
        }
    }
    if (hits != bandSelection_) {
        std::vector<size_t> added;
        for (size_t i : hits) {
            if (!bandListHolds(bandSelection_, i)) {
                added.push_back(i);
            }
        }
        if (!added.empty()) {
            update->setCurrentImageSlotInfoAtIndexes(added);
        }
        std::vector<size_t> removed;
        for (size_t i : bandSelection_) {
            if (!bandListHolds(hits, i)) {
                removed.push_back(i);
            }
        }
        if (!removed.empty()) {
            update->removeImageSlotInfoAtIndexes(removed);
        }
        bandSelection_ = std::move(hits);
        if (!accessor.isSelectMultiCurrentImageSlot()) {
            setIsMultiImageSlotSelectMode(true);
        }
    }
    MouseHandlerServices::setDragCurrentPoint(*mediator, point);
}

void PreviewAreaMouseEventHandler::doMouseUp(const model::PointDouble&) {
    const auto mediator = mediator_.lock();
    const auto layout = mediator ? door::layout(*mediator) : nullptr;
    const auto update = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr;
    if (!layout || !update) {
        return;
    }
    const model::ILayoutAccessor& accessor = *layout;
    if (!pressMultiple_) {
        if (bandSelection_.empty()) {
            if (pressSelection_.size() <= 1) {
                setIsMultiImageSlotSelectMode(false);
            }
            for (size_t i : pressSelection_) {
                update->setCurrentImageSlotInfoAtIndex(i);
            }
        }
        if (accessor.currentLayoutImageSlotIndexes().size() <= 1 &&
            accessor.isSelectMultiCurrentImageSlot()) {
            setIsMultiImageSlotSelectMode(false);
        }
    }
    pressSelection_.clear();
    bandSelection_.clear();
    MouseHandlerServices::setDragStartPoint(*mediator, model::PointDouble(0.0, 0.0));
    MouseHandlerServices::setDragCurrentPoint(*mediator, model::PointDouble(0.0, 0.0));
    update->setIsAreaSelectMode(false);
}

void PreviewAreaMouseEventHandler::setIsMultiImageSlotSelectMode(bool on) {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->setIsMultiImageSlotSelectMode(on);
    }
}

void PreviewAreaMouseEventHandler::deSelectAllSlot() {
    const auto mediator = mediator_.lock();
    if (const auto layout = mediator ? MouseHandlerServices::layoutUpdate(*mediator) : nullptr) {
        layout->deselectAllImageSlotInCurrentPage();
    }
}

} // namespace qmk::view_model
