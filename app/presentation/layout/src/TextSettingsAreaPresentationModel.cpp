#include "qmk/presentation/layout/TextSettingsAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<TextSettingsAreaPresentationModel>
TextSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<TextSettingsAreaPresentationModel,
                               TextSettingsAreaPresentationModelBase>(parent);
}

} // namespace qmk::view_model
