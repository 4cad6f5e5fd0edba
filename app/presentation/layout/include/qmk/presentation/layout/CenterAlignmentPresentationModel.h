// The presentation model of one centring choice of the current slot: its id and name, both written
// back from the user interface.
// Obtained only through convert: one per live model item.
#pragma once

#include "qmk/layout/CenterAlignment.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class CenterAlignmentPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(CenterAlignmentPresentationModel, "CenterAlignmentPresentationModel")
    QMK_PM_MODEL(model::CenterAlignment, CenterAlignmentPresentationModel)
    QMK_PM_BOUND(model::CenterAlignmentID, Id, CenterAlignment_Id)
    QMK_PM_FROM_VIEW_MODEL(Id)
    QMK_PM_BOUND(std::string, Name, CenterAlignment_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)

public:
    static std::shared_ptr<CenterAlignmentPresentationModel> create();
};

} // namespace qmk::view_model
