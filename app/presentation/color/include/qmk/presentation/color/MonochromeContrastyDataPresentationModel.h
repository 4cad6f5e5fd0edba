// One monochrome contrast preset of the corrections for the colour
// adjustment panel and the user interface: its identifier and shown name,
// both ways. One per preset through convert.
#pragma once

#include "qmk/color/MonochromeData.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class MonochromeContrastyDataPresentationModel : public ObjectPresentationModel,
                                                 public model::Observer {
    QMK_PM_SINGLE_CLASS(MonochromeContrastyDataPresentationModel,
                        "MonochromeContrastyDataPresentationModel")
    QMK_PM_MODEL(model::MonochromeContrastyData, MonochromeContrastyDataPresentationModel)
    QMK_PM_BOUND(model::MonochromeContrastyID, Id, MonochromeContrastyData_Id)
    QMK_PM_FROM_VIEW_MODEL(Id)
    QMK_PM_BOUND(std::string, Name, MonochromeContrastyData_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)

public:
    // Identifier 0, an empty name, no preset.
    static std::shared_ptr<MonochromeContrastyDataPresentationModel> create();
};

} // namespace qmk::view_model
