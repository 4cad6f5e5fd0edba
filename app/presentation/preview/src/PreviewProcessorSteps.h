// The answer of a preview that has nobody to hand a drag to: no effect.
#pragma once

#include <memory>

namespace qmk::view_model {

class DragEventDataPresentationModel;

class PreviewRefusedDrag {
public:
    // Sets the drag's Effects to none; nothing for no drag.
    static void refuse(const std::shared_ptr<DragEventDataPresentationModel>& event);
};

} // namespace qmk::view_model
