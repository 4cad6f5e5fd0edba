#include "qmk/presentation/gallerywrap/GWFrameSettingsAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<GWFrameSettingsAreaPresentationModel>
GWFrameSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<GWFrameSettingsAreaPresentationModel,
                               GWFrameSettingsAreaPresentationModelBase>(parent);
}

} // namespace qmk::view_model
