// One print purpose of the print settings lists, bound to a print-purpose
// record: its name, mirrored in both directions.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/PrintPurposeSetting.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PrintPurposeSettingPresentationModel : public ObjectPresentationModel,
                                             public model::Observer {
    QMK_PM_SINGLE_CLASS(PrintPurposeSettingPresentationModel,
                        "PrintPurposeSettingPresentationModel")
    QMK_PM_MODEL(model::PrintPurposeSetting, PrintPurposeSettingPresentationModel)
    QMK_PM_BOUND(std::string, Name, PrintPurposeSetting_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)

public:
    static std::shared_ptr<PrintPurposeSettingPresentationModel> create();
};

} // namespace qmk::view_model
