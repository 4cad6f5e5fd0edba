// An integer point (x, y) between a model point and the user interface.
// Without a live model, getModel() makes one from the stored values (the
// caller's pointer owns it).
#pragma once

// The base is generated from PointPresentationModel.pm.
#include "qmk/presentation/framework/PointPresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PointPresentationModel : public PointPresentationModelBase {
public:
    static std::shared_ptr<PointPresentationModel> create();
};

} // namespace qmk::view_model
