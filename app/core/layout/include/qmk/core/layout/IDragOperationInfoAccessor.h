// How the preview reads the drag points.
#pragma once

#include "qmk/common/PointDouble.h"

namespace qmk::model {

class IDragOperationInfoAccessor {
public:
    virtual ~IDragOperationInfoAccessor() = default;
    virtual PointDouble getDragOperationStartPoint() const = 0;
    virtual PointDouble getDragOperationCurrentPoint() const = 0;
};

} // namespace qmk::model
