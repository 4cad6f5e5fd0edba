#include "qmk/presentation/layout/LayoutSettingsAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<LayoutSettingsAreaPresentationModel>
LayoutSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<LayoutSettingsAreaPresentationModel,
                               LayoutSettingsAreaPresentationModelBase>(parent);
}

} // namespace qmk::view_model
