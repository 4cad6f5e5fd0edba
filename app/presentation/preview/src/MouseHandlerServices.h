// The use-case services a mouse handler asks for one call, each made anew
// from the main mediator's service container; none while the container or a
// model the service needs is missing.
#pragma once

#include <memory>

namespace qmk::model {
class MainMediator;
class PointDouble;
} // namespace qmk::model

namespace qmk::service {
class LayoutUpdateService;
}

namespace qmk::application_service {
class PreviewOperationService;
}

namespace qmk::view_model {

class MouseHandlerServices {
public:
    static std::unique_ptr<service::LayoutUpdateService>
    layoutUpdate(const model::MainMediator& mediator);
    static std::unique_ptr<application_service::PreviewOperationService>
    previewOperation(const model::MainMediator& mediator);
    // The drawn rubber band's corners, as one model operation each.
    static void setDragStartPoint(model::MainMediator& mediator, const model::PointDouble& point);
    static void setDragCurrentPoint(model::MainMediator& mediator, const model::PointDouble& point);
};

} // namespace qmk::view_model
