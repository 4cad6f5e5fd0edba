// One monochrome tone preset of the corrections for the colour adjustment
// panel and the user interface: its identifier and shown name, both ways
// (its point is not shown). One per preset through convert.
#pragma once

#include "qmk/color/MonochromeData.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class MonochroToneDataPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(MonochroToneDataPresentationModel, "MonochroToneDataPresentationModel")
    QMK_PM_MODEL(model::MonochroToneData, MonochroToneDataPresentationModel)
    QMK_PM_BOUND(model::MonochromeID, Id, MonochroToneData_Id)
    QMK_PM_FROM_VIEW_MODEL(Id)
    QMK_PM_BOUND(std::string, Name, MonochroToneData_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)

public:
    // Identifier 0, an empty name, no preset.
    static std::shared_ptr<MonochroToneDataPresentationModel> create();
};

} // namespace qmk::view_model
