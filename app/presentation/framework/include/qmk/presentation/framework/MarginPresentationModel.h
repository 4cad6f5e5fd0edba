// A model margin of four whole numbers (left, top, right, bottom) as the
// user interface shows and edits it; generated as one class. It gives the
// numbers no unit (the layout settings keep 1/100 mm in it).
#pragma once

#include "qmk/common/Margin.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <cstdint>
#include <memory>

namespace qmk::view_model {

class MarginPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(MarginPresentationModel, "MarginPresentationModel")
    QMK_PM_MODEL(model::Margin, MarginPresentationModel)
    QMK_PM_BOUND(int32_t, Left, Margin_Left)
    QMK_PM_FROM_VIEW_MODEL(Left)
    QMK_PM_BOUND(int32_t, Top, Margin_Top)
    QMK_PM_FROM_VIEW_MODEL(Top)
    QMK_PM_BOUND(int32_t, Right, Margin_Right)
    QMK_PM_FROM_VIEW_MODEL(Right)
    QMK_PM_BOUND(int32_t, Bottom, Margin_Bottom)
    QMK_PM_FROM_VIEW_MODEL(Bottom)

public:
    // All four 0, nothing bound.
    static std::shared_ptr<MarginPresentationModel> create();
};

} // namespace qmk::view_model
