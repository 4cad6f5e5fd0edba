// The generated part of a margin's four lengths in 1/100 mm: each part is
// held as given (plain assignment, not observed); nothing is bound.
#pragma once

#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::view_model {

class MarginLength100mmPresentationModelBase : public ObjectPresentationModel,
                                               public model::Observer {
    QMK_PM_CLASS(MarginLength100mmPresentationModelBase, "MarginLength100mmPresentationModel")
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Left, )
    QMK_PM_FROM_VIEW_MODEL(Left)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Top, )
    QMK_PM_FROM_VIEW_MODEL(Top)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Right, )
    QMK_PM_FROM_VIEW_MODEL(Right)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Bottom, )
    QMK_PM_FROM_VIEW_MODEL(Bottom)
};

} // namespace qmk::view_model
