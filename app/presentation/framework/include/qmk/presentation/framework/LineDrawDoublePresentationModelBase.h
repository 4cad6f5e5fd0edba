// The generated part of a free-standing line in graphic units. Nothing it
// holds is observed.
#pragma once

#include "qmk/presentation/framework/ExcludeAreaInfoPresentationModel.h"
#include "qmk/presentation/framework/PointDoublePresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

// Points, stroke and excluded areas are plain shared pointers, so changing a coordinate inside a
// held point does not notify through this line; set a new object instead. All four pointers start
// empty and a drawer must expect that, while the dash length of 0.0 makes a new line solid.
class LineDrawDoublePresentationModelBase : public ObjectPresentationModel, public model::Observer {
    // The text names the derived class, without the Base suffix.
    QMK_PM_CLASS(LineDrawDoublePresentationModelBase, "LineDrawDoublePresentationModel")
    QMK_PM_PROPERTY(std::shared_ptr<PointDoublePresentationModel>, StartPoint_gunit, )
    QMK_PM_PROPERTY(std::shared_ptr<PointDoublePresentationModel>, EndPoint_gunit, )
    QMK_PM_PROPERTY(double, DashLength_gunit, 0.0)
    QMK_PM_PROPERTY(double, DashSpace_gunit, 0.0)
    QMK_PM_PROPERTY(std::shared_ptr<RgbaColorPresentationModel>, Stroke, )
    QMK_PM_PROPERTY(uint32_t, StrokeThickness, 0)
    QMK_PM_PROPERTY(int32_t, ZIndex, 0)
    QMK_PM_PROPERTY(std::shared_ptr<ExcludeAreaInfoPresentationModel>, ExcludeAreas_gunit, )
};

} // namespace qmk::view_model
