#include "PreviewRefusedDrag.h"

// Only the payload's inline generated part is used: the preview needs
// nothing of the tool bar's library.
#include "qmk/presentation/toolbar/DragEventDataPresentationModel.h"

namespace qmk::view_model {

void PreviewRefusedDrag::refuse(const std::shared_ptr<DragEventDataPresentationModel>& event) {
    if (event) {
        event->setEffects(kDragDropEffectsNone);
    }
}

} // namespace qmk::view_model
