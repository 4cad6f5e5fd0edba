// An editing-aid line in view points, read-only: its ends, dashes (a length of
// 0 or less draws it solid), colour, width, stacking order and the areas in
// which it is not drawn.
#pragma once

#include "qmk/common/RectValue.h"
#include "qmk/presentation/framework/LineDrawDoublePresentationModelBase.h"
#include "qmk/ui/viewmodel/ViewModelKeys.h"

#include <optional>
#include <vector>

namespace qmk::ui {

class QMKExcludeAreaInfoViewModel;
class QMKPointDoubleViewModel;
class QMKRgbaColorViewModel;

class QMKLineDrawDoubleViewModel : public QMKObjectViewModel {
    QMK_VM_CLASS(QMKLineDrawDoubleViewModel, view_model::LineDrawDoublePresentationModelBase)
    QMK_VM_VIEW_MODEL(QMKPointDoubleViewModel, startPoint_gunit, StartPoint_gunit, FromModel)
    QMK_VM_VIEW_MODEL(QMKPointDoubleViewModel, endPoint_gunit, EndPoint_gunit, FromModel)
    QMK_VM_NUMBER(double, dashLength_gunit, DashLength_gunit, FromModel)
    QMK_VM_NUMBER(double, dashSpace_gunit, DashSpace_gunit, FromModel)
    QMK_VM_VIEW_MODEL(QMKRgbaColorViewModel, stroke, Stroke, FromModel)
    QMK_VM_NUMBER(uint32_t, strokeThickness, StrokeThickness, FromModel)
    QMK_VM_NUMBER(int32_t, zIndex, ZIndex, FromModel)
    QMK_VM_VIEW_MODEL(QMKExcludeAreaInfoViewModel, excludeAreas_gunit, ExcludeAreas_gunit,
                      FromModel)

public:
    // The exclusion rectangles for drawing, in order; nullopt without an
    // exclusion area, empty for one without rectangles.
    std::optional<std::vector<common::RectValue<double>>> excludeAreasNSRectValues() const;
};

} // namespace qmk::ui
