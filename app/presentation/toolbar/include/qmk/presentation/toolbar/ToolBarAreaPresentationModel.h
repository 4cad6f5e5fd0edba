// The tool bar of the main window.
#pragma once

#include "qmk/presentation/toolbar/ToolBarAreaPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class ToolBarAreaPresentationModel : public ToolBarAreaPresentationModelBase {
public:
    using ToolBarAreaPresentationModelBase::ToolBarAreaPresentationModelBase;

    // The parent is the main window.
    static std::shared_ptr<ToolBarAreaPresentationModel> create(VisualPresentationModel* parent);
};

} // namespace qmk::view_model
