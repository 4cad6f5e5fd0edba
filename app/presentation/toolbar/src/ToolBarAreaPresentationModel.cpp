#include "qmk/presentation/toolbar/ToolBarAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ToolBarAreaPresentationModel>
ToolBarAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<ToolBarAreaPresentationModel, ToolBarAreaPresentationModelBase>(
        parent);
}

} // namespace qmk::view_model
