// The generated part of one image's row of the CRP setting window: the
// bound record's CRP and DRP switches, whether DRP can be used and the
// thumbnail (all written back), and the row's own DRP column title.
#pragma once

#include "qmk/color/CRPSettingData.h"
#include "qmk/presentation/framework/PresentationProperty.h"

#include <memory>
#include <string>

namespace qmk::view_model {

class CRPSettingDataPresentationModel;

class CRPSettingDataPresentationModelBase : public ObjectPresentationModel, public model::Observer {
    QMK_PM_CLASS(CRPSettingDataPresentationModelBase, "CRPSettingDataPresentationModel")
    QMK_PM_MODEL(model::CRPSettingData, CRPSettingDataPresentationModel)
    QMK_PM_BOUND(bool, IsCRP, CRPSettingData_IsCRP)
    QMK_PM_FROM_VIEW_MODEL(IsCRP)
    QMK_PM_BOUND(bool, IsDRP, CRPSettingData_IsDRP)
    QMK_PM_FROM_VIEW_MODEL(IsDRP)
    QMK_PM_BOUND(bool, CanDRP, CRPSettingData_CanDRP)
    QMK_PM_BOUND(std::shared_ptr<model::ImageData>, Thumbnail, CRPSettingData_Thumbnail)
    QMK_PM_PROPERTY(std::string, DrpTitle)
    QMK_PM_FROM_VIEW_MODEL(DrpTitle)
};

} // namespace qmk::view_model
