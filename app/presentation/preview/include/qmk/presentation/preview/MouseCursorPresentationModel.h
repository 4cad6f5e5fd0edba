// The cursor model a preview, the main window and the edit windows each own.
#pragma once

#include "qmk/presentation/preview/MouseCursorPresentationModelBase.h"
#include "qmk/presentation/preview/PreviewPropertyIds.h"

#include <memory>

namespace qmk::view_model {

class MouseCursorPresentationModel : public MouseCursorPresentationModelBase {
public:
    // Initialized, cursor None.
    static std::shared_ptr<MouseCursorPresentationModel> create();
    void initialize() override {}
    void updateMouseCursorType(MouseCursorTypeID type) { setMouseCursorType(type); }
};

} // namespace qmk::view_model
