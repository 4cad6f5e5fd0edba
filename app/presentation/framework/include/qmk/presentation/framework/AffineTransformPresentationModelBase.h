// The generated part of the affine transform presentation model: the four
// matrix elements, the two offsets and the quarter-turn type, stored here
// and followed by the user interface. It follows no model.
#pragma once

#include "qmk/common/AffineTransformRotateType.h"
#include "qmk/presentation/framework/PresentationProperty.h"

namespace qmk::view_model {

class AffineTransformPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(AffineTransformPresentationModelBase, "AffineTransformPresentationModel")
    QMK_PM_PROPERTY(double, M11, 1.0)
    QMK_PM_FROM_VIEW_MODEL(M11)
    QMK_PM_PROPERTY(double, M12, 0.0)
    QMK_PM_FROM_VIEW_MODEL(M12)
    QMK_PM_PROPERTY(double, M21, 0.0)
    QMK_PM_FROM_VIEW_MODEL(M21)
    QMK_PM_PROPERTY(double, M22, 1.0)
    QMK_PM_FROM_VIEW_MODEL(M22)
    QMK_PM_PROPERTY(double, OffsetX, 0.0)
    QMK_PM_FROM_VIEW_MODEL(OffsetX)
    QMK_PM_PROPERTY(double, OffsetY, 0.0)
    QMK_PM_FROM_VIEW_MODEL(OffsetY)
    QMK_PM_PROPERTY(common::AffineTransformRotateType, Rotate,
                    common::AffineTransformRotateType::Rotate0)
};

} // namespace qmk::view_model
