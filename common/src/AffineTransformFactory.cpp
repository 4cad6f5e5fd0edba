// The model-to-points transform.
#include "qmk/common/AffineTransformFactory.h"

namespace qmk::model {

// Returns a new unrotated transform scaled by 72/2540 on both axes, so a model length of 2540
// becomes 72 points.
std::shared_ptr<common::AffineTransform> AffineTransformFactory::create100mmToGunitConvertUnit() {
    auto transform = std::make_shared<common::AffineTransform>(
        1.0, 0.0, 0.0, 1.0, 0.0, 0.0, common::AffineTransformRotateType::Rotate0);
    transform->scale(72.0 / 2540.0, 72.0 / 2540.0, true);
    return transform;
}

} // namespace qmk::model
