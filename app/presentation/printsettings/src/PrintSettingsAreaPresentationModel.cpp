#include "qmk/presentation/printsettings/PrintSettingsAreaPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<PrintSettingsAreaPresentationModel>
PrintSettingsAreaPresentationModel::create(VisualPresentationModel* parent) {
    return qmk::createInstance<PrintSettingsAreaPresentationModel,
                               PrintSettingsAreaPresentationModelBase>(parent);
}

} // namespace qmk::view_model
