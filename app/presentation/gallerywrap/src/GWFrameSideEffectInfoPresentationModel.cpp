#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(GWFrameSideEffectInfoPresentationModel)
QMK_PM_DEFINE_MODEL(GWFrameSideEffectInfoPresentationModel, GWFrameSideEffectInfoPresentationModel,
                    model::GWFrameSideEffectInfo)

std::shared_ptr<GWFrameSideEffectInfoPresentationModel>
GWFrameSideEffectInfoPresentationModel::create() {
    return qmk::createInstance<GWFrameSideEffectInfoPresentationModel>();
}

} // namespace qmk::view_model
