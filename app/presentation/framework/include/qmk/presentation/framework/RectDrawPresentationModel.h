// One rectangle of the page-rendering model as the previews draw it: the
// rectangle in 1/100 mm, outline colour and thickness, fill colour and
// stacking order, followed in both directions and observable itself. The
// rectangle and colours are the shared presentation models of the model's
// own objects, which follow those objects by themselves; this item only
// follows which objects the model draw holds. Obtained through convert.
#pragma once

#include "qmk/presentation/framework/FrameworkPropertyIds.h"
#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/presentation/framework/RectPresentationModel.h"
#include "qmk/presentation/framework/RgbaColorPresentationModel.h"
#include "qmk/printjob/RectDraw.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class RectDrawPresentationModel : public ObjectPresentationModel,
                                  public model::Observable,
                                  public model::Observer {
    QMK_PM_SINGLE_CLASS(RectDrawPresentationModel, "RectDrawPresentationModel")
    QMK_PM_OBSERVABLE_MODEL(model::RectDraw, RectDrawPresentationModel,
                            RectDrawPresentationModel_Model)
    QMK_PM_OBSERVABLE_BOUND_CHILD(RectPresentationModel, DstRect, RectDraw_DstRect,
                                  RectDrawPresentationModel_DstRect)
    QMK_PM_OBSERVABLE_BOUND_CHILD(RgbaColorPresentationModel, Stroke, RectDraw_Stroke,
                                  RectDrawPresentationModel_Stroke)
    QMK_PM_OBSERVABLE_BOUND(uint32_t, StrokeThickness, RectDraw_StrokeThickness,
                            RectDrawPresentationModel_StrokeThickness)
    QMK_PM_OBSERVABLE_BOUND_CHILD(RgbaColorPresentationModel, Fill, RectDraw_Fill,
                                  RectDrawPresentationModel_Fill)
    QMK_PM_OBSERVABLE_BOUND(int, ZIndex, RectDraw_ZIndex, RectDrawPresentationModel_ZIndex)

public:
    static std::shared_ptr<RectDrawPresentationModel> create();
};

} // namespace qmk::view_model
