#include "qmk/presentation/printsettings/MediaTypeDataPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(MediaTypeDataPresentationModel)
QMK_PM_DEFINE_MODEL(MediaTypeDataPresentationModel, MediaTypeDataPresentationModel,
                    model::MediaTypeData)

std::shared_ptr<MediaTypeDataPresentationModel> MediaTypeDataPresentationModel::create() {
    return qmk::createInstance<MediaTypeDataPresentationModel>();
}

} // namespace qmk::view_model
