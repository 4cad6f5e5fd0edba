// A double point (x, y) between a model point and the user interface.
// Without a live model, getModel() makes one from the stored values (the
// caller's pointer owns it).
#pragma once

// The base is generated from PointDoublePresentationModel.pm.
#include "qmk/presentation/framework/PointDoublePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PointDoublePresentationModel : public PointDoublePresentationModelBase {
public:
    static std::shared_ptr<PointDoublePresentationModel> create();
    // create(), then setX, setY.
    static std::shared_ptr<PointDoublePresentationModel> create(double x, double y);

    void initialize() override;
};

} // namespace qmk::view_model
