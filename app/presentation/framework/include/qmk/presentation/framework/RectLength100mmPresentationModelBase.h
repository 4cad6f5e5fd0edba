// The generated part of a rect's four lengths in 1/100 mm: each part is
// held as given (plain assignment, not observed); nothing is bound.
#pragma once

#include "qmk/presentation/framework/Length100mmPresentationModel.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>

namespace qmk::view_model {

class RectLength100mmPresentationModelBase : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_CLASS(RectLength100mmPresentationModelBase, "RectLength100mmPresentationModel")
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Left, )
    QMK_PM_FROM_VIEW_MODEL(Left)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Top, )
    QMK_PM_FROM_VIEW_MODEL(Top)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Width, )
    QMK_PM_FROM_VIEW_MODEL(Width)
    QMK_PM_PROPERTY(std::shared_ptr<Length100mmPresentationModel>, Height, )
    QMK_PM_FROM_VIEW_MODEL(Height)
};

} // namespace qmk::view_model
