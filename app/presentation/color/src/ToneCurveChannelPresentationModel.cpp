/*
 * Creates tone curve channel models through the shared instance helper, which is given the class
 * together with its base.
 */
#include "qmk/presentation/color/ToneCurveChannelPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<ToneCurveChannelPresentationModel> ToneCurveChannelPresentationModel::create() {
    return qmk::createInstance<ToneCurveChannelPresentationModel,
                               ToneCurveChannelPresentationModelBase>();
}

} // namespace qmk::view_model
