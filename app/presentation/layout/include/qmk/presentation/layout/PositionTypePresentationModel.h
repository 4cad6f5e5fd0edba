// The presentation model of one way of entering the current slot (position and size, or margins):
// its id and name, mirrored only.
// Obtained only through convert: one per live model item.
#pragma once

#include "qmk/layout/PositionType.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PositionTypePresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(PositionTypePresentationModel, "PositionTypePresentationModel")
    QMK_PM_MODEL(model::PositionType, PositionTypePresentationModel)
    QMK_PM_MIRROR(model::PositionTypeID, Id, PositionType_Id)
    QMK_PM_MIRROR(std::string, Name, PositionType_Name)

public:
    static std::shared_ptr<PositionTypePresentationModel> create();
};

} // namespace qmk::view_model
