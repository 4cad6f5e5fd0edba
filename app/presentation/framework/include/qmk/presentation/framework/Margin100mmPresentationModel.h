// A model margin of four lengths in 1/100 mm as the user interface shows it;
// generated as one class. Each side is the length presentation model of the
// model margin's own length and follows that length by itself (value and
// text); the margin only follows which length objects the model margin
// holds. Giving the margin another side hands that side's model length to
// the model margin.
#pragma once

#include "qmk/common/Margin100mm.h"
#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::view_model {

class Margin100mmPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(Margin100mmPresentationModel, "Margin100mmPresentationModel")
    QMK_PM_MODEL(model::Margin100mm, Margin100mmPresentationModel)
    QMK_PM_BOUND_CHILD(Length100mmPresentationModel, Left, Margin100mm_Left)
    QMK_PM_FROM_VIEW_MODEL(Left)
    QMK_PM_BOUND_CHILD(Length100mmPresentationModel, Top, Margin100mm_Top)
    QMK_PM_FROM_VIEW_MODEL(Top)
    QMK_PM_BOUND_CHILD(Length100mmPresentationModel, Right, Margin100mm_Right)
    QMK_PM_FROM_VIEW_MODEL(Right)
    QMK_PM_BOUND_CHILD(Length100mmPresentationModel, Bottom, Margin100mm_Bottom)
    QMK_PM_FROM_VIEW_MODEL(Bottom)

public:
    // All four sides empty, nothing bound.
    static std::shared_ptr<Margin100mmPresentationModel> create();
};

} // namespace qmk::view_model
