#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModel.h"

namespace qmk::view_model {

std::shared_ptr<GWFrameSideEffectInfoPresentationModel>
GWFrameSideEffectInfoPresentationModel::create() {
    return qmk::createInstance<GWFrameSideEffectInfoPresentationModel,
                               GWFrameSideEffectInfoPresentationModelBase>();
}

} // namespace qmk::view_model
