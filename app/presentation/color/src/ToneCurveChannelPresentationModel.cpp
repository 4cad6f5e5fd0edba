#include "qmk/presentation/color/ToneCurveChannelPresentationModel.h"

namespace qmk::view_model {

QMK_PM_DEFINE_CALLBACKS(ToneCurveChannelPresentationModel)
QMK_PM_DEFINE_MODEL(ToneCurveChannelPresentationModel, ToneCurveChannelPresentationModel,
                    model::ToneCurve)

std::shared_ptr<ToneCurveChannelPresentationModel> ToneCurveChannelPresentationModel::create() {
    return qmk::createInstance<ToneCurveChannelPresentationModel>();
}

} // namespace qmk::view_model
