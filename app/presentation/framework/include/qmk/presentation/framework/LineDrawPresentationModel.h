// One line of the page-rendering model as the previews draw it (the
// registration marks, for instance): its two points in 1/100 mm, colour,
// thickness and stacking order, followed in both directions and observable
// itself. The points and colour are the shared presentation models of the
// model's own objects; this item follows which objects the model draw
// holds. Obtained through convert.
#pragma once

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/PointPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/printjob/LineDraw.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class LineDrawPresentationModel : public ObjectPresentationModel,
                                  public model::Observable,
                                  public model::Observer {
    QMK_PM_SINGLE_CLASS(LineDrawPresentationModel, "LineDrawPresentationModel")
    QMK_PM_OBSERVABLE_MODEL(model::LineDraw, LineDrawPresentationModel,
                            LineDrawPresentationModel_Model)
    QMK_PM_OBSERVABLE_BOUND_CHILD(PointPresentationModel, StartPoint_100mm,
                                  LineDraw_StartPoint_100mm,
                                  LineDrawPresentationModel_StartPoint_100mm)
    QMK_PM_OBSERVABLE_BOUND_CHILD(PointPresentationModel, EndPoint_100mm, LineDraw_EndPoint_100mm,
                                  LineDrawPresentationModel_EndPoint_100mm)
    QMK_PM_OBSERVABLE_BOUND_CHILD(RgbaColorPresentationModel, Stroke, LineDraw_Stroke,
                                  LineDrawPresentationModel_Stroke)
    QMK_PM_OBSERVABLE_BOUND(uint32_t, StrokeThickness, LineDraw_StrokeThickness,
                            LineDrawPresentationModel_StrokeThickness)
    QMK_PM_OBSERVABLE_BOUND(int, ZIndex, LineDraw_ZIndex, LineDrawPresentationModel_ZIndex)

public:
    static std::shared_ptr<LineDrawPresentationModel> create();
};

} // namespace qmk::view_model
