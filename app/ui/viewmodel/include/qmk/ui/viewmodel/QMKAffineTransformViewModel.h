// An affine transform as the drawing views use it: the preview's map from
// page to view coordinates, the floating menu's placement, the edit windows'
// own transforms. A point (x, y) maps to (m11 x + m21 y + offsetX,
// m12 x + m22 y + offsetY).
#pragma once

#include "qmk/common/AffineTransform.h"
#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/common/AffineUtils.h"
#include "qmk/common/PointValue.h"
#include "qmk/common/RectValue.h"
#include "qmk/common/SizeValue.h"
#include "qmk/ui/viewmodel/QMKAffineTransformViewModelBase.h"

namespace qmk::ui {

class QMKAffineTransformViewModel : public QMKAffineTransformViewModelBase {
public:
    // A new transform of the six keys as they are now, for the platform's
    // transform (MQTAffineTransform::transformWithViewModel); the quarter
    // turn is not part of it (it reads Rotate0).
    common::AffineTransform toNSAffineTransform() const;
    // The value of rotate.
    common::AffineTransformRotateType rotateType() const;

    // The rectangle mapped by the six keys: the mapped corner that the quarter
    // turn names becomes the origin, and the size is never negative.
    common::RectValue<double> convertRect(const common::RectValue<double>& rect) const;
    common::RectValue<double> convertRect(const common::PointValue<double>& origin,
                                          const common::SizeValue<double>& size) const;
    common::RectValue<double> convertRect(double x, double y, double width, double height) const;
};

} // namespace qmk::ui
