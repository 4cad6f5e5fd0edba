// The use-case services a mouse handler asks for one call, each made anew
// from the main mediator's service container; none while the container or a
// model the service needs is missing.
#pragma once

#include <memory>
#include <optional>

namespace qmk::model {
class MainMediator;
class Point;
class PointDouble;
} // namespace qmk::model

namespace qmk::service {
class LayoutUpdateService;
}

namespace qmk::application_service {
class PreviewOperationService;
}

namespace qmk::view_model {

class AffineTransformPresentationModel;

class MouseHandlerServices {
public:
    static std::unique_ptr<service::LayoutUpdateService>
    layoutUpdate(const model::MainMediator& mediator);
    static std::unique_ptr<application_service::PreviewOperationService>
    previewOperation(const model::MainMediator& mediator);
    // The drawn rubber band's corners, as one model operation each.
    static void setDragStartPoint(model::MainMediator& mediator, const model::PointDouble& point);
    static void setDragCurrentPoint(model::MainMediator& mediator, const model::PointDouble& point);

    // What the slot handlers share: a press makes the slot current and
    // starts one dragged gesture, a release ends it; the drag's offset from
    // the press in the page's units, none while it has not moved.
    static void beginSlotDrag(const model::MainMediator& mediator, unsigned long slotIndex);
    static void endSlotDrag(const model::MainMediator& mediator);
    static std::optional<model::Point> dragOffset(const AffineTransformPresentationModel& transform,
                                                  const model::PointDouble& point,
                                                  const model::PointDouble& press);
    static void setMultiSlotSelectMode(const model::MainMediator* mediator, bool on);
    static void setSkipRemoveSameSlot(const model::MainMediator* mediator, bool skip);
    static bool isSelectedSlot(const model::MainMediator* mediator, unsigned long slotIndex);
};

} // namespace qmk::view_model
