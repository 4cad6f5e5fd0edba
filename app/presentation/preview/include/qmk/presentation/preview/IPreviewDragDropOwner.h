// Where the preview hands the drags that pass over it: the main window,
// which decides what a drag of files or thumbnails may do and places what is
// dropped. The main window implements it; the preview holds it weakly.
#pragma once

#include <memory>

namespace qmk::view_model {

class DragEventDataPresentationModel;

class IPreviewDragDropOwner {
public:
    virtual ~IPreviewDragDropOwner() = default;

    // Writes the effect the drag would have into its Effects.
    virtual void
    previewDraggingOver(const std::shared_ptr<DragEventDataPresentationModel>& data) = 0;
    // Places what is dropped; writes the effect it had into its Effects.
    virtual void previewAcceptDrop(const std::shared_ptr<DragEventDataPresentationModel>& data) = 0;
};

} // namespace qmk::view_model
