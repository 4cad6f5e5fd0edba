// The presentation model of one way of entering the current slot (position and size, or margins):
// its id and name, mirrored only.
// Obtained only through convert: one per live model item.
#pragma once

// The base is generated from PositionTypePresentationModel.pm.
#include "qmk/presentation/layout/PositionTypePresentationModelBase.h"

#include <memory>

namespace qmk::view_model {

class PositionTypePresentationModel : public PositionTypePresentationModelBase {
public:
    static std::shared_ptr<PositionTypePresentationModel> create();
};

} // namespace qmk::view_model
