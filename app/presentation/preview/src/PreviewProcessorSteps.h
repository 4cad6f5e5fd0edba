// The steps the preview processors share: a press handed to the handler the
// press chose, the release of the handler being dragged, and a drag handed
// to the window (or refused when there is none), and the gallery-wrap
// floating menus' rotation of the frame set's image.
#pragma once

#include "qmk/common/InputEventData.h"
#include "qmk/vocabulary/LayoutDefinitions.h"

#include <memory>

namespace qmk::model {
class MainMediator;
} // namespace qmk::model

namespace qmk::view_model {

class DragEventDataPresentationModel;
class IPreviewAccessor;
class IPreviewModifier;
class MouseEventHandler;

class PreviewProcessorSteps {
public:
    // Sets the drag's Effects to none; nothing for no drag.
    static void refuse(const std::shared_ptr<DragEventDataPresentationModel>& event);
    // The drag handed to the preview's window, refused without one.
    static void handDraggingOver(const IPreviewAccessor& accessor,
                                 const std::shared_ptr<DragEventDataPresentationModel>& event);
    static void handDrop(const IPreviewAccessor& accessor,
                         const std::shared_ptr<DragEventDataPresentationModel>& event);
    // A double click presses the handler only when it takes the point; a
    // single press always does and makes the handler the drag target.
    static void press(const std::shared_ptr<MouseEventHandler>& handler,
                      const model::MouseEventData& event, IPreviewModifier& modifier);
    // The drag target released at the event's point (its press point
    // without one); false when nothing is being dragged.
    static bool releaseDragTarget(const IPreviewAccessor& accessor,
                                  const std::shared_ptr<model::MouseEventData>& event);
    // Turns the gallery wrap's current image and draws the contents again;
    // nothing without a mediator or its services.
    static void rotateGalleryWrapImage(model::MainMediator* mediator,
                                       model::RotateOperation operation);
};

} // namespace qmk::view_model
