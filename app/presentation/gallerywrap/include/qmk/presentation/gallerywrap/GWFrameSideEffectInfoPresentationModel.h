// One side effect of the frame settings area's list: the bound side effect's
// type and localised name.
#pragma once

// The base is generated from GWFrameSideEffectInfoPresentationModel.pm.
#include "qmk/presentation/gallerywrap/GWFrameSideEffectInfoPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class GWFrameSideEffectInfoPresentationModel : public GWFrameSideEffectInfoPresentationModelBase {
public:
    static std::shared_ptr<GWFrameSideEffectInfoPresentationModel> create();
};

} // namespace qmk::view_model
