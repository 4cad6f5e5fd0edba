// The standard transform from model coordinates to points.
#pragma once

#include "qmk/common/AffineTransform.h"

#include <memory>

namespace qmk::model {

class AffineTransformFactory {
public:
    // Hundredths of a millimetre to points of 1/72 inch (2540 maps to 72).
    static std::shared_ptr<common::AffineTransform> create100mmToGunitConvertUnit();
};

} // namespace qmk::model
