// One print quality of the printer, bound to its record: identifier, name
// and the enabled and existing flags, mirrored in both directions. Every
// live quality record has exactly one presentation model.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/PrintQualityInfo.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class PrintQualityInfoPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(PrintQualityInfoPresentationModel, "PrintQualityInfoPresentationModel")
    QMK_PM_MODEL(model::PrintQualityInfo, PrintQualityInfoPresentationModel)
    QMK_PM_BOUND_NO_VIEW(dp::PrintQuality, Id, PrintQualityInfo_Id)
    QMK_PM_BOUND(std::string, Name, PrintQualityInfo_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)
    QMK_PM_BOUND(bool, IsEnabled, PrintQualityInfo_IsEnabled)
    QMK_PM_FROM_VIEW_MODEL(IsEnabled)
    QMK_PM_BOUND_NO_VIEW(bool, IsExisting, PrintQualityInfo_IsExisting)

public:
    static std::shared_ptr<PrintQualityInfoPresentationModel> create();
};

} // namespace qmk::view_model
