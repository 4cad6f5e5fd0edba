/*
 * Holds the wrapped seed, which must not be null, by shared ownership.
 */
#include "LayoutSeedDecorator.h"

namespace qmk::model {

LayoutSeedDecorator::LayoutSeedDecorator(std::shared_ptr<LayoutSeed> seed, bool isRotate90Angle)
    : seed_(std::move(seed))
    , isRotate90Angle_(isRotate90Angle) {}

} // namespace qmk::model
