// One clear-coat choice of the print settings lists, bound to a clear-coat
// record: its name, mirrored in both directions.
#pragma once

#include "qmk/presentation/framework/PresentationProperty.h"
#include "qmk/printsettings/ClearCoatInfo.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class ClearCoatInfoPresentationModel : public ObjectPresentationModel, public model::Observer {
    QMK_PM_SINGLE_CLASS(ClearCoatInfoPresentationModel, "ClearCoatInfoPresentationModel")
    QMK_PM_MODEL(model::ClearCoatInfo, ClearCoatInfoPresentationModel)
    QMK_PM_BOUND(std::string, Name, ClearCoatInfo_Name)
    QMK_PM_FROM_VIEW_MODEL(Name)

public:
    static std::shared_ptr<ClearCoatInfoPresentationModel> create();
};

} // namespace qmk::view_model
